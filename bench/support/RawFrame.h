#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/renderer/Renderer.h"
#include "engine/renderer/ViewState.h"

// One recorded frame drawn again as a programmer would by hand with SDL alone: every call and
// its arguments worked out beforehand, one device texture per picture in the surfaces' own
// layout, opaque pictures copied without blending. What is left per frame is SDL's own work, the
// floor under what the engine can cost on the same renderer.
class RawFrame {
public:
    RawFrame(const std::vector<engine::QuadCommand>& quads, const engine::Size& designSize, SDL_Renderer* renderer,
             const engine::Color4F& clearColor);
    ~RawFrame();
    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;

    void draw();
    std::size_t callCount() const { return m_calls.size(); }

private:
    struct Call {
        engine::QuadCall kind;
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Color color;
        SDL_Rect source;
        SDL_FRect destination;
        double angle;
        SDL_RendererFlip flip;
        SDL_Vertex vertices[4];
    };

    SDL_Texture* textureFor(engine::Texture2D* picture, bool gray, bool& opaque);
    Call plan(const engine::QuadCommand& quad, const engine::QuadPlan& where);

    SDL_Renderer* m_renderer;
    SDL_Color m_clear;
    struct Picture {
        SDL_Texture* texture;
        bool opaque;
    };
    std::unordered_map<const void*, Picture> m_pictures;  // by texture, the gray copies apart
    std::vector<Call> m_calls;
};
