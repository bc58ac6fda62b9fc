// What the menus and the turned card cost: a tap on a menu item inside a widget screen of N
// buttons (the widget layer is asked whether a widget above takes the point), and one draw of a
// message card with its badge and a line of text, flat and turned half-way by its orbit camera.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemSprite.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiLayer.h"

using namespace engine;
using namespace engine::ui;

namespace {

Texture2D* solid(int width, int height)
{
    return Texture2D::createWithPixels(width, height,
                                       std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                                                  Texture2D::packPixel(200, 180, 120, 255)));
}

// N touchable 40 x 40 buttons over the screen and, on the root panel, a menu with one 150 x 150
// item (the map's gift button) at (130, 570).
void BM_MenuTapInAWidgetScreen(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    UiLayer* layer = UiLayer::create();
    Layout* root = Layout::create();
    root->setSize(Size(960, 720));
    for (int i = 0; i < state.range(0); ++i) {
        Widget* button = Widget::create();
        button->setSize(Size(40, 40));
        button->setPosition(Vec2(float(300 + (i % 15) * 42), float((i / 15) * 42 % 700)));
        button->setTouchEnabled(true);
        root->addChild(button);
    }
    int fired = 0;
    MenuItemSprite* gift = MenuItemSprite::create(Node::create(), nullptr, [&fired](Ref*) { ++fired; });
    gift->setContentSize(Size(150, 150));
    Menu* menu = Menu::create({gift});
    menu->setPosition(Vec2(130, 570));
    root->addChild(menu);
    layer->addWidget(root);
    scene->addChild(layer);
    director->runWithScene(scene);
    director->mainLoop();
    EventDispatcher* touches = director->getEventDispatcher();
    for (auto _ : state) {
        touches->touchBegan(Vec2(130, 570));
        touches->touchEnded(Vec2(130, 570));
    }
    if (fired != state.iterations()) state.SkipWithError("the menu item did not fire on every tap");
    director->reset();
    AutoreleasePool::current().drain();
}
BENCHMARK(BM_MenuTapInAWidgetScreen)->Arg(0)->Arg(60)->Arg(300);

// Argument: the card's turn in degrees (0 draws it flat, without the projection).
void BM_DrawMessageCard(benchmark::State& state)
{
    RefPtr<Texture2D> face = solid(380, 120);
    RefPtr<Texture2D> glyph = solid(12, 18);
    RefPtr<Sprite> card = Sprite::createWithTexture(face.get());
    card->setPosition(480, 100);
    Sprite* badge = Sprite::createWithTexture(solid(96, 96));
    badge->setPosition(60, 60);
    card->addChild(badge);
    for (int i = 0; i < 24; ++i) {  // a line of text, one quad a glyph
        Sprite* letter = Sprite::createWithTexture(glyph.get());
        letter->setPosition(float(130 + i * 10), 60);
        card->addChild(letter);
    }
    if (state.range(0) != 0) {
        card->setOrbitCamera(OrbitCameraState{true, 1.0f, float(state.range(0)), 90.0f});
    }
    AutoreleasePool::current().drain();
    NullRenderer renderer;
    for (auto _ : state) {
        card->visit(renderer, AffineTransform{}, true);
    }
    benchmark::DoNotOptimize(renderer.getCounts());
}
BENCHMARK(BM_DrawMessageCard)->Arg(0)->Arg(45);

} // namespace

BENCHMARK_MAIN();
