#include "Classes/shell/LoadingScene.h"

#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/ScreenFit.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/SceneReader.h"

namespace {

constexpr const char* kMapLayoutFile = "publish/MapScene.json";
constexpr const char* kLoadingPicture = "UI/loading0.png";

} // namespace

engine::Scene* LoadingScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (LoadingScene* layer = LoadingScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

LoadingScene* LoadingScene::create()
{
    return engine::createAutoreleased<LoadingScene>();
}

bool LoadingScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    initMapScneUI();
    const GameConst* state = GameConst::shareConst();
    // The menu has preloaded the picture; the cache loads it here only when a test starts here.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kLoadingPicture);
    m_pLoading = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    m_pLoading->setPosition(state->m_nDesignWidth / 2.0f, state->m_nDesignHeight / 2.0f);
    ScreenFit::fitAtCentre(m_pLoading);
    addChild(m_pLoading);
    m_pLoading->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                                   engine::CallFunc::create([this] { loadingCallBack(); })));
    return true;
}

void LoadingScene::initMapScneUI()
{
    // Built anew on every visit, so every return to the map starts from a fresh layout. A missing
    // file is logged by the reader; the map then finds no layout waiting.
    engine::Node* layout = engine::ui::SceneReader::createNodeWithSceneFile(kMapLayoutFile);
    GameConst::shareConst()->setLayoutUINode(layout);
    // Decoded while the loading picture shows, not in the map's first frame.
    engine::TextureCache::getInstance()->decodeAheadFor(layout);
}

void LoadingScene::loadingCallBack()
{
    SceneFlow::fadeToMap();
}

void LoadingScene::onEnter()
{
    engine::Layer::onEnter();
    engine::trace("LoadingScene::onEnter()");
}
