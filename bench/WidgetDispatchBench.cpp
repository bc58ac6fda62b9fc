// What a touch costs on a crowded screen: finding the widget under the finger among N buttons in
// a scroll list (a roster of the formation board holds up to a few hundred), a whole tap, and one
// step of a list drag.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"

using namespace engine;
using namespace engine::ui;

namespace {

// N buttons of 90 x 90 in rows of three, in a 300 x 240 list at the origin.
RefPtr<UiLayer> rosterScreen(int buttons)
{
    RefPtr<UiLayer> layer = UiLayer::create();
    Layout* root = Layout::create();
    root->setSize(Size(960, 720));
    ScrollView* list = ScrollView::create();
    list->setSize(Size(300, 240));
    const int rows = (buttons + 2) / 3;
    list->setInnerContainerSize(Size(300, float(rows) * 95.0f));
    for (int i = 0; i < buttons; ++i) {
        Widget* button = Widget::create();
        button->setSize(Size(90, 90));
        button->setPosition(Vec2(float(i % 3) * 100.0f, float(rows - 1 - i / 3) * 95.0f));
        button->setTouchEnabled(true);
        button->addTouchEventListener([](Widget*, TouchEventType) {});
        list->addChild(button);
    }
    root->addChild(list);
    layer->addWidget(root);
    AutoreleasePool::current().drain();
    return layer;
}

void BM_WidgetAt(benchmark::State& state)
{
    RefPtr<UiLayer> layer = rosterScreen(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer->widgetAt(Vec2(150, 150)));
    }
}
BENCHMARK(BM_WidgetAt)->Arg(30)->Arg(120)->Arg(480);

void BM_Tap(benchmark::State& state)
{
    RefPtr<UiLayer> layer = rosterScreen(int(state.range(0)));
    for (auto _ : state) {
        layer->touchBegan(Vec2(150, 150));
        layer->touchEnded(Vec2(150, 150));
    }
}
BENCHMARK(BM_Tap)->Arg(30)->Arg(120)->Arg(480);

void BM_DragStep(benchmark::State& state)
{
    RefPtr<UiLayer> layer = rosterScreen(int(state.range(0)));
    layer->touchBegan(Vec2(150, 150));
    layer->touchMoved(Vec2(150, 170));  // past the threshold: the list has the touch
    float y = 170;
    for (auto _ : state) {
        y = y > 400 ? 170 : y + 1;
        layer->touchMoved(Vec2(150, y));
    }
    layer->touchEnded(Vec2(150, y));
}
BENCHMARK(BM_DragStep)->Arg(30)->Arg(480);

} // namespace

BENCHMARK_MAIN();
