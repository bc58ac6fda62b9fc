#include "WindowIcon.h"

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace {

std::string searchedFolders()
{
    std::string folders;
    for (const std::string& folder : engine::FileUtils::getInstance()->getSearchPaths()) {
        folders += (folders.empty() ? "" : ", ") + folder;
    }
    return folders;
}

} // namespace

bool WindowIcon::apply(SDL_Window* window)
{
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kFileName);
    if (path.empty()) {
        engine::log("WindowIcon: the window's icon %s is missing from the game's files (%s); the window has no icon",
                    kFileName, searchedFolders().c_str());
        return false;
    }
    // The pixels are needed only until SDL has taken its own copy.
    engine::ScopedPool pool;
    const engine::Texture2D* picture = engine::Texture2D::createWithFile(path);
    if (!picture) {
        return false;  // the engine's line names the file and what is wrong with it
    }
    // Texture2D's packed pixels (red in the highest byte) are SDL's RGBA8888.
    auto* pixels = const_cast<std::uint32_t*>(picture->getPixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture->getPixelsWide(), picture->getPixelsHigh(), 32,
                                                              picture->getPixelsWide() * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        engine::log("WindowIcon: cannot make the window's icon from %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}
