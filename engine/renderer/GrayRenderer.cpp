/*
 * Sets the gray flag on a copy, leaving the caller's command unchanged.
 */
#include "engine/renderer/GrayRenderer.h"

namespace engine {

void GrayRenderer::drawQuad(const QuadCommand& quad)
{
    QuadCommand gray = quad;
    gray.gray = true;
    m_target.drawQuad(gray);
}

} // namespace engine
