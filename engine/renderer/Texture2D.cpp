/*
 * Keeps a picture's packed RGBA pixels, plus what is derived from them: a gray copy, boxes of
 * visible texels and the backend's handles. Pixels that came from a file can be dropped to save
 * memory; size and path stay, and the next getPixels call decodes them again or collects a decode
 * begun earlier. An empty pixel vector with a positive width therefore means dropped, not blank.
 * Pixels handed in by a caller have no such source, so the release calls leave them alone. New
 * pixels from either source pass through initWithPixels, which clears everything derived from the
 * old ones.
 */
#include "engine/renderer/Texture2D.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/renderer/PictureDecoder.h"

namespace engine {

namespace {

// Luminance with the usual broadcast weights (0.299, 0.587, 0.114), rounded; alpha is kept.
std::uint32_t grayOf(std::uint32_t pixel)
{
    const Color4B c = Texture2D::unpackPixel(pixel);
    // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
    // 1000 = 76, and white gives exactly 255, so the result fits a byte.
    const auto y = static_cast<std::uint8_t>((299u * c.r + 587u * c.g + 114u * c.b + 500u) / 1000u);
    return Texture2D::packPixel(y, y, y, c.a);
}

// A decoded picture's pixels and size; false (with its log line) when it could not be read.
bool adopt(PictureDecoder::Picture picture, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    if (!picture.ok()) {
        log("%s", picture.error.c_str());
        return false;
    }
    width = picture.width;
    height = picture.height;
    pixels = std::move(picture.pixels);
    return true;
}

// The picture at `path` as packed RGBA8888 pixels; false (with a log line) when unreadable.
bool readPicture(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    return adopt(PictureDecoder::read(path, Texture2D::largestSide()), width, height, pixels);
}

} // namespace

int Texture2D::largestSide()
{
    // A renderer limit of zero or less counts as unset and leaves only the constant.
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
    // The sign checks come first, and the product is taken in size_t, so a large width times
    // height cannot overflow an int.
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
    m_decoding.reset();
    m_pixelsFromFile = false;
    return true;
}

Texture2D* Texture2D::createWithDecoded(const std::string& fullPath, PictureDecoder::Picture picture)
{
    return createAutoreleased<Texture2D>(fullPath, std::move(picture));
}

bool Texture2D::initWithFile(const std::string& fullPath)
{
    return initWithDecoded(fullPath, PictureDecoder::read(fullPath, largestSide()));
}

bool Texture2D::initWithDecoded(const std::string& fullPath, PictureDecoder::Picture picture)
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Decoding into locals means a failure leaves the current picture, its path and its device
    // textures as they were.
    if (!adopt(std::move(picture), width, height, pixels) || !initWithPixels(width, height, std::move(pixels))) {
        return false;
    }
    m_path = fullPath;
    // Set last, because initWithPixels has just cleared it.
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
        // The exchange empties m_decoding before the result is taken, so one decode is collected
        // only once.
        const bool read = m_decoding ? adopt(PictureDecoder::take(*std::exchange(m_decoding, nullptr)), width, height, m_pixels)
                                     : readPicture(m_path, width, height, m_pixels);
        if (!read || width != m_width || height != m_height) {
            // The file went away or changed size since it was read: a clear picture of the size
            // everything already laid out with, rather than pixels of another shape.
            log("Texture2D: the picture '%s' could not be read again; it is drawn clear", m_path.c_str());
            // The vector is now filled, so later calls return it without trying the file again
            // until the pixels are forgotten.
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
    // Unlike releaseMemory, this respects m_pixelsKept and leaves the device textures in place.
    if (!m_pixelsFromFile || m_pixelsKept) return;
    forgetPixels();
}

void Texture2D::releaseMemory()
{
    if (!m_pixelsFromFile) return;
    releaseDeviceTextures();
    forgetPixels();
}

void Texture2D::forgetPixels()
{
    // Swapping with a temporary gives the storage back, where clear() would keep the capacity.
    // Pointers into the pixels taken earlier dangle after this.
    std::vector<std::uint32_t>().swap(m_pixels);
    std::vector<std::uint32_t>().swap(m_grayPixels);
    m_decoding.reset();
}

void Texture2D::decodeAhead()
{
    // With a device texture present the pixels are not decoded ahead.
    if (m_pixelsFromFile && m_pixels.empty() && !backendHandle && !m_decoding) {
        m_decoding = PictureDecoder::shared().decodeAhead(m_path, largestSide());
        m_decodeSpared = false;
    }
}

bool Texture2D::spareDecodeAhead()
{
    // Answers true once for each decode started, then false until decodeAhead starts another.
    if (!m_decoding || m_decodeSpared) return false;
    m_decodeSpared = true;
    return true;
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
    // Sixteen bits a side, so distinct boxes get distinct keys: (1, 2, 3, 4) becomes
    // 0x0001000200030004.
    const std::uint64_t key = (std::uint64_t(std::uint16_t(box.x0)) << 48) | (std::uint64_t(std::uint16_t(box.y0)) << 32) |
                              (std::uint64_t(std::uint16_t(box.x1)) << 16) | std::uint64_t(std::uint16_t(box.y1));
    const auto known = m_visibleTexels.find(key);
    if (known != m_visibleTexels.end()) return known->second;
    // Starts inside out so that the first visible texel sets all four sides: for a box 0..9 each
    // way it is (10, 10, -1, -1), and texel (4, 7) makes it (4, 7, 4, 7).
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
    // The hook runs while the handles are still set, and clearing it afterwards makes a second
    // call harmless.
    if (releaseHook) releaseHook(this);
    backendHandle = nullptr;
    backendGrayHandle = nullptr;
    releaseHook = nullptr;
}

} // namespace engine
