#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace engine::BrowserStorage {

// In a page the data folder lives in memory and is kept in the browser's IndexedDB only when the
// page copies it there: every write that must survive a closed tab asks for that copy. The page
// (platform/web) merges requests that come while a copy is under way.
inline void keepWrites()
{
    EM_ASM({
        if (Module.keepProgress) Module.keepProgress();
    });
}

} // namespace engine::BrowserStorage
#endif
