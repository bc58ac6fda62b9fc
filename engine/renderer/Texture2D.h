#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// A picture in memory: RGBA8888 pixels, straight alpha, rows top to bottom. Backends make their
// own device texture from the pixels on first use and keep it in `backendHandle`; the grayscale
// copy for the gray shader is made on first use too.
class Texture2D : public Ref {
public:
    static Texture2D* createWithFile(const std::string& fullPath);  // null + log when unreadable
    static Texture2D* createWithPixels(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    const std::vector<std::uint32_t>& getPixels() const { return m_pixels; }
    const std::vector<std::uint32_t>& getGrayPixels();
    const std::string& getPath() const { return m_path; }

    // Owned by whichever backend made it; released through `releaseHook`.
    void* backendHandle = nullptr;
    void* backendGrayHandle = nullptr;
    void (*releaseHook)(Texture2D*) = nullptr;

    bool initWithPixels(int width, int height, std::vector<std::uint32_t> rgba);
    bool initWithFile(const std::string& fullPath);

private:
    Texture2D() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    std::vector<std::uint32_t> m_grayPixels;
    std::string m_path;
};

} // namespace engine
