/*
 * Shows the menu and, when the resources are not yet loaded, drives their loading from update().
 * initLayoutUI finds the widgets and picks the way in: straight to playGame, or through LOAD_STEP
 * and LOAD_BAR, which take turns until the bar reaches 100 and advanceBar calls playGame. Until
 * then the buttons are disabled. One listener serves all the buttons, and the close button and the
 * back key share requestClose.
 */
#include "Classes/shell/MenuScene.h"

#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SettingsPanel.h"
#include "Classes/shell/ScreenFit.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Scene.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace MenuUi = layout::MenuScene;

namespace {

constexpr const char* kLayoutFile = "publish/MenuScene.json";
constexpr float kLogoDrop = 200.0f;

} // namespace

engine::Scene* MenuScene::scene()
{
    // If the layer cannot be built, the scene is returned empty rather than as null.
    engine::Scene* scene = engine::Scene::create();
    if (MenuScene* layer = MenuScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

MenuScene* MenuScene::create()
{
    return engine::createAutoreleased<MenuScene>();
}

bool MenuScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setKeypadEnabled(true);
    // Set before initLayoutUI, which chooses the real starting state; resetting it afterwards
    // would undo that choice and the loading would not start.
    m_eLoadState = LOAD_IDLE;
    m_nBarCount = 0;
    if (!initLayoutUI()) {
        return false;
    }
    // Comes after the widgets are known to exist, because update() moves the progress bar without
    // checking it.
    scheduleUpdate();
    return true;
}

bool MenuScene::initLayoutUI()
{
    engine::Node* root = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    m_pUiLayer = root ? engine::ui::SceneReader::getUiLayer(root) : nullptr;
    if (!m_pUiLayer) {
        engine::log("MenuScene: the menu cannot be shown without %s", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    ScreenFit::fitFromCorner(root);
    addChild(root, 1);
    using engine::ui::Helper;
    m_pBtnPlay = Helper::seekWidgetByName<engine::ui::Button>(root, MenuUi::btn_play);
    m_pBtnAbout = Helper::seekWidgetByName<engine::ui::Button>(root, MenuUi::btn_about);
    m_pBtnExit = Helper::seekWidgetByName<engine::ui::Button>(root, MenuUi::btn_exit);
    m_pBtnClose = Helper::seekWidgetByName<engine::ui::Button>(root, MenuUi::btn_close);
    m_pBtnSettings = Helper::seekWidgetByName<engine::ui::Button>(root, MenuUi::btn_settings);
    m_pLogo = Helper::seekWidgetByName<engine::ui::ImageView>(root, MenuUi::logo);
    m_pBound = Helper::seekWidgetByName<engine::ui::ImageView>(root, MenuUi::bound);
    m_pProgress = Helper::seekWidgetByName<engine::ui::LoadingBar>(root, MenuUi::progress);
    // The one check for missing widgets: the other methods use these pointers without testing
    // them, so a widget added to the menu belongs in this list too.
    if (!m_pBtnPlay || !m_pBtnAbout || !m_pBtnExit || !m_pBtnClose || !m_pBtnSettings || !m_pLogo || !m_pBound ||
        !m_pProgress) {
        engine::log("MenuScene: %s lacks a widget the menu needs", kLayoutFile);
        return false;
    }
    for (engine::ui::Widget* button : {m_pBtnPlay, m_pBtnAbout, m_pBtnExit, m_pBtnClose, m_pBtnSettings}) {
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { menuBtnListenTouchEvent(sender, type); });
        // playGame enables play, close and settings again, so none of them can be pressed while
        // the resources load.
        button->setEnabled(false);
    }
    m_pLogo->setVisible(false);
    // Lifts the hidden logo by 200; playGame moves it down by the same 200, so it comes to rest
    // where the layout put it.
    m_pLogo->setPositionY(m_pLogo->getPositionY() + kLogoDrop);
    m_pBound->setEnabled(false);

    GameConst* state = GameConst::shareConst();
    // The flag lives in GameConst and so outlasts this scene. It is set as the loading begins, and
    // a menu built later takes the short way to playGame.
    if (state->isSystemLoadingRes()) {
        m_eLoadState = LOAD_DONE;
        playGame();
        MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kMenuScene);
    } else {
        m_eLoadState = LOAD_STEP;
        m_pBound->setEnabled(true);
        m_pProgress->setPercent(0);
        state->setSystemLoadingRes(true);
    }
    return true;
}

void MenuScene::update(float)
{
    switch (m_eLoadState) {
    case LOAD_STEP:
        // Loads one step and gets the percentage the bar may now run to. The bar stands still in
        // this frame and moves again from the next one.
        m_nTargetPercent = AssetLoader::getInstance()->loadResSync();
        m_eLoadState = LOAD_BAR;
        break;
    case LOAD_BAR:
        advanceBar();
        break;
    case LOAD_IDLE:
    case LOAD_DONE:
        break;
    }
}

void MenuScene::advanceBar()
{
    ++m_nBarCount;
    m_pProgress->setPercent(m_nBarCount);
    // Tested before the target, so a last step with target 100 ends the loading instead of asking
    // for another step.
    if (m_nBarCount >= 100) {
        m_pBound->setEnabled(false);
        MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kMenuScene);
        m_eLoadState = LOAD_DONE;
        playGame();
    } else if (m_nBarCount == m_nTargetPercent) {
        m_eLoadState = LOAD_STEP;
    }
}

// Meant to run once for each menu: the logo's move is relative, so a second call would drop it
// another 200.
void MenuScene::playGame()
{
    m_pBtnClose->setEnabled(true);
    m_pBtnSettings->setEnabled(true);
    engine::trace("playGame");
    m_pBtnPlay->setEnabled(true);
    m_pBtnPlay->setVisible(true);
    m_pBound->setEnabled(false);
    m_pBound->setVisible(false);
    m_pLogo->setVisible(true);
    m_pLogo->runAction(engine::EaseElasticOut::create(engine::MoveBy::create(1.1f, engine::Vec2(0, -kLogoDrop)), 0.3f));
    // ScaleTo takes absolute scales, so the pulse swings between 0.9 and 1.1 without drifting, one
    // round every 2 seconds.
    m_pBtnPlay->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.9f), engine::ScaleTo::create(1.5f, 1.1f))));
}

void MenuScene::menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type)
{
    // Acts on release only; the other touch events of a press are ignored, so one click gives one
    // action.
    if (type != engine::ui::TouchEventType::ENDED) {
        return;
    }
    if (sender == m_pBtnPlay) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
        SceneFlow::fadeToCampaign();
    } else if (sender == m_pBtnClose) {
        requestClose();
    } else if (sender == m_pBtnSettings) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
        // Opened over the parent, the scene itself, and not as a child of this layer.
        SettingsPanel::openOver(getParent(), nullptr);
    }
    // "btn_about" and "btn_exit" stay disabled: they have nothing to do yet.
}

void MenuScene::onKeyBackClicked()
{
    // Unlike the close button, the back key also works while the resources load, since init has
    // already enabled the keypad.
    requestClose();
}

void MenuScene::requestClose()
{
    // The host asks the player and answers through the close entry points; the menu stays.
    InterFace::shareInterFace()->sendCloseAppMessage();
}

void MenuScene::onEnter()
{
    engine::Layer::onEnter();
    engine::trace("onEnter");
    // init runs once, but onExit turns the keypad off, so it must be turned on again at each
    // entry.
    setKeypadEnabled(true);
    InterFace::shareInterFace()->showADWall();
}

void MenuScene::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    engine::trace("onEnterTransitionDidFinish");
}

void MenuScene::onExit()
{
    engine::trace("BattleWarScene::onExit()");
    setKeypadEnabled(false);
    engine::Layer::onExit();
}
