/*
 * Connects the speed, skip and pause buttons to the number of fixed steps the director runs per
 * drawn frame. The phase, the chosen speed and the skip flag are the whole state, and
 * applyStepsPerFrame() derives the step count from them, so it has to run after a change to one of
 * them. init() must succeed before the other calls, which use the buttons without checking them.
 * The battle scene reports its progress through enter().
 */
#include "Classes/battle/BattleSpeedControls.h"

#include <algorithm>
#include <cstdio>

#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "layout/LayoutNames.h"

namespace WarUi = layout::BattleWarScene;

namespace {

constexpr const char* kSpeedPicture = "battleControls/btn_speed%d.png";

} // namespace

bool BattleSpeedControls::init(engine::ui::Widget* root, const char* layoutFile, std::function<void()> pause)
{
    m_pBtnSpeed = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(root, WarUi::btn_speed);
    m_pBtnSkip = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(root, WarUi::btn_skip);
    m_pBtnPause = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(root, WarUi::btn_pause);
    if (!m_pBtnSpeed || !m_pBtnSkip || !m_pBtnPause) {
        engine::log("BattleWarScene: %s needs the buttons \"btn_speed\", \"btn_skip\" and \"btn_pause\"", layoutFile);
        return false;
    }
    m_pBtnPause->addTouchEventListener([pause = std::move(pause)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::ENDED) return;
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
        pause();
    });
    // The listeners keep a pointer to this object, so it must stay at its address for as long as
    // the buttons can be touched.
    m_pBtnSpeed->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { speedBtnTouchEvent(sender, type); });
    m_pBtnSkip->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { skipBtnTouchEvent(sender, type); });
    // Hidden until enter() reports the fight, as there is nothing to skip before it.
    m_pBtnSkip->setVisible(false);
    m_pBtnSkip->setEnabled(false);
    // Only the picture follows the stored speed here. The director is told by a later
    // applyStepsPerFrame(), so building the scene does not change the running pace.
    m_nSpeed = storedSpeed();
    showSpeed();
    return true;
}

int BattleSpeedControls::storedSpeed()
{
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(kSpeedKey, kSpeeds[0]);
    // Guards against a stored value outside the list: 3 falls back to 1, while 4 is kept.
    return std::find(std::begin(kSpeeds), std::end(kSpeeds), stored) != std::end(kSpeeds) ? stored : kSpeeds[0];
}

void BattleSpeedControls::enter(Phase phase)
{
    m_phase = phase;
    applyStepsPerFrame();
    // After a skip the buttons stay hidden, even if the fight phase is entered again.
    if (phase == Phase::Fight && !m_bSkipping) {
        m_pBtnSkip->setVisible(true);
        m_pBtnSkip->setEnabled(true);
    } else if (phase == Phase::Result) {
        hideControls();
    }
}

void BattleSpeedControls::showSpeed()
{
    char picture[48];
    // Speed 2 gives "battleControls/btn_speed2.png", so a new entry in kSpeeds needs a picture of
    // that name in the loaded sheets.
    std::snprintf(picture, sizeof picture, kSpeedPicture, m_nSpeed);
    m_pBtnSpeed->loadTextureNormal(picture, engine::ui::TextureResType::PLIST);
}

// Up to the result the battle runs at the chosen speed, a skipped fight as fast as it can; the
// result presentation, and whatever runs after the battle, at one step a frame.
void BattleSpeedControls::applyStepsPerFrame() const
{
    int steps = 1;
    if (m_phase == Phase::Fight && m_bSkipping) {
        steps = kSkipStepsPerFrame;
    } else if (m_phase != Phase::Result) {
        steps = m_nSpeed;
    }
    engine::Director::getInstance()->setStepsPerFrame(steps);
}

void BattleSpeedControls::hideControls()
{
    for (engine::ui::Button* control : {m_pBtnSpeed, m_pBtnSkip, m_pBtnPause}) {
        control->setVisible(false);
        control->setEnabled(false);
    }
}

void BattleSpeedControls::speedBtnTouchEvent(engine::ui::Widget*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TouchEventType::ENDED) {
        return;
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    // Cycles 1, 2, 4 and back to 1. m_nSpeed starts as an entry of kSpeeds and is only set from
    // that list, so the search finds it and current + 1 is at most the end.
    const int* current = std::find(std::begin(kSpeeds), std::end(kSpeeds), m_nSpeed);
    m_nSpeed = current + 1 < std::end(kSpeeds) ? current[1] : kSpeeds[0];
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kSpeedKey, m_nSpeed);
    settings->flush();
    showSpeed();
    applyStepsPerFrame();
}

void BattleSpeedControls::skipBtnTouchEvent(engine::ui::Widget*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TouchEventType::ENDED || m_phase != Phase::Fight) {
        return;
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    // Set before applyStepsPerFrame(), which reads the flag to choose the skip pace.
    m_bSkipping = true;
    hideControls();  // the rest of the fight runs in the next frame: nothing is left to pause
    applyStepsPerFrame();
}
