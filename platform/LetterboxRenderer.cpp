/*
 * Wraps an SDL backend so that the game draws in its own design coordinates while the window may
 * have any shape. Each beginFrame measures the window, rebuilds the letterbox and derives the
 * shift that every later draw call adds to its positions, so drawing belongs between beginFrame
 * and endFrame. A requested capture waits in the path member until endFrame reads the picture
 * back.
 */
#include "LetterboxRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/renderer/SdlRenderer.h"

namespace {

constexpr engine::Color4F kBars{0, 0, 0, 1};

engine::Color4B toBytes(const engine::Color4F& c)
{
    // Clamping comes before the cast because 1.2 * 255 = 306 would wrap to 50 in a byte; 0.5
    // becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

} // namespace

// The initialisers rely on the members' declaration order: the backend is moved in first, then
// asked for its size. Design and output start equal, so the scale is 1 with no bars.
LetterboxRenderer::LetterboxRenderer(std::unique_ptr<engine::SdlRenderer> backend)
    : m_backend(std::move(backend))
    , m_design(m_backend->getOutputSize())
    , m_box(m_design, m_design)
{
}

// Defined here, where SdlRenderer is a complete type; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
LetterboxRenderer::~LetterboxRenderer() = default;

void LetterboxRenderer::setDesignSize(const engine::Size& designSize)
{
    // Only stored: the letterbox, shift and clip follow at the next beginFrame.
    m_design = designSize;
}

engine::Size LetterboxRenderer::getOutputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_backend->getSdlRenderer(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void LetterboxRenderer::beginFrame(const engine::Color4F& clearColor)
{
    // Measured every frame, so a resize takes effect without any event. For a minimised window the
    // letterbox keeps scale 1, which keeps the divisions below defined.
    const engine::Size output = getOutputSize();
    m_box = Letterbox(m_design, output);
    const float scale = m_box.getScale();
    const engine::Rect& picture = m_box.getPicture();
    // The backend maps its design area onto the whole window at the picture's scale; the game's
    // area then starts at the picture's bottom-left corner.
    m_backend->setDesignSize({output.width / scale, output.height / scale});
    // For a 960 x 720 design in 1920 x 1080 the scale is 1.5, the backend area 1280 x 720 and the
    // shift (240 / 1.5, 0) = (160, 0). The y part is measured from the window's bottom because
    // design y points up.
    m_shift = {picture.getMinX() / scale, (output.height - picture.getMaxY()) / scale};
    m_backend->beginFrame(kBars);
    m_backend->pushClip(engine::Rect(m_shift.x, m_shift.y, m_design.width, m_design.height));
    const engine::Vec2 area[4] = {{0, 0}, {m_design.width, 0}, {0, m_design.height}, {m_design.width, m_design.height}};
    // The whole backend was cleared to the bar colour, so the game's clear colour is painted as a
    // quad over the design area alone.
    fillQuad(area, toBytes(clearColor), engine::BlendMode::None);
}

void LetterboxRenderer::endFrame()
{
    // Balances the pushClip of beginFrame; the game's own clips must already be popped by now.
    m_backend->popClip();
    // The capture has to come before the backend ends the frame, while the finished pixels can
    // still be read.
    if (isCapturePending()) {
        writeCapture();
    }
    m_backend->endFrame();
}

void LetterboxRenderer::drawQuad(const engine::QuadCommand& quad)
{
    engine::QuadCommand moved = quad;
    for (auto& corner : moved.corners) {
        corner = toBackend(corner);
    }
    m_backend->drawQuad(moved);
}

void LetterboxRenderer::fillQuad(const engine::Vec2 corners[4], const engine::Color4B& color, engine::BlendMode blend)
{
    const engine::Vec2 moved[4] = {toBackend(corners[0]), toBackend(corners[1]), toBackend(corners[2]),
                                   toBackend(corners[3])};
    m_backend->fillQuad(moved, color, blend);
}

void LetterboxRenderer::drawLine(const engine::Vec2& from, const engine::Vec2& to, float width,
                                 const engine::Color4B& color, engine::BlendMode blend)
{
    m_backend->drawLine(toBackend(from), toBackend(to), width, color, blend);
}

void LetterboxRenderer::drawTriangles(engine::Texture2D* texture, const engine::ColoredVertex* vertices, int count,
                                      engine::BlendMode blend)
{
    // The caller's vertices are const, so they are moved in a copy; keeping it as a member reuses
    // its memory between calls.
    m_vertexScratch.assign(vertices, vertices + std::max(count, 0));
    for (auto& vertex : m_vertexScratch) {
        vertex.position = toBackend(vertex.position);
    }
    m_backend->drawTriangles(texture, m_vertexScratch.data(), count, blend);
}

void LetterboxRenderer::pushClip(const engine::Rect& worldRect)
{
    const engine::Vec2 origin = toBackend(worldRect.origin);
    // Only the origin moves: the backend's units are the same size as the game's, so sizes and
    // line widths pass unchanged.
    m_backend->pushClip(engine::Rect(origin.x, origin.y, worldRect.size.width, worldRect.size.height));
}

void LetterboxRenderer::popClip()
{
    m_backend->popClip();
}

bool LetterboxRenderer::saveScreenshot(const std::string& path)
{
    return m_backend->saveScreenshot(path);
}

void LetterboxRenderer::captureNextFrame(const std::string& path)
{
    m_capturePath = path;
}

void LetterboxRenderer::writeCapture()
{
    const std::string path = std::move(m_capturePath);
    // Clearing the path ends the request whether or not the save succeeds, so a failed capture is
    // not repeated on every following frame.
    m_capturePath.clear();
    SDL_RenderFlush(m_backend->getSdlRenderer());  // what SDL still holds lands first
    const engine::Rect& picture = m_box.getPicture();
    const SDL_Rect area{static_cast<int>(std::lround(picture.getMinX())), static_cast<int>(std::lround(picture.getMinY())),
                        static_cast<int>(std::lround(picture.size.width)), static_cast<int>(std::lround(picture.size.height))};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The chain stops at the first step that fails, so the error logged below belongs to that
    // step.
    const bool saved = surface != nullptr &&
                       SDL_RenderReadPixels(m_backend->getSdlRenderer(), &area, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                            surface->pitch) == 0 &&
                       IMG_SavePNG(surface, path.c_str()) == 0;
    if (saved) {
        engine::log("Screenshot saved to %s", path.c_str());
    } else {
        engine::log("Screenshot not saved to %s: %s", path.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
}

void LetterboxRenderer::invalidateTextures()
{
    m_backend->invalidateTextures();
}
