#pragma once

#include <optional>

#include "engine/renderer/WindowRendererChoice.h"

// The window's renderer as the player last asked for it (--renderer), kept in the settings so
// that the next launches draw the same way; auto until one was asked for.
class RendererSetting {
public:
    static constexpr const char* kKey = engine::WindowRendererChoice::kSettingsKey;

    // `asked` is stored (the settings write it with their next flush) and returned; without it
    // the stored kind (auto when none or unknown).
    static engine::WindowRendererKind choose(const std::optional<engine::WindowRendererKind>& asked);
};
