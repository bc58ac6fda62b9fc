/*
 * Keeps a copy of each textured quad since the last beginFrame, together with its texture.
 */
#include "FrameRecorder.h"

void FrameRecorder::beginFrame(const engine::Color4F&)
{
    m_quads.clear();
    m_kept.clear();
    m_onlyQuads = true;
}

void FrameRecorder::drawQuad(const engine::QuadCommand& quad)
{
    quad.texture->noteDrawn();
    m_quads.push_back(quad);
    m_kept.emplace_back(quad.texture);
}
