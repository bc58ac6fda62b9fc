#include "RendererSetting.h"

#include "engine/base/UserDefault.h"

namespace {

// The settings keep the kind as a number, the order of WindowRendererKind.
constexpr int kLastKind = static_cast<int>(engine::WindowRendererKind::OpenGL);

} // namespace

engine::WindowRendererKind RendererSetting::choose(const std::optional<engine::WindowRendererKind>& asked)
{
    auto* settings = engine::UserDefault::getInstance();
    if (asked) {
        // Kept with the settings' next flush: the window is made before the data folder is.
        settings->setIntegerForKey(kKey, static_cast<int>(*asked));
        return *asked;
    }
    const int stored = settings->getIntegerForKey(kKey, static_cast<int>(engine::WindowRendererKind::Auto));
    return stored >= 0 && stored <= kLastKind ? static_cast<engine::WindowRendererKind>(stored)
                                              : engine::WindowRendererKind::Auto;
}
