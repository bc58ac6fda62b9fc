#include "Classes/battle/BattleWarScene.h"

#include <cstdio>
#include <string>

#include "Classes/battle/BattleManager.h"
#include "Classes/data/DBHelper.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"

namespace {

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr const char* kLayoutFile = "publish/BattleWarScene.json";
constexpr int kLanes = 5;
constexpr std::uint8_t kMaskOpacity = 111;

struct Tip {
    const char* picture;
    const char* text;
};
constexpr Tip kTips[2] = {
    {"battleWarScene/msg0.png", "   Improving the quality \n of hero makes an easy win"},
    {"battleWarScene/msg1.png", "      The best way to win is familiar \n  with balance of attack and defense"},
};

void sound(const char* path)
{
    MusicUtils::shareMusicUtil()->playSound(path);
}

void setDigits(Widget* panel, const char* name, int value)
{
    if (auto* label = Helper::seekWidgetByName<engine::ui::TextAtlas>(panel, name)) {
        label->setString(std::to_string(value));
    }
}

// An exported animation, hidden, at the centre of its place.
engine::Armature* addAnimation(Widget* place, const char* name)
{
    engine::Armature* armature = engine::Armature::create(name);
    if (armature && place) {
        armature->setVisible(false);
        armature->setPosition(place->getContentSize().width / 2.0f, place->getContentSize().height / 2.0f);
        place->addChild(armature, 1);
    }
    return armature;
}

} // namespace

engine::Scene* BattleWarScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (BattleWarScene* layer = BattleWarScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

BattleWarScene* BattleWarScene::create()
{
    return engine::createAutoreleased<BattleWarScene>();
}

bool BattleWarScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The player state outlives every scene; the settlement keeps a reference to it.
    m_pSettlement = std::make_unique<BattleSettlement>(*GameConst::shareConst());
    addBattlefield();
    m_pBattleManager = BattleManager::create();
    if (!m_pBattleManager) {
        return false;
    }
    addChild(m_pBattleManager);
    m_pMaskLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 960, 720);
    m_pMaskLayer->setVisible(false);
    addChild(m_pMaskLayer);
    if (!initLayoutUI()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void BattleWarScene::addBattlefield()
{
    const GameConst& state = *GameConst::shareConst();
    char picture[32];
    if (state.m_nBattleType == SlotLocks::kTaskBattle) {
        const int variant = static_cast<int>(2.0f * engine::Random::uniform());
        std::snprintf(picture, sizeof picture, state.m_nTaskType == 1 ? "UI/p%d.png" : "UI/m%d.png", variant);
    } else {
        std::snprintf(picture, sizeof picture, "UI/scene%d.png", DBHelper::getCurrLevelMapId(state.m_nBattleLevelId));
    }
    if (engine::Sprite* field = engine::Sprite::create(picture)) {
        field->setAnchorPoint(engine::Vec2(0, 0));
        field->setPosition(0, 0);
        addChild(field);
    }
}

bool BattleWarScene::initLayoutUI()
{
    engine::Node* tree = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    engine::ui::UiLayer* ui = tree ? engine::ui::SceneReader::getUiLayer(tree) : nullptr;
    m_pRoot = ui ? ui->getRootWidget() : nullptr;
    m_pVictory = m_pRoot ? Helper::seekWidgetByPath(m_pRoot, "panel/vectory_bound") : nullptr;
    m_pFail = m_pRoot ? Helper::seekWidgetByPath(m_pRoot, "panel/fail_bound") : nullptr;
    m_pPanelBack = m_pRoot ? Helper::findWidgetByName(m_pRoot, "panel_back") : nullptr;
    m_pLight = m_pRoot ? Helper::seekWidgetByPath<engine::ui::ImageView>(m_pRoot, "panel/light") : nullptr;
    m_pBluePanel = m_pRoot ? Helper::findWidgetByName(m_pRoot, "bule_panel") : nullptr;
    m_pRedPanel = m_pRoot ? Helper::findWidgetByName(m_pRoot, "red_panel") : nullptr;
    if (!m_pVictory || !m_pFail || !m_pPanelBack || !m_pLight || !m_pBluePanel || !m_pRedPanel) {
        engine::log("BattleWarScene: the battle cannot be shown without %s and its result panels and lights", kLayoutFile);
        return false;
    }
    addChild(tree, 0);
    m_pVictoryAnim = addAnimation(Helper::findWidgetByName(m_pVictory, "anim"), "victory");
    m_pDefeatAnim = addAnimation(Helper::findWidgetByName(m_pFail, "anim"), "defeat");
    m_pOpening = engine::Armature::create("kaishi");
    if (m_pOpening) {
        m_pOpening->setPosition(480, 360);
        m_pOpening->setVisible(false);
        m_pOpening->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
                onFrameEventCallBack(armature, type, movement);
            });
        m_pRoot->addChild(m_pOpening, 5);
    }
    const auto back = [this](Widget* sender, TouchEventType type) { backBtnTouchEvent(sender, type); };
    for (Widget* panel : {m_pVictory, m_pFail}) {
        if (auto* ok = Helper::seekWidgetByName<engine::ui::Button>(panel, "btn_ok")) {
            ok->addTouchEventListener(back);
        }
    }
    return true;
}

void BattleWarScene::onEnter()
{
    engine::Layer::onEnter();
    engine::log("onEnter");
}

void BattleWarScene::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    engine::log("onEnterTransitionDidFinish");
}

void BattleWarScene::onExit()
{
    engine::log("BattleWarScene::onExit()");
    engine::Layer::onExit();
}

void BattleWarScene::update(float)
{
    switch (m_eWarStatus) {
    case BATTLEWAR_WAIT:
        if (++m_nFrameCount == kWaitFrames) {
            m_eWarStatus = BATTLEWAR_OPENING;
            m_nFrameCount = 0;
            sound("Sound/sword.mp3");
            if (m_pOpening) {
                m_pOpening->setVisible(true);
                m_pOpening->getAnimation()->play("Animation1", -1, 0);
            } else {
                setStauts(BATTLEWAR_START);
            }
        }
        break;
    case BATTLEWAR_START:
        m_pBattleManager->setBattleStatus();
        setStauts(BATTLEWAR_FIGHT);
        break;
    case BATTLEWAR_FIGHT: {
        m_pBattleManager->updateBattle();
        const int wins = m_pBattleManager->getWinCount();
        const int losses = m_pBattleManager->getLoseCount();
        if (m_nBlueCount < wins) {
            addBlueWinLight();
        }
        if (m_nRedCount < losses) {
            addRedWinLight();
        }
        if (wins + losses >= kLanes) {
            for (Widget* panel : {m_pVictory, m_pFail}) {
                setDigits(panel, "hero_win", wins);
                setDigits(panel, "enemy_win", losses);
            }
            setStauts(wins < losses ? BATTLEWAR_LOSE : BATTLEWAR_WIN);
        }
        break;
    }
    default:
        break;
    }
}

void BattleWarScene::onFrameEventCallBack(engine::Armature* armature, engine::MovementEventType type,
                                          const std::string& movement)
{
    if (type != engine::MovementEventType::COMPLETE || movement != "Animation1" || armature != m_pOpening) {
        return;
    }
    m_pOpening->setVisible(false);
    // Removed once the engine has finished reporting its movement event.
    m_pOpening->runAction(engine::CallFunc::create([opening = m_pOpening] { opening->removeFromParent(); }));
    m_pOpening = nullptr;
    setStauts(BATTLEWAR_START);
}

void BattleWarScene::addBlueWinLight()
{
    if (Widget* light = Helper::findWidgetByName(m_pBluePanel, "blue" + std::to_string(m_nBlueCount))) {
        light->setVisible(true);
    }
    ++m_nBlueCount;
}

void BattleWarScene::addRedWinLight()
{
    if (Widget* light = Helper::findWidgetByName(m_pRedPanel, "red" + std::to_string(m_nRedCount))) {
        light->setVisible(true);
    }
    ++m_nRedCount;
}

void BattleWarScene::setStauts(BATTLEWAR_STATUS status)
{
    m_eWarStatus = status;
    if (status == BATTLEWAR_WIN) {
        sound("Sound/win_battle.mp3");
        m_pVictory->setEnabled(true);
        m_pVictory->setVisible(true);
        playWinAnim(WIN_STATUS_0);
        gameOverAndGetAward();
    } else if (status == BATTLEWAR_LOSE) {
        sound("Sound/lose_battle.mp3");
        m_pFail->setEnabled(true);
        m_pFail->setVisible(true);
        playLoseAnim(LOSE_STATUS_0);
        m_pSettlement->settle(m_pBattleManager->getWinCount(), m_pBattleManager->getLoseCount());
    }
}

// The awards by the lanes won (not by the lights lit so far), paid once with the battle's costs.
void BattleWarScene::gameOverAndGetAward()
{
    const BattleSettlement::Result& result =
        m_pSettlement->settle(m_pBattleManager->getWinCount(), m_pBattleManager->getLoseCount());
    setDigits(m_pVictory, "num_coin", result.coins);
    setDigits(m_pVictory, "num_diamond", result.diamonds);
}

void BattleWarScene::growCounter(Widget* label, const std::function<void()>& then)
{
    if (!label) {
        return;
    }
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f),
                                              engine::CallFunc::create(then ? then : [] {})));
}

void BattleWarScene::showCounters(Widget* panel)
{
    for (const char* name : {"hero_win", "enemy_win", "num_coin", "num_diamond"}) {
        if (Widget* label = Helper::findWidgetByName(panel, name)) {
            label->setScale(0.0f);
        }
    }
}

void BattleWarScene::playWinAnim(WIN_STATUS step)
{
    switch (step) {
    case WIN_STATUS_0:
        showCounters(m_pVictory);
        playWinAnim(WIN_STATUS_1);
        break;
    case WIN_STATUS_1:
        growCounter(Helper::findWidgetByName(m_pVictory, "hero_win"), nullptr);
        growCounter(Helper::findWidgetByName(m_pVictory, "enemy_win"), [this] { playWinAnim(WIN_STATUS_2); });
        break;
    case WIN_STATUS_2:
        m_pPanelBack->setVisible(true);
        m_pBluePanel->setVisible(false);
        m_pRedPanel->setVisible(false);
        if (m_pVictoryAnim) {
            m_pVictoryAnim->setVisible(true);
            m_pVictoryAnim->getAnimation()->play("Animation1", -1, 0);
        }
        m_pLight->setVisible(true);
        m_pLight->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 10.0f)));
        playWinAnim(WIN_STATUS_3);
        break;
    case WIN_STATUS_3:
        sound("Sound/coin_appear.mp3");
        growCounter(Helper::findWidgetByName(m_pVictory, "num_coin"), [this] { playWinAnim(WIN_STATUS_4); });
        break;
    case WIN_STATUS_4:
        sound("Sound/coin_appear.mp3");
        growCounter(Helper::findWidgetByName(m_pVictory, "num_diamond"), nullptr);
        break;
    }
}

void BattleWarScene::playLoseAnim(LOSE_STATUS step)
{
    switch (step) {
    case LOSE_STATUS_0: {
        showCounters(m_pFail);
        if (Widget* tip = Helper::findWidgetByName(m_pFail, "msg1")) {
            tip->setVisible(false);
        }
        playLoseAnim(LOSE_STATUS_1);
        const Tip& tip = kTips[static_cast<int>(2.0f * engine::Random::uniform()) % 2];
        if (auto* picture = Helper::seekWidgetByName<engine::ui::ImageView>(m_pFail, "msg1")) {
            picture->loadTexture(tip.picture, engine::ui::TextureResType::PLIST);
        }
        if (auto* text = Helper::seekWidgetByName<engine::ui::TextBMFont>(m_pFail, "fnt_fail")) {
            text->setString(tip.text);
        }
        break;
    }
    case LOSE_STATUS_1:
        growCounter(Helper::findWidgetByName(m_pFail, "hero_win"), nullptr);
        growCounter(Helper::findWidgetByName(m_pFail, "enemy_win"), [this] { playLoseAnim(LOSE_STATUS_2); });
        break;
    case LOSE_STATUS_2:
        m_pBluePanel->setVisible(false);
        m_pRedPanel->setVisible(false);
        m_pMaskLayer->setVisible(true);
        m_pMaskLayer->runAction(engine::FadeTo::create(1.0f, kMaskOpacity));
        m_pPanelBack->setVisible(true);
        if (m_pDefeatAnim) {
            m_pDefeatAnim->setVisible(true);
            m_pDefeatAnim->getAnimation()->play("Animation3", -1, 0);
        }
        playLoseAnim(LOSE_STATUS_3);
        break;
    case LOSE_STATUS_3:
        if (Widget* tip = Helper::findWidgetByName(m_pFail, "msg1")) {
            tip->setVisible(true);
            tip->setScale(0.0f);
            tip->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        }
        break;
    }
}

void BattleWarScene::backBtnTouchEvent(Widget* sender, TouchEventType type)
{
    // A second tap while the fade runs leaves once: nothing is paid here, and the count of
    // battles shown before the advertising wall grows by one.
    if (type != TouchEventType::ENDED || sender->getName() != "btn_ok" || m_bLeaving) {
        return;
    }
    m_bLeaving = true;
    MusicUtils::shareMusicUtil()->stopMusic();
    SceneFlow::fadeToLoading();
    sound("Sound/btn_touch.mp3");
    HeroManager* heroes = HeroManager::shareManager();
    heroes->m_nShowCount += 1;
    if (heroes->m_nShowCount % 2 == 0) {
        InterFace::shareInterFace()->showADWall();
    }
}
