/*
 * Turns a renderer choice into a decision, using a number kept in UserDefault and what the machine
 * reports about its graphics. One table translates between names and kinds in both directions,
 * while the settings hold the enum's number and never the name. The functions keep no state of
 * their own, so a caller passes in the kind, the OpenGL name or the device folder.
 */
#include "engine/renderer/WindowRendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/UserDefault.h"

namespace engine {

namespace {

struct KindName {
    WindowRendererKind kind;
    const char* name;
};

constexpr std::array<KindName, 3> kKindNames{{
    {WindowRendererKind::Auto, "auto"},
    {WindowRendererKind::Software, "software"},
    {WindowRendererKind::OpenGL, "opengl"},
}};

// Mesa's processor rasterizers, as their GL_RENDERER strings name them ("llvmpipe (LLVM 15.0.6,
// 256 bits)", "softpipe", "Software Rasterizer" of the old swrast).
constexpr std::array<const char*, 4> kSoftwareRasterizers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};

std::string lowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool WindowRendererChoice::kindByName(const std::string& name, WindowRendererKind& kind)
{
    // The match is exact, case included; on a miss `kind` keeps the caller's value.
    for (const KindName& known : kKindNames) {
        if (name == known.name) {
            kind = known.kind;
            return true;
        }
    }
    return false;
}

const char* WindowRendererChoice::nameOf(WindowRendererKind kind)
{
    for (const KindName& known : kKindNames) {
        if (known.kind == kind) return known.name;
    }
    return "auto";
}

bool WindowRendererChoice::takesSoftware(WindowRendererKind asked, const std::string& openGlRenderer)
{
    switch (asked) {
    case WindowRendererKind::Software: return true;
    case WindowRendererKind::OpenGL: return false;
    case WindowRendererKind::Auto: break;
    }
    return isSoftwareRasterizer(openGlRenderer);
}

bool WindowRendererChoice::isSoftwareRasterizer(const std::string& openGlRenderer)
{
    // The table is in lower case, so "Software Rasterizer" matches only after lowering. An empty
    // name matches nothing, which leaves Auto on the accelerated renderer.
    const std::string name = lowered(openGlRenderer);
    return std::any_of(kSoftwareRasterizers.begin(), kSoftwareRasterizers.end(),
                       [&](const char* rasterizer) { return name.find(rasterizer) != std::string::npos; });
}

bool WindowRendererChoice::hasGraphicsDevice(const std::string& deviceFolder)
{
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty range instead of
    // throwing, and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(deviceFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Prefix test: "card0" and "renderD128" count, "by-path" does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

WindowRendererKind WindowRendererChoice::stored()
{
    // Must name the last enumerator: with 0 to 2 valid, a stored 3 or -1 becomes Auto.
    const int last = static_cast<int>(WindowRendererKind::OpenGL);
    const int kept = UserDefault::getInstance()->getIntegerForKey(kSettingsKey, static_cast<int>(WindowRendererKind::Auto));
    return kept >= 0 && kept <= last ? static_cast<WindowRendererKind>(kept) : WindowRendererKind::Auto;
}

void WindowRendererChoice::store(WindowRendererKind kind)
{
    UserDefault::getInstance()->setIntegerForKey(kSettingsKey, static_cast<int>(kind));
}

} // namespace engine
