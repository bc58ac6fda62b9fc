/*
 * Shows the camp selection over a background picture and starts the campaign with the chosen camp
 * and difficulty. init() finds the widgets in stages that build on each other: initLayoutUI() sets
 * m_pUiLayer, initSelectBound() searches it and sets m_pDialog, and initDialog() searches that.
 * Button touches then arrive in menuBtnListenTouchEvent(), which picks the action by the sender's
 * pointer. m_eCurrentCamp carries the choice from selectCamp() to startWithCurrentCamp().
 */
#include "Classes/shell/SelectCampScene.h"

#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/ScreenFit.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Scene.h"
#include "engine/2d/ShaderCache.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace CampUi = layout::SelectCampScene;

namespace {

constexpr const char* kLayoutFile = "publish/SelectCampScene.json";
constexpr const char* kBackground = "UI/selectCamp.png";
// In the order of UNION_TYPE: a button's index here is cast to the camp it selects, so
// "btn_nature" at index 1 means UNION_NATURE. Reordering one without the other would select the
// wrong camp.
constexpr const char* kCampButtonNames[SelectCampScene::kCampCount] = {"btn_human", "btn_nature", "btn_dark"};
constexpr const char* kComingSoon = "The race cannot be selected,and the Full Version is Coming Soon!";

const engine::ShaderCache::Program* shader(const char* key)
{
    return engine::ShaderCache::getInstance()->getProgram(key);
}

} // namespace

engine::Scene* SelectCampScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    // When no layer could be made the scene is still returned, with nothing in it.
    if (SelectCampScene* layer = SelectCampScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

SelectCampScene* SelectCampScene::create()
{
    return engine::createAutoreleased<SelectCampScene>();
}

bool SelectCampScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const GameConst* state = GameConst::shareConst();
    // The menu has preloaded the picture; the cache loads it here only when a test starts here.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kBackground)) {
        engine::Sprite* background = engine::Sprite::createWithTexture(texture);
        // The position is set first because fitAtCentre() expects a node that already stands at
        // the centre of the screen.
        background->setPosition(state->m_nDesignWidth / 2.0f, state->m_nDesignHeight / 2.0f);
        ScreenFit::fitAtCentre(background);
        addChild(background);
    }
    if (!initLayoutUI() || !initSelectBound() || !initDialog()) {
        return false;
    }
    // Waits until the three stages above have succeeded: selectCamp() uses the camp buttons and
    // their stored positions without checking them. The human camp is the start value because it
    // is the only one startWithCurrentCamp() lets through.
    selectCamp(UNION_HUMAN);
    setKeypadEnabled(true);
    return true;
}

bool SelectCampScene::initLayoutUI()
{
    engine::Node* root = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    // Each lookup runs only if the one before it found something, so the single test of campScene
    // below covers a missing file, a missing UI layer and a missing widget.
    m_pUiLayer = root ? engine::ui::SceneReader::getUiLayer(root) : nullptr;
    auto* campScene = m_pUiLayer ? engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(root, CampUi::campScene) : nullptr;
    if (!campScene) {
        engine::log("SelectCampScene: the camp selection cannot be shown without %s and its \"campScene\"", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    ScreenFit::fitFromCorner(root);
    addChild(root, 0);
    // A veil that dims the background; it takes the touches that hit none of the buttons.
    engine::ui::Layout* veil = engine::ui::Layout::create();
    // In layout units: the veil hangs under the root, which has already been fitted to the screen,
    // and is scaled along with it.
    veil->setSize(engine::Size(960, 720));
    veil->setBackGroundColorType(engine::ui::BackGroundColorType::SOLID);
    veil->setBackGroundColor(engine::Color3B{1, 1, 1});
    veil->setBackGroundColorOpacity(100);
    veil->setTouchEnabled(true);
    // Order -1 puts the veil behind the other children of campScene; in front of them it would
    // take the touches meant for the buttons.
    campScene->addChild(veil, -1);
    return true;
}

bool SelectCampScene::initSelectBound()
{
    const auto listener = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        menuBtnListenTouchEvent(sender, type);
    };
    auto* bound = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(m_pUiLayer, CampUi::bound);
    for (int camp = 0; camp < kCampCount; ++camp) {
        // A missing "bound" makes the first button null, so the check below ends the method in
        // that case too.
        m_pCampButtons[camp] = bound ? engine::ui::Helper::seekWidgetByName<engine::ui::Button>(bound, kCampButtonNames[camp])
                                     : nullptr;
        if (!m_pCampButtons[camp]) {
            return false;
        }
        // The resting place is remembered because the bobbing of the chosen camp moves its button;
        // selectCamp() puts it back from here.
        m_campPositions[camp] = m_pCampButtons[camp]->getPosition();
        m_pCampButtons[camp]->addTouchEventListener(listener);
        m_pCampButtons[camp]->setShaderProgram(shader(engine::ShaderCache::kPositionTextureGray));
    }
    m_pBtnStart = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(m_pUiLayer, CampUi::btn_start);
    m_pBtnBack = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(m_pUiLayer, CampUi::btn_back);
    m_pDialog = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(m_pUiLayer, CampUi::dialog);
    if (!m_pBtnStart || !m_pBtnBack || !m_pDialog) {
        return false;
    }
    m_pBtnStart->addTouchEventListener(listener);
    m_pBtnBack->addTouchEventListener(listener);
    // The dialog starts disabled, and the back key relies on it: as long as the dialog is not
    // shown and enabled, the key goes to the back button.
    m_pDialog->setEnabled(false);
    // The outcome of attaching the difficulty choice is passed on, so a failure there fails init()
    // as well.
    return m_difficulty.attach(m_pUiLayer, listener);
}

bool SelectCampScene::initDialog()
{
    m_pDialogClose = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(m_pDialog, CampUi::btn_close);
    m_pDialogMsg = engine::ui::Helper::seekWidgetByName<engine::ui::TextBMFont>(m_pDialog, CampUi::fnt_msg);
    if (!m_pDialogClose || !m_pDialogMsg) {
        engine::log("SelectCampScene: the panel \"dialog\" of %s needs the button \"btn_close\" and the bitmap-font "
                    "label \"fnt_msg\"",
                    kLayoutFile);
        return false;
    }
    m_pDialogClose->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { menuBtnListenTouchEvent(sender, type); });
    m_pDialogMsg->setString(GameConst::shareConst()->getStringMultiline(kComingSoon, 380, 10));
    return true;
}

void SelectCampScene::selectCamp(UNION_TYPE camp)
{
    // All camps are reset, not just the previous one. A bob stopped halfway would leave its button
    // up to 10 units too high, and choosing the same camp twice would add a second bob to the
    // first; from rest, with no action running, neither happens.
    for (int i = 0; i < kCampCount; ++i) {
        m_pCampButtons[i]->setShaderProgram(shader(engine::ShaderCache::kPositionTextureGray));
        m_pCampButtons[i]->setPosition(m_campPositions[i]);
        m_pCampButtons[i]->stopAllActions();
    }
    m_eCurrentCamp = camp;
    engine::ui::Widget* chosen = m_pCampButtons[camp];
    chosen->setShaderProgram(shader(engine::ShaderCache::kPositionTextureColor));
    // The two moves cancel out, 10 up and 10 down in half a second each, so the button does not
    // drift however long it repeats.
    chosen->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
}

void SelectCampScene::menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type)
{
    // Only a completed touch counts; its beginning, its moves and a cancelled touch do nothing.
    if (type != engine::ui::TouchEventType::ENDED) {
        return;
    }
    for (int camp = 0; camp < kCampCount; ++camp) {
        if (sender == m_pCampButtons[camp]) {
            MusicUtils::shareMusicUtil()->playSound(SoundPaths::kSelectCamp);
            selectCamp(static_cast<UNION_TYPE>(camp));
            return;
        }
    }
    // The difficulty choice is offered the sender first; only when take() declines it is the
    // sender compared with the start, back and close buttons.
    if (m_difficulty.take(sender)) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    } else if (sender == m_pBtnStart) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
        startWithCurrentCamp();
    } else if (sender == m_pBtnBack) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
        SceneFlow::fadeToMenu();
    } else if (sender == m_pDialogClose) {
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCloseBtn);
        closeDialog();
    }
}

// The back key closes the "coming soon" dialog as its close button does, and otherwise goes back
// to the menu as the back button does.
void SelectCampScene::onKeyBackClicked()
{
    // The key is handed to a button instead of acting by itself, so closing and leaving are
    // written once, in menuBtnListenTouchEvent().
    engine::ui::KeyTap::tap(m_pDialog->isShownAndEnabled() ? m_pDialogClose : m_pBtnBack);
}

void SelectCampScene::startWithCurrentCamp()
{
    // Any camp but the human one ends here with the dialog: the first-play flag stays set and the
    // difficulty is not kept.
    if (m_eCurrentCamp != UNION_HUMAN) {
        showDialog();
        InterFace::shareInterFace()->setTrackEvent("slect_camp", m_eCurrentCamp == UNION_DARK ? "dark" : "nature");
        return;
    }
    // With this flag cleared, SceneFlow's campaignStart() leads to the loading scene and no longer
    // to this one. It is set before the flush below, which thus covers both it and the difficulty.
    GameConst::shareConst()->setFirstPlayGame(false);
    m_difficulty.keep();
    // Written at once, or a player who leaves before anything else is saved chooses again.
    engine::UserDefault::getInstance()->flush();
    SceneFlow::fadeToLoading();
}

void SelectCampScene::showDialog()
{
    // Stops a closing still under way, whose last action would otherwise disable the dialog just
    // after it was opened again.
    m_pDialog->stopAllActions();
    m_pDialog->setEnabled(true);
    m_pDialog->setVisible(true);
    m_pDialog->setScale(0.8f);
    m_pDialog->runAction(engine::ScaleTo::create(0.1f, 1.0f));
}

void SelectCampScene::closeDialog()
{
    // An opening cut short is brought to full size first, so the shrinking starts from the same
    // scale each time. The dialog is disabled only after the 0.1 s of shrinking, since disabling
    // it at once would cut the effect off.
    m_pDialog->stopAllActions();
    m_pDialog->setScale(1.0f);
    m_pDialog->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.1f),
                                                  engine::CallFunc::create([this] { m_pDialog->setEnabled(false); })));
}
