#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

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

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk, which must be IHDR: length, type, width, height.
constexpr std::size_t kPngHeaderSize = 24;

std::uint32_t bigEndianAt(const unsigned char* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

// Whether the file is a PNG whose header claims a size we may decode; false with a log line
// naming the file when not.
bool hasAcceptableHeader(const std::string& path)
{
    std::array<unsigned char, kPngHeaderSize> header{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    const bool png = file.gcount() == static_cast<std::streamsize>(header.size()) &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) &&
                     std::memcmp(header.data() + 12, "IHDR", 4) == 0;
    if (!png) {
        log("Texture2D: cannot read picture '%s': it is not a PNG file", path.c_str());
        return false;
    }
    const std::uint32_t width = bigEndianAt(header.data() + 16);
    const std::uint32_t height = bigEndianAt(header.data() + 20);
    const auto largest = static_cast<std::uint32_t>(Texture2D::largestSide());
    if (width > largest || height > largest) {
        log("Texture2D: the picture '%s' claims %ux%u pixels, more than the largest allowed (%ux%u); it is not read",
            path.c_str(), width, height, largest, largest);
        return false;
    }
    return true;
}

// The picture at `path` as packed RGBA8888 pixels; false (with a log line) when unreadable.
bool readPicture(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    if (!hasAcceptableHeader(path)) {
        return false;
    }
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

int Texture2D::largestSide()
{
    return s_rendererLargestSide > 0 ? std::min(kLargestSide, s_rendererLargestSide) : kLargestSide;
}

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
    m_visibleTexels.clear();
    m_pixelsFromFile = false;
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
    m_pixelsFromFile = true;
    return true;
}

bool Texture2D::reloadFromFile()
{
    return !m_path.empty() && initWithFile(m_path);
}

const std::vector<std::uint32_t>& Texture2D::getPixels() const
{
    if (m_pixels.empty() && m_width > 0) {
        int width = 0;
        int height = 0;
        if (!readPicture(m_path, width, height, m_pixels) || width != m_width || height != m_height) {
            // The file went away or changed size since it was read: a clear picture of the size
            // everything already laid out with, rather than pixels of another shape.
            log("Texture2D: the picture '%s' could not be read again; it is drawn clear", m_path.c_str());
            m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0u);
        }
    }
    return m_pixels;
}

const std::vector<std::uint32_t>& Texture2D::getGrayPixels()
{
    if (m_grayPixels.empty()) {
        const std::vector<std::uint32_t>& pixels = getPixels();
        m_grayPixels.reserve(pixels.size());
        for (std::uint32_t pixel : pixels) m_grayPixels.push_back(grayOf(pixel));
    }
    return m_grayPixels;
}

void Texture2D::releasePixels()
{
    if (!m_pixelsFromFile || m_pixelsKept) return;
    std::vector<std::uint32_t>().swap(m_pixels);
    std::vector<std::uint32_t>().swap(m_grayPixels);
}

void Texture2D::releaseMemory()
{
    if (!m_pixelsFromFile) return;
    releaseDeviceTextures();
    std::vector<std::uint32_t>().swap(m_pixels);
    std::vector<std::uint32_t>().swap(m_grayPixels);
}

std::size_t Texture2D::bytesInMemory() const
{
    return (m_pixels.size() + m_grayPixels.size()) * sizeof(std::uint32_t);
}

TexelBox Texture2D::visibleTexels(const TexelBox& within) const
{
    const TexelBox box{std::max(0, within.x0), std::max(0, within.y0), std::min(m_width - 1, within.x1),
                       std::min(m_height - 1, within.y1)};
    if (box.empty()) return TexelBox{};
    if (m_width > 0xffff || m_height > 0xffff) return box;  // beyond the key's reach: nothing trimmed
    const std::uint64_t key = (std::uint64_t(std::uint16_t(box.x0)) << 48) | (std::uint64_t(std::uint16_t(box.y0)) << 32) |
                              (std::uint64_t(std::uint16_t(box.x1)) << 16) | std::uint64_t(std::uint16_t(box.y1));
    const auto known = m_visibleTexels.find(key);
    if (known != m_visibleTexels.end()) return known->second;
    TexelBox visible{box.x1 + 1, box.y1 + 1, box.x0 - 1, box.y0 - 1};
    const std::vector<std::uint32_t>& pixels = getPixels();
    for (int y = box.y0; y <= box.y1; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
        for (int x = box.x0; x <= box.x1; ++x) {
            if ((row[x] & 0xffu) == 0) continue;
            visible = {std::min(visible.x0, x), std::min(visible.y0, y), std::max(visible.x1, x), std::max(visible.y1, y)};
        }
    }
    if (visible.empty()) visible = TexelBox{};
    m_visibleTexels.emplace(key, visible);
    return visible;
}

void Texture2D::releaseDeviceTextures()
{
    if (releaseHook) releaseHook(this);
    backendHandle = nullptr;
    backendGrayHandle = nullptr;
    releaseHook = nullptr;
}

} // namespace engine
