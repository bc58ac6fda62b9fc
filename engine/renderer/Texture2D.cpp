#include "engine/renderer/Texture2D.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Luminance with the usual broadcast weights (0.299, 0.587, 0.114), rounded; alpha is kept.
std::uint32_t grayOf(std::uint32_t pixel)
{
    const Color4B c = Texture2D::unpackPixel(pixel);
    const auto y = static_cast<std::uint8_t>((299u * c.r + 587u * c.g + 114u * c.b + 500u) / 1000u);
    return Texture2D::packPixel(y, y, y, c.a);
}

// The picture at `path` as packed RGBA8888 pixels; false (with a log line) when unreadable.
bool readPicture(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("Texture2D: cannot read picture '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("Texture2D: cannot convert picture '%s': %s", path.c_str(), SDL_GetError());
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(rgba);
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath)
{
    return createAutoreleased<Texture2D>(fullPath);
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<std::uint32_t> rgba)
{
    return createAutoreleased<Texture2D>(width, height, std::move(rgba));
}

Texture2D::~Texture2D()
{
    releaseDeviceTextures();
}

bool Texture2D::initWithPixels(int width, int height, std::vector<std::uint32_t> rgba)
{
    if (width < 1 || height < 1 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        log("Texture2D: %zu pixels do not make a %dx%d picture", rgba.size(), width, height);
        return false;
    }
    releaseDeviceTextures();
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    m_grayPixels.clear();
    return true;
}

bool Texture2D::initWithFile(const std::string& fullPath)
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    if (!readPicture(fullPath, width, height, pixels) || !initWithPixels(width, height, std::move(pixels))) {
        return false;
    }
    m_path = fullPath;
    return true;
}

bool Texture2D::reloadFromFile()
{
    return !m_path.empty() && initWithFile(m_path);
}

const std::vector<std::uint32_t>& Texture2D::getGrayPixels()
{
    if (m_grayPixels.empty()) {
        m_grayPixels.reserve(m_pixels.size());
        for (std::uint32_t pixel : m_pixels) m_grayPixels.push_back(grayOf(pixel));
    }
    return m_grayPixels;
}

void Texture2D::releaseDeviceTextures()
{
    if (releaseHook) releaseHook(this);
    backendHandle = nullptr;
    backendGrayHandle = nullptr;
    releaseHook = nullptr;
}

} // namespace engine
