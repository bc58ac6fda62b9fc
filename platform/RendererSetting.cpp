#include "RendererSetting.h"

engine::WindowRendererKind RendererSetting::choose(const std::optional<engine::WindowRendererKind>& asked)
{
    if (asked) {
        // Kept with the settings' next flush: the window is made before the data folder is.
        engine::WindowRendererChoice::store(*asked);
        return *asked;
    }
    return engine::WindowRendererChoice::stored();
}
