/*
 * Runs the battle screen as a state machine stepped by update(): a wait, the opening animation,
 * the start, the fight, then a win or lose presentation. BattleManager fights and counts the
 * lanes, BattleSpeedControls sets the pace, and BattleSettlement pays out once on the way into the
 * result. setStauts() tells the controls about the phase and starts the result. From there the
 * panels advance by themselves, each step started by the end of the previous step's actions.
 * init() looks up the widgets these steps use, so they do not test for them again.
 */
#include "Classes/shell/ScreenFit.h"
#include "Classes/battle/BattleWarScene.h"

#include <algorithm>
#include <cstdio>

#include "Classes/battle/BattleManager.h"
#include "Classes/shell/PausePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "Classes/data/DBHelper.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace WarUi = layout::BattleWarScene;

namespace {

constexpr const char* kLayoutFile = "publish/BattleWarScene.json";
constexpr const char* kOpeningMovement = "Animation1";
constexpr const char* kVictoryMovement = "Animation1";
constexpr const char* kDefeatMovement = "Animation3";
constexpr std::uint8_t kMaskOpacity = 111;
constexpr int kResultAnimationZ = 10;

// The menu preloads these; a battle started without the menu (a test, the benchmark) loads them
// here, and one that cannot be read leaves its presentation without that animation.
constexpr const char* kAnimationFiles[] = {
    "Animation/battle/kaishi.ExportJson",
    "Animation/victory/victory.ExportJson",
    "Animation/defeat/defeat.ExportJson",
};

// A picture and the text that belongs to it, chosen together by index. randomOfTwo() picks the
// index, so kTips must keep two entries unless the draw changes too.
struct Tip {
    const char* picture;
    const char* text;
};
const Tip kTips[] = {
    {"battleWarScene/msg0.png", "   Improving the quality \n of hero makes an easy win"},
    {"battleWarScene/msg1.png", "      The best way to win is familiar \n  with balance of attack and defense"},
};

// Index 0 or 1 from a fresh uniform draw, as the battlefield and the tip choose.
int randomOfTwo()
{
    return engine::Random::index(engine::Random::uniform(), 2);
}

// To 1.5 in 0.4 s and back to 1 in 0.2 s: how every number of the result panels appears.
// "3 of 5 lanes × 0.9": what turned the city's offer into the coins paid.
std::string lanesNote(int lanesWon)
{
    char note[48];
    // The two escaped bytes are the UTF-8 multiplication sign, so the font of the label needs that
    // character. The factor comes from coinFactor(), the same function that scales the payment, so
    // the note cannot drift from the coins paid.
    std::snprintf(note, sizeof note, "%d of %d lanes \xC3\x97 %.1f", lanesWon, BattleManager::kLanes,
                  static_cast<double>(BattleSettlement::coinFactor(lanesWon)));
    return note;
}

// The optional action is last in the sequence and so runs 0.6 s after the start, once the number
// is back at its normal size.
engine::Sequence* popUp(engine::FiniteTimeAction* then = nullptr)
{
    if (then) {
        return engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f), then);
    }
    return engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f));
}

} // namespace

engine::Scene* BattleWarScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be built, the caller still gets a scene, but an empty one.
    if (BattleWarScene* layer = BattleWarScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

BattleWarScene* BattleWarScene::create()
{
    return engine::createAutoreleased<BattleWarScene>();
}

BattleWarScene::BattleWarScene() : m_settlement(*GameConst::shareConst()) {}

bool BattleWarScene::init()
{
    if (!engine::Layer::init() || !initBattlefield()) {
        return false;
    }
    ScreenFit::fitScene(this);
    m_pBattleManager = BattleManager::create();
    if (!m_pBattleManager) {
        return false;
    }
    addChild(m_pBattleManager);
    // Starts fully transparent and hidden; only a defeat shows it, through dimBattlefield().
    m_pMaskLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 960, 720);
    m_pMaskLayer->setVisible(false);
    addChild(m_pMaskLayer);
    if (!initLayoutUI()) {
        return false;
    }
    // Has to follow initLayoutUI(), because the animations are attached to the root widget and to
    // the result panels' "anim" widgets.
    initAnimations();
    scheduleUpdate();
    m_eWarStatus = BATTLEWAR_WAIT;
    m_nFrameCount = 0;
    m_nBlueCount = 0;
    m_nRedCount = 0;
    return true;
}

std::string BattleWarScene::battlefieldPicture() const
{
    const GameConst* state = GameConst::shareConst();
    char path[32];
    if (state->m_nBattleType == SlotLocks::kTaskBattle) {
        // A task battle draws one of two pictures for its type, for example "UI/p0.png" or
        // "UI/p1.png" for type 1. A city battle has a fixed picture given by its map id. The
        // longest name, with an 11-character number, still fits the buffer.
        std::snprintf(path, sizeof path, state->m_nTaskType == 1 ? "UI/p%d.png" : "UI/m%d.png", randomOfTwo());
    } else {
        std::snprintf(path, sizeof path, "UI/scene%d.png", DBHelper::getCurrLevelMapId(state->m_nBattleLevelId));
    }
    return path;
}

bool BattleWarScene::initBattlefield()
{
    const std::string picture = battlefieldPicture();
    // The picture is optional: without it init() goes on, and m_pBattlefield is not set.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        engine::log("BattleWarScene: the battlefield picture %s is missing; the battle is fought on black", picture.c_str());
        return true;
    }
    engine::Sprite* battlefield = engine::Sprite::createWithTexture(texture);
    battlefield->setAnchorPoint(engine::Vec2(0, 0));
    battlefield->setPosition(0, 0);
    addChild(battlefield);
    m_pBattlefield = battlefield;
    return true;
}

bool BattleWarScene::initLayoutUI()
{
    engine::Node* layout = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    // Each lookup depends on the one before it and passes null on. A missing file therefore ends
    // in the check below, whose first two tests keep the panel and light lookups from running
    // without a root.
    engine::ui::UiLayer* widgets = layout ? engine::ui::SceneReader::getUiLayer(layout) : nullptr;
    m_pRoot = widgets ? engine::ui::Helper::seekWidgetByName(widgets, WarUi::root) : nullptr;
    m_pPanelBack = m_pRoot ? engine::ui::Helper::seekWidgetByName(m_pRoot, WarUi::panel_back) : nullptr;
    m_pLight = m_pRoot ? engine::ui::Helper::seekWidgetByName(m_pRoot, WarUi::light) : nullptr;
    if (!m_pPanelBack || !m_pLight || !initResultPanel("vectory_bound", m_victory) ||
        !initResultPanel("fail_bound", m_defeat) ||
        !initLights("bule_panel", "blue", m_pBlueLights, m_pBluePanel) ||
        !initLights("red_panel", "red", m_pRedLights, m_pRedPanel)) {
        engine::log("BattleWarScene: the battle cannot be shown without %s and every widget it names", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    // These searches start at the panels' bounds, which initResultPanel() has just filled in.
    m_pNumCoin = engine::ui::Helper::seekWidgetByName<engine::ui::TextAtlas>(m_victory.bound, WarUi::num_coin);
    m_pNumDiamond = engine::ui::Helper::seekWidgetByName<engine::ui::TextAtlas>(m_victory.bound, WarUi::num_diamond);
    m_pFntLanes = engine::ui::Helper::seekWidgetByName<engine::ui::TextBMFont>(m_victory.bound, WarUi::fnt_lanes);
    m_pMsg1 = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(m_defeat.bound, WarUi::msg1);
    m_pFntFail = engine::ui::Helper::seekWidgetByName<engine::ui::TextBMFont>(m_defeat.bound, WarUi::fnt_fail);
    if (!m_pNumCoin || !m_pNumDiamond || !m_pFntLanes || !m_pMsg1 || !m_pFntFail) {
        engine::log("BattleWarScene: the result panels of %s need \"num_coin\", \"num_diamond\", \"fnt_lanes\", "
                    "\"msg1\" and \"fnt_fail\"",
                    kLayoutFile);
        return false;
    }
    addChild(layout, 0);
    m_pLight->setScale(1.0f);
    m_pLight->setVisible(false);
    m_pPanelBack->setVisible(false);
    m_pMsg1->setVisible(false);
    m_pFntFail->setScale(0.7f);
    // The parent is looked up when the button is tapped and not now: during init() the layer has
    // not been added to its scene yet.
    return m_controls.init(m_pRoot, kLayoutFile, [this] { PausePanel::pause(getParent()); });
}

// Fills the panel from the widgets under the named bound and returns false if one is missing. The
// panel stays hidden and disabled, so its OK button cannot be used before showResultPanel().
bool BattleWarScene::initResultPanel(const char* name, ResultPanel& panel)
{
    panel.bound = engine::ui::Helper::seekWidgetByName(m_pRoot, name);
    if (!panel.bound) {
        return false;
    }
    panel.heroWin = engine::ui::Helper::seekWidgetByName<engine::ui::TextAtlas>(panel.bound, WarUi::hero_win);
    panel.enemyWin = engine::ui::Helper::seekWidgetByName<engine::ui::TextAtlas>(panel.bound, WarUi::enemy_win);
    panel.anim = engine::ui::Helper::seekWidgetByName(panel.bound, WarUi::anim);
    panel.btnOk = engine::ui::Helper::seekWidgetByName(panel.bound, WarUi::btn_ok);
    if (!panel.heroWin || !panel.enemyWin || !panel.anim || !panel.btnOk) {
        return false;
    }
    panel.bound->setEnabled(false);
    panel.bound->setVisible(false);
    panel.btnOk->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { backBtnTouchEvent(sender, type); });
    return true;
}

// Finds the lights by prefix and index, "blue0", "blue1" and so on up to kLights - 1, and turns
// them off. The array is taken by reference so that its length is checked against kLights by the
// compiler.
bool BattleWarScene::initLights(const char* panelName, const char* prefix, engine::ui::Widget* (&lights)[kLights],
                                engine::ui::Widget*& panel)
{
    panel = engine::ui::Helper::seekWidgetByName(m_pRoot, panelName);
    if (!panel) {
        return false;
    }
    for (int i = 0; i < kLights; ++i) {
        lights[i] = engine::ui::Helper::seekWidgetByName(panel, prefix + std::to_string(i));
        if (!lights[i]) {
            return false;
        }
        lights[i]->setVisible(false);
    }
    return true;
}

void BattleWarScene::initAnimations()
{
    for (const char* file : kAnimationFiles) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    }
    m_pVictory = addResultAnimation("victory", m_victory);
    m_pDefeat = addResultAnimation("defeat", m_defeat);
    m_pKaishi = engine::Armature::create("kaishi");
    if (!m_pKaishi) {
        return;  // the fight starts when the wait is over
    }
    m_pKaishi->setPosition(480, 360);
    m_pKaishi->setVisible(false);
    // The end of the opening movement is what moves the battle on from BATTLEWAR_OPENING, since
    // update() does nothing in that state.
    m_pKaishi->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
            onFrameEventCallBack(armature, type, movement);
        });
    m_pRoot->addChild(m_pKaishi);
}

// Returns null when the animation is not available, and the result steps then leave it out. The
// figure is centred in its placeholder: a size of 200 by 100 puts it at (100, 50).
engine::Armature* BattleWarScene::addResultAnimation(const char* name, const ResultPanel& panel)
{
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature) {
        return nullptr;
    }
    armature->setVisible(false);
    const engine::Size& place = panel.anim->getSize();
    armature->setPosition(place.width / 2, place.height / 2);
    panel.anim->addChild(armature, kResultAnimationZ);
    return armature;
}

void BattleWarScene::onEnter()
{
    engine::Layer::onEnter();
    engine::trace("onEnter");
    // The controls hear of no phase before the fight is about to start, so this call is what makes
    // the wait and the opening run at the stored speed.
    m_controls.applyStepsPerFrame();
    setKeypadEnabled(true);
}

// Escape, P and Pause are the pause button: each acts only when a tap on it would (up to the
// result).
void BattleWarScene::onKeyBackClicked()
{
    engine::ui::KeyTap::tap(m_controls.pauseButton());
}

bool BattleWarScene::onKeyPressed(engine::KeyCode key)
{
    // The key is tested first, so other keys never reach the button.
    return PausePanel::isPauseKey(key) && engine::ui::KeyTap::tap(m_controls.pauseButton());
}

void BattleWarScene::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    engine::trace("onEnterTransitionDidFinish");
}

void BattleWarScene::onExit()
{
    engine::trace("BattleWarScene::onExit()");
    // The step count belongs to the shared director and would outlast this scene, so it goes back
    // to one before the next scene runs.
    engine::Director::getInstance()->setStepsPerFrame(1);
    engine::Layer::onExit();
}

// Called once per fixed step, so at a higher speed the wait and the fight pass faster in drawn
// frames but take the same number of steps.
void BattleWarScene::update(float)
{
    switch (m_eWarStatus) {
    case BATTLEWAR_WAIT:
        if (++m_nFrameCount == kWaitFrames) {
            m_nFrameCount = 0;
            // Without the opening animation no callback would ever arrive, so the start is entered
            // directly.
            if (!m_pKaishi) {
                setStauts(BATTLEWAR_START);
                break;
            }
            // Assigned without setStauts(): the controls are still in their phase before the fight
            // and have nothing to change.
            m_eWarStatus = BATTLEWAR_OPENING;
            m_pKaishi->setVisible(true);
            m_pKaishi->getAnimation()->play(kOpeningMovement, -1, 0);
            MusicUtils::shareMusicUtil()->playSound(SoundPaths::kSword);
        }
        break;
    case BATTLEWAR_START:
        // Runs once, because the status moves to the fight in the same step. The first
        // updateBattle() follows in the next one.
        m_pBattleManager->setBattleStatus();
        setStauts(BATTLEWAR_FIGHT);
        break;
    case BATTLEWAR_FIGHT:
        fight();
        break;
    case BATTLEWAR_WIN:
    case BATTLEWAR_LOSE:
        // Two lanes decided in the same frame light up on consecutive frames, also after the last.
        lightDecidedLanes();
        break;
    default:
        break;
    }
}

// One step of the fight. It goes on until all five lanes are decided, then writes the final counts
// into both panels, before setStauts() shows one of them.
void BattleWarScene::fight()
{
    m_pBattleManager->updateBattle();
    lightDecidedLanes();
    const int wins = m_pBattleManager->getWinCount();
    const int losses = m_pBattleManager->getLoseCount();
    if (wins + losses < BattleManager::kLanes) {
        return;
    }
    for (const ResultPanel* panel : {&m_victory, &m_defeat}) {
        panel->heroWin->setString(std::to_string(wins));
        panel->enemyWin->setString(std::to_string(losses));
    }
    setStauts(wins < losses ? BATTLEWAR_LOSE : BATTLEWAR_WIN);
}

// Lights at most one lamp of each colour per call, so the lamps can lag behind the counts. If the
// wins go from 3 to 5 in the last fight step, the fourth lamp lights in that step and the fifth in
// the next, when the result is already showing.
void BattleWarScene::lightDecidedLanes()
{
    if (m_nBlueCount < m_pBattleManager->getWinCount()) {
        addBlueWinLight();
    }
    if (m_nRedCount < m_pBattleManager->getLoseCount()) {
        addRedWinLight();
    }
}

void BattleWarScene::addBlueWinLight()
{
    // The counter advances even when there is no lamp left for it; otherwise it would never catch
    // up with the wins and this would be called every step.
    if (m_nBlueCount < kLights) {
        m_pBlueLights[m_nBlueCount]->setVisible(true);
    }
    ++m_nBlueCount;
}

void BattleWarScene::addRedWinLight()
{
    if (m_nRedCount < kLights) {
        m_pRedLights[m_nRedCount]->setVisible(true);
    }
    ++m_nRedCount;
}

void BattleWarScene::onFrameEventCallBack(engine::Armature* armature, engine::MovementEventType type,
                                          const std::string& movementID)
{
    // Only the end of the opening movement counts. Other events of the same armature, such as its
    // start, must not begin the fight.
    if (armature != m_pKaishi || type != engine::MovementEventType::COMPLETE || movementID != kOpeningMovement) {
        return;
    }
    m_pKaishi->setVisible(false);
    m_pKaishi->removeFromParent();
    // Cleared because the parent has let the armature go. With the pointer null, a further event
    // from it would fail the first test above.
    m_pKaishi = nullptr;
    setStauts(BATTLEWAR_START);
}

// Every change that matters to the controls goes through here. They are told first, so a result
// already runs at one step a frame when its sounds and animations begin. Entering a win or lose
// status also settles the battle and starts the matching presentation, so it should happen once.
void BattleWarScene::setStauts(BATTLEWAR_STATUS status)
{
    m_eWarStatus = status;
    const bool result = status == BATTLEWAR_WIN || status == BATTLEWAR_LOSE;
    m_controls.enter(result                       ? BattleSpeedControls::Phase::Result
                     : status == BATTLEWAR_FIGHT ? BattleSpeedControls::Phase::Fight
                                                  : BattleSpeedControls::Phase::BeforeFight);
    if (result) {
        // Comes before the win or lose sound below, so that sound is not silenced with the blows.
        if (m_controls.isSkipping()) {
            // The blows of a skipped fight all start in the one frame it took: none is heard
            // over the result.
            engine::AudioEngine::getInstance()->stopAllEffects();
        }
    }
    if (status == BATTLEWAR_WIN) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kWinBattle);
        showResultPanel(m_victory);
        playWinAnim(WIN_HIDE_NUMBERS);
        // playWinAnim() has only hidden the numbers and started the lane count, so the award texts
        // are written before the coins and diamonds pop up.
        gameOverAndGetAward();
    } else if (status == BATTLEWAR_LOSE) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kLoseBattle);
        showResultPanel(m_defeat);
        playLoseAnim(LOSE_HIDE_NUMBERS);
        // The costs, and the tracking event of the defeat.
        m_settlement.settle(m_pBattleManager->getWinCount(), m_pBattleManager->getLoseCount());
    }
}

void BattleWarScene::showResultPanel(const ResultPanel& panel)
{
    panel.bound->setEnabled(true);
    panel.bound->setVisible(true);
}

void BattleWarScene::gameOverAndGetAward()
{
    // The coins scale with the lanes won, not with the lights shown so far: the last two lanes
    // can be won in the same frame while the lights come one a frame.
    const BattleSettlement::Result& result =
        m_settlement.settle(m_pBattleManager->getWinCount(), m_pBattleManager->getLoseCount());
    m_pNumCoin->setString(std::to_string(result.coins));
    m_pFntLanes->setString(lanesNote(result.lanesWon));
    m_pNumDiamond->setString(std::to_string(result.diamonds));
}

// Pops up both lane counts together. They take the same 0.6 s, and only the second carries the
// follow-up, so the next step starts once and not twice.
void BattleWarScene::countLanes(const ResultPanel& panel, void (BattleWarScene::*then)())
{
    panel.heroWin->runAction(popUp());
    panel.enemyWin->runAction(popUp(engine::CallFunc::create([this, then] { (this->*then)(); })));
}

void BattleWarScene::showResultBackdrop()
{
    m_pPanelBack->setVisible(true);
    // The lamps are hidden with their panels; lightDecidedLanes() may still switch on a late one,
    // which then no longer shows.
    m_pBluePanel->setVisible(false);
    m_pRedPanel->setVisible(false);
}

// Hiding the numbers leads straight to the lane count, whose end calls winNumCallBack(). The
// banner leads straight to the coins, whose end calls winCoinCallBack() for the diamonds. Steps
// that call the next one directly run in the same frame; the callbacks are the only waits.
void BattleWarScene::playWinAnim(WIN_STATUS step)
{
    switch (step) {
    case WIN_HIDE_NUMBERS:
        m_pFntLanes->setVisible(false);
        for (engine::Node* number : {static_cast<engine::Node*>(m_pNumDiamond), static_cast<engine::Node*>(m_pNumCoin),
                                     static_cast<engine::Node*>(m_victory.heroWin),
                                     static_cast<engine::Node*>(m_victory.enemyWin)}) {
            // Scale zero hides a number and is also where popUp() starts growing it. The widget
            // must not be set invisible instead, as popUp() does not show it again.
            number->setScale(0.0f);
        }
        playWinAnim(WIN_COUNT_LANES);
        break;
    case WIN_COUNT_LANES:
        countLanes(m_victory, &BattleWarScene::winNumCallBack);
        break;
    case WIN_SHOW_BANNER:
        showResultBackdrop();
        if (m_pVictory) {
            m_pVictory->setVisible(true);
            m_pVictory->getAnimation()->play(kVictoryMovement, -1, 0);
        }
        m_pLight->setVisible(true);
        // Turns 10 degrees every 0.5 s without end, a full circle in 18 s.
        m_pLight->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 10.0f)));
        playWinAnim(WIN_SHOW_COINS);
        break;
    case WIN_SHOW_COINS:
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCoinAppear);
        m_pNumCoin->setScale(0.0f);
        m_pFntLanes->setVisible(true);  // read beside the coins as they pop up
        m_pNumCoin->runAction(popUp(engine::CallFunc::create([this] { winCoinCallBack(); })));
        break;
    case WIN_SHOW_DIAMONDS:
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCoinAppear);
        m_pNumDiamond->setScale(0.0f);
        // The last step of the victory, so nothing follows the pop-up; the panel then waits for
        // the OK button.
        m_pNumDiamond->runAction(popUp());
        break;
    }
}

void BattleWarScene::winNumCallBack()
{
    playWinAnim(WIN_SHOW_BANNER);
}

void BattleWarScene::winCoinCallBack()
{
    playWinAnim(WIN_SHOW_DIAMONDS);
}

// Follows the pattern of playWinAnim() with a single wait: the lane count ends in
// loseNumCallBack(), which shows the banner, and the tip follows at once.
void BattleWarScene::playLoseAnim(LOSE_STATUS step)
{
    switch (step) {
    case LOSE_HIDE_NUMBERS:
        m_defeat.heroWin->setScale(0.0f);
        m_defeat.enemyWin->setScale(0.0f);
        m_pMsg1->setVisible(false);
        // Returns as soon as the count's actions are started, so the tip's picture is loaded
        // before the banner step shows it.
        playLoseAnim(LOSE_COUNT_LANES);
        chooseTip();
        break;
    case LOSE_COUNT_LANES:
        countLanes(m_defeat, &BattleWarScene::loseNumCallBack);
        break;
    case LOSE_SHOW_BANNER:
        showResultBackdrop();
        dimBattlefield();
        if (m_pDefeat) {
            m_pDefeat->setVisible(true);
            m_pDefeat->getAnimation()->play(kDefeatMovement, -1, 0);
        }
        playLoseAnim(LOSE_SHOW_TIP);
        break;
    case LOSE_SHOW_TIP:
        m_pMsg1->setVisible(true);
        m_pMsg1->setScale(0.0f);
        // The tip grows to its size once in 0.2 s, without the overshoot the numbers have.
        m_pMsg1->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        break;
    }
}

// The mask fades in over the backdrop, and nothing shown lies between the two: where the backdrop
// is a solid panel of the mask's colour, the mask alone draws both, fading from the backdrop's
// opacity to that of the two together. The same picture, one full-screen blend fewer a frame,
// which is what a software renderer pays most for.
void BattleWarScene::dimBattlefield()
{
    m_pMaskLayer->setVisible(true);
    auto* backdrop = dynamic_cast<engine::ui::Layout*>(m_pPanelBack);
    const engine::Color3B& mask = m_pMaskLayer->getColor();
    // The shortcut needs a plain backdrop: a layout, filled with one solid colour equal to the
    // mask's, and without children. If one of these fails, hiding it would change the picture, so
    // the mask simply fades in on its own.
    if (!backdrop || backdrop->getBackGroundColorType() != engine::ui::BackGroundColorType::SOLID ||
        backdrop->getBackGroundColor() != mask || backdrop->getChildrenCount() != 0) {
        m_pMaskLayer->runAction(engine::FadeTo::create(1.0f, kMaskOpacity));
        return;
    }
    const int under = std::clamp(backdrop->getBackGroundColorOpacity(), 0, 255);
    // Opacity of two layers of one colour, from what each lets through. A backdrop of 100 gives
    // 255 - 144 * 155 / 255 = 255 - 87 = 168. At 0 the result is the mask's own 111 and at 255 it
    // is 255, so the value fits the cast.
    const int together = 255 - (255 - kMaskOpacity) * (255 - under) / 255;
    m_pPanelBack->setVisible(false);
    // Starts at the backdrop's opacity in the same step that hides it, so the change from one to
    // the other is not visible.
    m_pMaskLayer->setOpacity(static_cast<std::uint8_t>(under));
    m_pMaskLayer->runAction(engine::FadeTo::create(1.0f, static_cast<std::uint8_t>(together)));
}

void BattleWarScene::chooseTip()
{
    // One draw selects the picture and the text, so they always belong together.
    const Tip& tip = kTips[randomOfTwo()];
    m_pMsg1->loadTexture(tip.picture, engine::ui::TextureResType::PLIST);
    m_pFntFail->setString(tip.text);
}

void BattleWarScene::loseNumCallBack()
{
    playLoseAnim(LOSE_SHOW_BANNER);
}

void BattleWarScene::backBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type)
{
    // Serves the OK buttons of both result panels, and acts only when the touch ends on the
    // button, not when it begins or moves.
    if (type != engine::ui::TouchEventType::ENDED || sender->getName() != "btn_ok") {
        return;
    }
    MusicUtils::shareMusicUtil()->stopMusic();
    SceneFlow::fadeToLoading();
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    HeroManager* heroes = HeroManager::shareManager();
    // The count lives in the shared HeroManager and so carries over from battle to battle. It is
    // raised before the test: going from 0 to 1 shows nothing, and from 1 to 2 opens the wall.
    if (++heroes->m_nShowCount % 2 == 0) {
        InterFace::shareInterFace()->showADWall();
    }
}
