/*
 * Shows the settings over a given node, with one panel per node that is found by name and opened
 * again. init() does the work needed once: it loads the layout, leads the buttons to onTouch() and
 * fills in the keys list. A touch changes its setting in the window or the settings store, and
 * refresh() then reads the values back from there, so the labels show what is really in force. The
 * campaign buttons take a longer way through ask() and answer(), with m_eQuestion holding the
 * question that waits for a reply.
 */
#include "Classes/shell/SettingsPanel.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "Classes/battle/BattleSpeedControls.h"
#include "Classes/map/MapPanelKit.h"
#include "Classes/map/VolumeRow.h"
#include "Classes/shell/CampaignBackup.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/GameKeys.h"
#include "Classes/shell/LabelWrap.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/ScreenFit.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/WindowControl.h"
#include "engine/ui/Helper.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace Ui = layout::SettingsPanel;

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

constexpr const char* kLayoutFile = "publish/SettingsPanel.json";
constexpr const char* kNoWindow = "NO WINDOW";

std::string upper(std::string words)
{
    // The characters go through unsigned char because std::toupper is undefined for negative
    // values, which a plain char may hold.
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return words;
}

// From the keys column (KEYS_X in the layout) to the panel's right margin, less the indent of a
// line carried on.
constexpr float kKeysRoom = 300.0f;
constexpr int kKeysWrapRoom = 10;
// Stands in for a line break, so it has to begin with one itself.
constexpr const char* kCarriedOn = "\n      ";

// The same list as the keys panel's (F1), one key to a line; a line too long for the column is
// carried on below it, indented, so that each key still starts a line of its own.
std::string keysList(const engine::ui::TextBMFont& label)
{
    std::string lines;
    for (const GameKey& key : GameKeys::all()) {
        // The words are put in capitals before they are wrapped, as capitals can be wider than
        // small letters and the width has to be that of the text shown.
        std::string line = LabelWrap::wrapped(label, (upper(key.keys) + "   " + upper(key.what)).c_str(), kKeysRoom, kKeysWrapRoom);
        // The replacement begins with a line break of its own at the same place; searching on from
        // at + 1 steps past it, or the loop would find it again without end.
        for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 1)) {
            line.replace(at, 1, kCarriedOn);
        }
        lines += line + "\n";
    }
    // Takes off the break after the last key; the test is needed because pop_back() on an empty
    // string is undefined.
    if (!lines.empty()) {
        lines.pop_back();
    }
    return lines;
}

void storeNow(const char* key, int value)
{
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
    // Flushed at once, so the choice is kept even if the game ends before anything else is saved.
    engine::UserDefault::getInstance()->flush();
}

} // namespace

SettingsPanel* SettingsPanel::openOver(engine::Node* scene, Closed closed)
{
    // The scene must not be null. A missing child and a child of another type both give null here,
    // and a new panel is then made.
    auto* panel = dynamic_cast<SettingsPanel*>(scene->getChildByName(kNodeName));
    if (!panel) {
        panel = engine::createAutoreleased<SettingsPanel>();
        if (!panel) {
            return nullptr;
        }
        panel->setName(kNodeName);
        scene->addChild(panel, kZOrder);
    }
    panel->open(std::move(closed));
    return panel;
}

// Defined here, where VolumeRow is a complete type, as a unique_ptr needs in order to delete one.
SettingsPanel::~SettingsPanel() = default;

bool SettingsPanel::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Node* root = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    if (!root || !engine::ui::SceneReader::getUiLayer(root)) {
        engine::log("SettingsPanel: the settings cannot be shown without %s", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    ScreenFit::fitFromCorner(root);
    addChild(root);
    m_pRoot = Helper::seekWidgetByName(root, Ui::panel_settings);
    m_pBound = Helper::seekWidgetByName(root, Ui::bound_settings);
    m_pConfirm = Helper::seekWidgetByName(root, Ui::panel_confirm);
    // Searched by its path below m_pBound, so a missing bound leaves it null and the common check
    // below reports both.
    m_pBtnYes = m_pBound ? Helper::seekWidgetByPath(m_pBound, layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::btn_yes)) : nullptr;
    m_pBtnRestore = Helper::seekWidgetByName(root, Ui::btn_restore);
    Widget* music = Helper::seekWidgetByName(root, Ui::img_music_volume);
    Widget* sound = Helper::seekWidgetByName(root, Ui::img_sound_volume);
    if (!m_pRoot || !m_pBound || !m_pConfirm || !m_pBtnYes || !m_pBtnRestore || !music || !sound) {
        engine::log("SettingsPanel: %s lacks a widget the settings need", kLayoutFile);
        return false;
    }
    m_pMusicVolume = std::make_unique<VolumeRow>(music, MusicUtils::Volume::Music);
    m_pSoundVolume = std::make_unique<VolumeRow>(sound, MusicUtils::Volume::Sound);
    // onTouch() tells these buttons apart by the same names, so a new button needs an entry here
    // and a branch there.
    for (const char* name : {Ui::btn_fullscreen.name, Ui::btn_window_size.name, Ui::btn_battle_speed.name,
                             Ui::btn_renderer.name, Ui::btn_new_campaign.name, Ui::btn_restore.name, Ui::btn_close.name,
                             Ui::btn_yes.name, Ui::btn_no.name}) {
        Helper::seekWidgetByName(root, name)->addTouchEventListener(
            [this](Widget* sender, TouchEventType type) { onTouch(sender, type); });
    }
    // The keys label is optional: without it the list is left out and the panel still works, just
    // as setWords() passes over a label it cannot find.
    if (auto* keys = Helper::seekWidgetByPath<engine::ui::TextBMFont>(m_pBound, Ui::fnt_keys)) {
        keys->setString(keysList(*keys));
    }
    // Over a paused game (the pause panel's settings) it still opens, answers and closes.
    setStepsWhilePaused(true);
    // isOpen() goes by visibility, so a panel counts as closed until open() is called.
    setVisible(false);
    return true;
}

bool SettingsPanel::isOpen() const
{
    // Stays true while the panel is closing, until the callback in close() hides it.
    return isVisible();
}

void SettingsPanel::open(Closed closed)
{
    // Each opening brings its own callback, which replaces the last one. A question left from an
    // earlier opening is dropped, and the values are read again before the panel is shown, as they
    // may have changed while it was hidden.
    m_closed = std::move(closed);
    m_eQuestion = Question::None;
    m_pConfirm->setEnabled(false);
    refresh();
    setVisible(true);
    setKeypadEnabled(true);
    m_pRoot->setEnabled(true);
    MapPanelKit::openPopup(m_pBound);
}

void SettingsPanel::close()
{
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCloseBtn);
    // Also marks the panel as closing: onKeyBackClicked() looks at this flag, so pressing the key
    // again does not start a second close. The callback turns it back on for the next opening,
    // once the root is disabled.
    m_pRoot->setTouchEnabled(false);
    MapPanelKit::closePopup(m_pBound, [this] {
        m_pBound->setEnabled(false);
        m_pRoot->setEnabled(false);
        m_pRoot->setTouchEnabled(true);
        setKeypadEnabled(false);
        setVisible(false);
        // The callback is moved into a local and called last, when the panel is already hidden. It
        // may therefore open the panel again: the new callback goes into m_closed without
        // replacing the one that is running.
        if (Closed closed = std::move(m_closed)) {
            closed();
        }
    });
}

void SettingsPanel::onKeyBackClicked()
{
    // An open question takes the key first, as a no; the panel itself closes only on the next
    // press.
    if (m_eQuestion != Question::None) {
        answer(false);
    } else if (m_pRoot->isTouchEnabled()) {
        close();
    }
}

void SettingsPanel::setWords(const char* path, const std::string& words)
{
    if (auto* label = Helper::seekWidgetByPath<engine::ui::TextBMFont>(m_pBound, path)) {
        label->setString(words);
    }
}

void SettingsPanel::refresh()
{
    const engine::WindowControl* window = engine::WindowControl::current();
    setWords(layout::path(Ui::btn_fullscreen, Ui::fnt_value).c_str(),
             window ? (window->isFullscreen() ? "ON" : "OFF") : kNoWindow);
    setWords(layout::path(Ui::btn_window_size, Ui::fnt_value).c_str(),
             window ? std::to_string(window->getWindowWidth()) + " x " + std::to_string(window->getWindowHeight()) : kNoWindow);
    setWords(layout::path(Ui::btn_battle_speed, Ui::fnt_value).c_str(), "X" + std::to_string(BattleSpeedControls::storedSpeed()));
    const engine::WindowRendererKind renderer = engine::WindowRendererChoice::stored();
    setWords(layout::path(Ui::btn_renderer, Ui::fnt_value).c_str(), upper(engine::WindowRendererChoice::nameOf(renderer)));
    // The renderer cannot change under a running window.
    const bool inUse = window && window->getRendererAtLaunch() == renderer;
    setWords(Ui::fnt_renderer_note, inUse ? "" : "APPLIES AT THE NEXT START");
    m_pMusicVolume->refresh();
    m_pSoundVolume->refresh();
    const std::string backup = CampaignBackup::newestShown();
    // An empty name means there is no backup, and disabling the button then keeps the restore
    // question from being asked.
    m_pBtnRestore->setEnabled(!backup.empty());
    setWords(Ui::fnt_restore_date, backup.empty() ? "NO BACKUP YET" : "OF " + backup);
}

void SettingsPanel::onTouch(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    // Handled before the rest because close() plays a sound of its own, and there is no need to
    // refresh a panel that is going away.
    if (name == Ui::btn_close) {
        close();
        return;
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    if (name == Ui::btn_fullscreen) {
        toggleFullscreen();
    } else if (name == Ui::btn_window_size) {
        nextWindowSize();
    } else if (name == Ui::btn_battle_speed) {
        nextBattleSpeed();
    } else if (name == Ui::btn_renderer) {
        nextRenderer();
    } else if (name == Ui::btn_new_campaign) {
        ask(Question::NewCampaign);
    } else if (name == Ui::btn_restore) {
        ask(Question::Restore);
    } else if (name == Ui::btn_yes || name == Ui::btn_no) {
        answer(name == Ui::btn_yes);
    }
    // Done after every touch, whichever setting it was, so no branch above has to update its own
    // label.
    refresh();
}

void SettingsPanel::toggleFullscreen()
{
    if (engine::WindowControl* window = engine::WindowControl::current()) {
        window->setFullscreen(!window->isFullscreen());
    }
}

// The size after the one the window has, the first when it has none of them.
void SettingsPanel::nextWindowSize()
{
    engine::WindowControl* window = engine::WindowControl::current();
    if (!window) {
        return;
    }
    const auto* current = std::find_if(std::begin(kWindowSizes), std::end(kWindowSizes), [&](const WindowSize& size) {
        return size.width == window->getWindowWidth() && size.height == window->getWindowHeight();
    });
    // The test for "not found" comes first, as stepping on from the end would leave the array.
    // Both an unlisted size and the last one lead to the first; any other size leads to its
    // neighbour.
    const WindowSize& next = current == std::end(kWindowSizes) || current + 1 == std::end(kWindowSizes) ? kWindowSizes[0] : current[1];
    window->setWindowSize(next.width, next.height);
}

void SettingsPanel::nextBattleSpeed()
{
    const int* speeds = std::begin(BattleSpeedControls::kSpeeds);
    const int* current = std::find(speeds, std::end(BattleSpeedControls::kSpeeds), BattleSpeedControls::storedSpeed());
    storeNow(BattleSpeedControls::kSpeedKey, current + 1 < std::end(BattleSpeedControls::kSpeeds) ? current[1] : speeds[0]);
}

void SettingsPanel::nextRenderer()
{
    // Counts through the kinds and wraps after OpenGL, which is taken to be the highest value: if
    // it were 2, the choice would run 0, 1, 2 and back to 0. A kind added after OpenGL would not
    // be reached.
    const int next = (static_cast<int>(engine::WindowRendererChoice::stored()) + 1) %
                     (static_cast<int>(engine::WindowRendererKind::OpenGL) + 1);
    engine::WindowRendererChoice::store(static_cast<engine::WindowRendererKind>(next));
    engine::UserDefault::getInstance()->flush();
}

void SettingsPanel::ask(Question question)
{
    m_eQuestion = question;
    tell(question == Question::NewCampaign
             ? "START A NEW CAMPAIGN?\nTHE ONE IN PLAY IS KEPT\nAS A BACKUP."
             : "RESTORE THE CAMPAIGN\nOF " + CampaignBackup::newestShown() + "?\nTHE ONE IN PLAY IS KEPT\nAS A BACKUP.");
    // A switch that failed leaves this button disabled, so each new question has to enable it
    // again.
    m_pBtnYes->setEnabled(true);
}

void SettingsPanel::tell(const std::string& words)
{
    setWords(layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::fnt_question).c_str(), words);
    m_pConfirm->setEnabled(true);
}

// Yes switches the campaign and leaves for its first scene; the panel stays drawn, taking no
// touches, while the scene fades, so nothing under it runs on the new campaign meanwhile.
void SettingsPanel::answer(bool yes)
{
    // The question is copied and cleared before anything else, so a second yes finds none waiting
    // and cannot switch the campaign twice.
    const Question question = m_eQuestion;
    m_eQuestion = Question::None;
    m_pConfirm->setEnabled(false);
    if (!yes || question == Question::None) {
        return;
    }
    // None has been ruled out above, so whatever is not a new campaign is a restore.
    const bool switched = question == Question::NewCampaign ? CampaignBackup::startNew() : CampaignBackup::restoreNewest();
    if (!switched) {
        // The log says why; the campaign in play is as it was, or finished at the next launch.
        tell("THAT COULD NOT BE DONE:\nTHE LOG SAYS WHY.");
        // The confirm panel now serves as a message. Only no is left to press, and as no question
        // is waiting any more, it just hides the panel.
        m_pBtnYes->setEnabled(false);
        return;
    }
    // Whoever opened the panel is not told of a closing, because the scene under it is being left.
    // With touches and keys off, the panel also takes no further input while it waits to be
    // replaced.
    m_closed = nullptr;
    m_pRoot->setTouchEnabled(false);
    setKeypadEnabled(false);
    auto* director = engine::Director::getInstance();
    if (!director->isPaused()) {
        SceneFlow::fadeToCampaign();
        return;
    }
    // A game paused under the panel must never step again on the new campaign's files, as it
    // would during a fade: the cut takes it away at the start of the next step.
    director->resume();
    SceneFlow::cutToCampaign();
}
