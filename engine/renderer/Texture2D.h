#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/renderer/PictureDecoder.h"

namespace engine {

// Texels [x0, x1] x [y0, y1] of a picture, inclusive; empty when x1 < x0.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    bool operator==(const TexelBox&) const = default;
};

// A picture in memory: RGBA8888 pixels, straight alpha, rows top to bottom. Backends make their
// own device texture from the pixels on first use and keep it in `backendHandle`; the grayscale
// copy for the gray shader is made on first use too. Once a backend holds the picture, a picture
// read from a file may let its own pixels go (releasePixels): asking for them again reads the file
// again, so that a picture is kept decoded once, not twice.
// A pixel is one 32-bit value with red in the highest byte and alpha in the lowest (see packPixel).
class Texture2D : public Ref {
public:
    static constexpr std::uint32_t packPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
    }
    static constexpr Color4B unpackPixel(std::uint32_t pixel)
    {
        return {std::uint8_t(pixel >> 24), std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
    }

    // One whose header claims more than largestSide() pixels on a side is refused (PictureDecoder).
    static constexpr int kLargestSide = 8192;
    static Texture2D* createWithFile(const std::string& fullPath);  // null + log when unreadable
    // The picture of the file at fullPath, decoded already (PictureDecoder); null + log when it
    // could not be read.
    static Texture2D* createWithDecoded(const std::string& fullPath, PictureDecoder::Picture picture);
    // The renderer's own limit on a texture's side (0: none), which can only lower kLargestSide.
    static void setRendererLargestSide(int side) { s_rendererLargestSide = side; }
    static int largestSide();
    static Texture2D* createWithPixels(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    // Read again from the file when they were released.
    const std::vector<std::uint32_t>& getPixels() const;
    const std::vector<std::uint32_t>& getGrayPixels();
    // Lets the pixels and their gray copy go when the file can give them back; a picture drawn
    // from its pixels every frame asks keepPixels() first so that it is not read again and again.
    void releasePixels();
    void keepPixels() { m_pixelsKept = true; }
    // Renderers note every picture they are given to draw, so that what no scene draws any more
    // can let its memory go (see TextureCache::releaseUndrawn).
    void noteDrawn() { m_drawnSinceWatch = true; }
    bool wasDrawnSinceWatch() const { return m_drawnSinceWatch; }
    void startDrawWatch() { m_drawnSinceWatch = false; }
    // A picture read from a file lets its pixels and its device textures go; both are made again
    // from the file when it is next drawn. Pictures made from pixels keep everything.
    void releaseMemory();
    // Starts reading the pixels on the decoder's workers when they are not in memory and no
    // device texture stands in for them; the next getPixels() takes them (see
    // TextureCache::decodeAheadFor).
    void decodeAhead();
    bool isDecodingAhead() const { return m_decoding != nullptr; }
    // A picture decoded ahead since the last release of undrawn pictures is meant for a scene
    // still to come (built behind a loading screen): that one release spares it
    // (true), the next does not, so that what is never drawn does not stay for good.
    bool spareDecodeAhead();
    bool hasPixelsInMemory() const { return !m_pixels.empty(); }
    // The bytes of pixels this picture holds in memory now (its own and its gray copy).
    std::size_t bytesInMemory() const;
    const std::string& getPath() const { return m_path; }
    // The smallest box holding every texel of `within` (inside the picture) that is not fully
    // transparent; worked out once per box and kept until the pixels change. Frames of a sheet
    // and bones are mostly clear margins, which a blended picture need not visit.
    TexelBox visibleTexels(const TexelBox& within) const;

    // Owned by whichever backend made it; released through `releaseHook`.
    void* backendHandle = nullptr;
    void* backendGrayHandle = nullptr;
    void (*releaseHook)(Texture2D*) = nullptr;

    bool initWithPixels(int width, int height, std::vector<std::uint32_t> rgba);
    bool initWithFile(const std::string& fullPath);
    bool initWithDecoded(const std::string& fullPath, PictureDecoder::Picture picture);
    // Reads the picture again from its file (the pixels may have changed on disk); device
    // textures are dropped so that backends make them anew. False (keeping the old pixels) when
    // the file cannot be read.
    bool reloadFromFile();

private:
    Texture2D() = default;
    bool init(const std::string& fullPath) { return initWithFile(fullPath); }
    bool init(const std::string& fullPath, PictureDecoder::Picture picture) { return initWithDecoded(fullPath, std::move(picture)); }
    bool init(int width, int height, std::vector<std::uint32_t> rgba) { return initWithPixels(width, height, std::move(rgba)); }
    void releaseDeviceTextures();
    void forgetPixels();
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);

    static inline int s_rendererLargestSide = 0;

    int m_width = 0;
    int m_height = 0;
    bool m_pixelsFromFile = false;  // the file at m_path gives these pixels back
    bool m_pixelsKept = false;
    bool m_drawnSinceWatch = false;
    mutable std::shared_ptr<PictureDecoder::Job> m_decoding;
    bool m_decodeSpared = false;
    mutable std::vector<std::uint32_t> m_pixels;
    std::vector<std::uint32_t> m_grayPixels;
    std::string m_path;
    mutable std::unordered_map<std::uint64_t, TexelBox> m_visibleTexels;
};

} // namespace engine
