#pragma once

#include <string>

namespace engine {

// Which of SDL's renderers draws a window. Auto takes the window's accelerated renderer unless it
// is OpenGL drawn by a software rasterizer (Mesa's llvmpipe or softpipe, as on a machine without a
// working GPU driver): there SDL's software renderer draws the same frames several times faster.
enum class WindowRendererKind { Auto, Software, OpenGL };

class WindowRendererChoice {
public:
    // The settings keep the kind the player chose under this key, as a number in the order of
    // WindowRendererKind.
    static constexpr const char* kSettingsKey = "window_renderer";
    // The stored kind; auto when none or one this build does not know is stored.
    static WindowRendererKind stored();
    // Kept with the settings' next flush.
    static void store(WindowRendererKind kind);
    // "auto", "software", "opengl"; false for any other name.
    static bool kindByName(const std::string& name, WindowRendererKind& kind);
    static const char* nameOf(WindowRendererKind kind);
    // Whether a window asked to be drawn by `asked` takes SDL's software renderer, once SDL's
    // accelerated renderer is made and names its OpenGL as `openGlRenderer` (the GL_RENDERER
    // string; empty when that renderer is not OpenGL).
    static bool takesSoftware(WindowRendererKind asked, const std::string& openGlRenderer);
    // Whether an OpenGL of that name draws on the processor.
    static bool isSoftwareRasterizer(const std::string& openGlRenderer);
    // Whether the folder of the kernel's graphics devices (/dev/dri on Linux) holds one. Without
    // one an OpenGL can only draw on the processor, which is known without loading it: OpenGL's
    // libraries, once loaded to be asked, stay resident (some 50 MB under Mesa) for nothing.
    static bool hasGraphicsDevice(const std::string& deviceFolder);
};

} // namespace engine
