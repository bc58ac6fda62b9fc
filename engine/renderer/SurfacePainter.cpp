#include "engine/renderer/SurfacePainter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {

std::uint32_t argbOf(int r, int g, int b, int a)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

int channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xff);
}

// One texel (RGBA) onto one output pixel (ARGB) with the formulas of SDL's software blitters:
// colour modulation first, then straight-alpha blending or adding, so that turned pictures look
// as SDL's own copies do.
template <BlendMode Blend, bool Modulated>
void putTexel(std::uint32_t& dst, std::uint32_t rgba, const Color4B& mod)
{
    int r = channel(rgba, 24), g = channel(rgba, 16), b = channel(rgba, 8), a = channel(rgba, 0);
    if constexpr (Modulated) {
        r = r * mod.r / 255;
        g = g * mod.g / 255;
        b = b * mod.b / 255;
        a = a * mod.a / 255;
    }
    if constexpr (Blend == BlendMode::None) {
        dst = argbOf(r, g, b, a);
        return;
    }
    if (a == 0) return;
    if (Blend == BlendMode::Alpha && a == 255) {
        dst = argbOf(r, g, b, 255);
        return;
    }
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
    const int dr = channel(dst, 16), dg = channel(dst, 8), db = channel(dst, 0), da = channel(dst, 24);
    if constexpr (Blend == BlendMode::Additive) {
        dst = argbOf(std::min(255, r + dr), std::min(255, g + dg), std::min(255, b + db), da);
    } else {
        const int keep = 255 - a;
        dst = argbOf(r + keep * dr / 255, g + keep * dg / 255, b + keep * db / 255, a + keep * da / 255);
    }
}

// Texel coordinates in 16.16 fixed point while walking a row.
constexpr float kFixedOne = 65536.0f;
constexpr int kMaxFixedTexels = 16384;
constexpr float kMaxTexelStep = 1024.0f;  // texels per pixel; beyond it a quad is a speck

struct TexelWalk {
    const std::uint32_t* texels;
    int texWidth;
    int uMin, uMax, vMin, vMax;  // the source rectangle's texels
    std::int32_t u, v, du, dv;   // at the first pixel, and per pixel

    bool insideAt(int step) const { return showsAt(step, TexelBox{uMin, vMin, uMax, vMax}); }
    bool showsAt(int step, const TexelBox& box) const
    {
        const std::int64_t tu = (std::int64_t{u} + std::int64_t{du} * step) >> 16;
        const std::int64_t tv = (std::int64_t{v} + std::int64_t{dv} * step) >> 16;
        return tu >= box.x0 && tu <= box.x1 && tv >= box.y0 && tv <= box.y1;
    }
    // Only called within a row whose two ends were checked: the walk is linear in between.
    std::uint32_t fetch() const { return texels[(v >> 16) * texWidth + (u >> 16)]; }
    std::uint32_t fetchAndStep()
    {
        const std::uint32_t texel = fetch();
        u += du;
        v += dv;
        return texel;
    }
};

template <BlendMode Blend, bool Modulated>
void putRow(std::uint32_t* pixel, std::uint32_t* end, TexelWalk walk, Color4B mod)
{
    for (; pixel != end; ++pixel) {
        putTexel<Blend, Modulated>(*pixel, walk.fetchAndStep(), mod);
    }
}

// (x * a + y * (255 - a)) / 255, rounded, on two 8-bit channels 16 bits apart at once.
std::uint32_t mixPair(std::uint32_t x, std::uint32_t y, std::uint32_t a)
{
    std::uint32_t t = x * a + y * (255 - a) + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

void mixTexel(std::uint32_t& dst, std::uint32_t rgba)
{
    const std::uint32_t a = rgba & 0xffu;
    const std::uint32_t argb = (rgba >> 8) | 0xff000000u;  // alpha mixed as 255 over the output's
    dst = mixPair(argb & 0x00ff00ffu, dst & 0x00ff00ffu, a) |
          (mixPair((argb >> 8) & 0x00ff00ffu, (dst >> 8) & 0x00ff00ffu, a) << 8);
}

#if defined(__SSE2__)
// The same mix on four pixels, each channel widened to 16 bits.
void mixFourTexels(std::uint32_t* dst, const std::uint32_t rgba[4])
{
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba));
    const __m128i argb = _mm_or_si128(_mm_srli_epi32(texels, 8), _mm_set1_epi32(static_cast<int>(0xff000000u)));
    __m128i alpha = _mm_and_si128(texels, _mm_set1_epi32(0xff));
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const auto mix = [&](__m128i src, __m128i back, __m128i a) {
        __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(back, _mm_sub_epi16(full, a))), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i low = mix(_mm_unpacklo_epi8(argb, zero), _mm_unpacklo_epi8(out, zero), _mm_unpacklo_epi32(alpha, alpha));
    const __m128i high = mix(_mm_unpackhi_epi8(argb, zero), _mm_unpackhi_epi8(out, zero), _mm_unpackhi_epi32(alpha, alpha));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
}
#endif

// The common case, a picture in its own colours blended over the output, without a branch per
// pixel: the edges of bone pictures mix transparent, soft and opaque texels unpredictably.
template <>
void putRow<BlendMode::Alpha, false>(std::uint32_t* pixel, std::uint32_t* end, TexelWalk walk, Color4B)
{
#if defined(__SSE2__)
    for (; end - pixel >= 4; pixel += 4) {
        const std::uint32_t texels[4] = {walk.fetchAndStep(), walk.fetchAndStep(), walk.fetchAndStep(),
                                         walk.fetchAndStep()};
        // Bone pictures are mostly clear margins and solid middles: those need no mixing.
        const std::uint32_t anyAlpha = (texels[0] | texels[1] | texels[2] | texels[3]) & 0xffu;
        const std::uint32_t allAlpha = texels[0] & texels[1] & texels[2] & texels[3] & 0xffu;
        if (anyAlpha == 0) continue;
        if (allAlpha == 0xffu) {
            for (int i = 0; i < 4; ++i) pixel[i] = (texels[i] >> 8) | 0xff000000u;
            continue;
        }
        mixFourTexels(pixel, texels);
    }
#endif
    for (; pixel != end; ++pixel) {
        mixTexel(*pixel, walk.fetchAndStep());
    }
}

#if defined(__SSE2__)
// x / 255 rounded down in every 16-bit lane, exact for every product of two channels.
__m128i divideLanesBy255(__m128i x)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// putTexel<Alpha, true> on two pixels, each channel widened to 16 bits: the modulated texel t
// (ARGB), its alpha a, then t * a / 255 + d * (255 - a) / 255 on every channel but alpha, which
// becomes a + da * (255 - a) / 255. A clear texel gives the output back and an opaque one
// itself, as the single-pixel formulas do.
__m128i blendModulatedPair(__m128i texels, __m128i out, __m128i mod)
{
    const __m128i t = divideLanesBy255(_mm_mullo_epi16(texels, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i shown = _mm_or_si128(_mm_andnot_si128(alphaLanes, divideLanesBy255(_mm_mullo_epi16(t, a))),
                                       _mm_and_si128(alphaLanes, a));
    const __m128i kept = divideLanesBy255(_mm_mullo_epi16(out, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return _mm_add_epi16(shown, kept);
}
#endif

// Faded or tinted pictures blended over the output (the emblem on the doors, lights fading in):
// the same formulas as putTexel, four pixels at a time.
template <>
void putRow<BlendMode::Alpha, true>(std::uint32_t* pixel, std::uint32_t* end, TexelWalk walk, Color4B mod)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i modLanes = _mm_setr_epi16(mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a);
    for (; end - pixel >= 4; pixel += 4) {
        std::uint32_t argb[4];
        for (std::uint32_t& texel : argb) {
            const std::uint32_t rgba = walk.fetchAndStep();
            texel = (rgba >> 8) | (rgba << 24);
        }
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(argb));
        const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        const __m128i low = blendModulatedPair(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(out, zero), modLanes);
        const __m128i high = blendModulatedPair(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(out, zero), modLanes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
    }
#endif
    for (; pixel != end; ++pixel) {
        putTexel<BlendMode::Alpha, true>(*pixel, walk.fetchAndStep(), mod);
    }
}

template <BlendMode Blend>
void putRow(std::uint32_t* pixel, std::uint32_t* end, const TexelWalk& walk, const Color4B& mod)
{
    if (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255) {
        putRow<Blend, false>(pixel, end, walk, mod);
    } else {
        putRow<Blend, true>(pixel, end, walk, mod);
    }
}

void putRow(std::uint32_t* pixel, std::uint32_t* end, const TexelWalk& walk, const Color4B& mod, BlendMode blend)
{
    switch (blend) {
    case BlendMode::Alpha: putRow<BlendMode::Alpha>(pixel, end, walk, mod); break;
    case BlendMode::Additive: putRow<BlendMode::Additive>(pixel, end, walk, mod); break;
    case BlendMode::None: putRow<BlendMode::None>(pixel, end, walk, mod); break;
    }
}

// x / 255 rounded down, exact for every product of two channels (x <= 255 * 255).
std::uint32_t divideBy255(std::uint32_t x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's blended fill: every channel, alpha too, becomes d * (255 - a) / 255 + c * a / 255, each
// quotient rounded down, so a fill is one constant `premultiplied` added to the output scaled by
// `keep`.
struct FillBlend {
    std::uint32_t keep;           // 255 - a
    std::uint32_t premultiplied;  // ARGB of the colour times its alpha, alpha itself on top

    explicit FillBlend(const Color4B& c)
        : keep(255u - c.a)
        , premultiplied(argbOf(static_cast<int>(c.r * c.a / 255), static_cast<int>(c.g * c.a / 255),
                               static_cast<int>(c.b * c.a / 255), c.a))
    {
    }
    std::uint32_t apply(std::uint32_t dst) const
    {
        std::uint32_t out = premultiplied;
        for (int shift = 0; shift < 32; shift += 8) {
            out += divideBy255(((dst >> shift) & 0xffu) * keep) << shift;
        }
        return out;
    }
};

void blendSpan(std::uint32_t* pixel, std::uint32_t* end, const FillBlend& fill)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(fill.keep));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i added = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(fill.premultiplied)), zero);
    const auto scale = [&](__m128i channels) {
        const __m128i x = _mm_mullo_epi16(channels, keep);
        return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8), added);
    };
    for (; end - pixel >= 4; pixel += 4) {
        const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        const __m128i low = scale(_mm_unpacklo_epi8(out, zero));
        const __m128i high = scale(_mm_unpackhi_epi8(out, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
    }
#endif
    for (; pixel != end; ++pixel) *pixel = fill.apply(*pixel);
}

// SDL's added fill: the colour times its alpha added to red, green and blue, each held at 255;
// the output's alpha stays.
void addSpan(std::uint32_t* pixel, std::uint32_t* end, const Color4B& c)
{
    const std::uint32_t added = FillBlend(c).premultiplied & 0x00ffffffu;
#if defined(__SSE2__)
    const __m128i addedFour = _mm_set1_epi32(static_cast<int>(added));
    for (; end - pixel >= 4; pixel += 4) {
        const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_adds_epu8(out, addedFour));
    }
#endif
    for (; pixel != end; ++pixel) {
        std::uint32_t out = *pixel & 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            out |= std::min(255u, ((*pixel >> shift) & 0xffu) + ((added >> shift) & 0xffu)) << shift;
        }
        *pixel = out;
    }
}

// std::ceil as an int for a value between INT_MIN and INT_MAX. Where the processor has no rounding
// instruction of its own, std::ceil is a library call, and the row loop asks for two a row.
int ceilOf(float x)
{
    const int truncated = static_cast<int>(x);
    return truncated + (static_cast<float>(truncated) < x ? 1 : 0);
}

// Narrows the pixel columns [first, last) of a row to those whose centres give a texel
// coordinate start + step * column inside [low, high).
void narrowSpan(float start, float step, float low, float high, float& first, float& last)
{
    if (step == 0.0f) {
        if (start < low || start >= high) last = first;
        return;
    }
    float enter = (low - start) / step;
    float leave = (high - start) / step;
    if (step < 0.0f) std::swap(enter, leave);
    first = std::max(first, enter);
    last = std::min(last, leave);
}

// Narrows the steps [first, last) of a walk that is at `start` (16.16) and moves `step` per pixel
// to those whose texel (start + step * k) >> 16 lies in [low, high].
void narrowSteps(std::int32_t start, std::int32_t step, int low, int high, int& first, int& last)
{
    const std::int64_t from = std::int64_t{low} << 16;     // the texel coordinate in [from, to)
    const std::int64_t to = (std::int64_t{high} + 1) << 16;
    const std::int64_t at = start;
    if (step == 0) {
        if (at < from || at >= to) last = first;
        return;
    }
    const auto floorDivide = [](std::int64_t a, std::int64_t b) -> std::int64_t {
        // Walks within a picture stay in 32 bits, whose division is several times quicker.
        if (a >= INT32_MIN && a <= INT32_MAX && b >= INT32_MIN && b <= INT32_MAX) {
            const auto a32 = static_cast<std::int32_t>(a), b32 = static_cast<std::int32_t>(b);
            return a32 / b32 - ((a32 % b32 != 0) && ((a32 < 0) != (b32 < 0)));
        }
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    };
    std::int64_t enter = 0, leave = 0;  // steps [enter, leave)
    if (step > 0) {
        enter = -floorDivide(at - from, step);      // ceil((from - at) / step)
        leave = -floorDivide(at - to, step);        // ceil((to - at) / step)
    } else {
        enter = floorDivide(at - to, -step) + 1;    // first k with at + step * k < to
        leave = floorDivide(at - from, -step) + 1;  // past the last k with at + step * k >= from
    }
    first = static_cast<int>(std::max<std::int64_t>(first, enter));
    last = static_cast<int>(std::min<std::int64_t>(last, leave));
}

} // namespace

TexelBox SurfacePainter::sourceTexels(const Texture2D& texture, const Rect& source)
{
    const float sx = source.origin.x, sy = source.origin.y;
    return TexelBox{std::max(0, static_cast<int>(sx)), std::max(0, static_cast<int>(sy)),
                    std::min(texture.getPixelsWide(), static_cast<int>(std::ceil(sx + source.size.width))) - 1,
                    std::min(texture.getPixelsHigh(), static_cast<int>(std::ceil(sy + source.size.height))) - 1};
}

bool SurfacePainter::canPaint(const Texture2D& texture)
{
    return texture.getPixelsWide() <= kMaxFixedTexels && texture.getPixelsHigh() <= kMaxFixedTexels;
}

void SurfacePainter::drawQuad(SDL_Surface* surface, const SDL_Rect& clip, const Texture2D& texture,
                              const std::vector<std::uint32_t>& texels, const Rect& source, const Vec2 p[4],
                              const Color4B& color, BlendMode blend)
{
    const TexelBox whole = sourceTexels(texture, source);
    const TexelBox visible = blend == BlendMode::None ? whole : texture.visibleTexels(whole);
    if (visible.empty()) return;
    drawQuadWithin(surface, clip, texture, texels, source, p, color, blend, visible);
}

void SurfacePainter::drawQuadWithin(SDL_Surface* surface, const SDL_Rect& clip, const Texture2D& texture,
                                    const std::vector<std::uint32_t>& texels, const Rect& source, const Vec2 p[4],
                                    const Color4B& color, BlendMode blend, const TexelBox& visible)
{
    const Vec2 across = p[1] - p[0];  // towards the source's right edge
    const Vec2 up = p[2] - p[0];      // towards the source's top edge
    const float det = across.x * up.y - across.y * up.x;
    if (det == 0.0f || !std::isfinite(det)) return;
    const float sx = source.origin.x, sy = source.origin.y, sw = source.size.width, sh = source.size.height;
    // The point p0 + a * across + b * up shows the texel (sx + sw * a, sy + sh * (1 - b)).
    const auto uAt = [&](float x, float y) { return sx + sw * ((x - p[0].x) * up.y - (y - p[0].y) * up.x) / det; };
    const auto vAt = [&](float x, float y) {
        return sy + sh - sh * (across.x * (y - p[0].y) - across.y * (x - p[0].x)) / det;
    };
    const float dudx = sw * up.y / det;
    const float dvdx = sh * across.y / det;
    if (std::fabs(dudx) > kMaxTexelStep || std::fabs(dvdx) > kMaxTexelStep) return;

    const TexelBox whole = sourceTexels(texture, source);
    if (whole.empty()) return;
    TexelWalk walk{texels.data(), texture.getPixelsWide(), whole.x0, whole.x1, whole.y0, whole.y1, 0, 0,
                   static_cast<std::int32_t>(dudx * kFixedOne), static_cast<std::int32_t>(dvdx * kFixedOne)};
    const TexelBox shown{std::max(whole.x0, visible.x0), std::max(whole.y0, visible.y0), std::min(whole.x1, visible.x1),
                         std::min(whole.y1, visible.y1)};
    if (shown.empty()) return;

    // The source rectangle is read in turned order, which defeats the hardware's prefetching:
    // asking for all of its lines at once lets the misses overlap.
    for (int tv = shown.y0; tv <= shown.y1; ++tv) {
        const std::uint32_t* line = walk.texels + tv * walk.texWidth;
        for (int tu = shown.x0; tu <= shown.x1; tu += 16) __builtin_prefetch(line + tu);
        __builtin_prefetch(line + shown.x1);
    }
    float left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, p[i].x);
        right = std::max(right, p[i].x);
        top = std::min(top, p[i].y);
        bottom = std::max(bottom, p[i].y);
    }
    int firstRow = std::max(clip.y, static_cast<int>(std::floor(top)));
    int endRow = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)));
    // Rows above or below the visible texels' corners on screen show none of them: bone pictures
    // keep clear margins round their shapes. A row more on each side absorbs the rounding.
    float shownTop = bottom, shownBottom = top;
    for (const float u : {static_cast<float>(shown.x0), static_cast<float>(shown.x1 + 1)}) {
        for (const float v : {static_cast<float>(shown.y0), static_cast<float>(shown.y1 + 1)}) {
            const float y = p[0].y + across.y * (u - sx) / sw + up.y * (1.0f - (v - sy) / sh);
            shownTop = std::min(shownTop, y);
            shownBottom = std::max(shownBottom, y);
        }
    }
    firstRow = std::max(firstRow, static_cast<int>(std::floor(std::max(shownTop, top))) - 1);
    endRow = std::min(endRow, static_cast<int>(std::ceil(std::min(shownBottom, bottom))) + 1);
    // The output rows are short pieces far apart: the same for them.
    const int firstColumn = std::max(clip.x, static_cast<int>(std::floor(left)));
    const int lastColumn = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right))) - 1;
    for (int y = firstRow; y < endRow && firstColumn <= lastColumn; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = firstColumn; x <= lastColumn; x += 16) __builtin_prefetch(row + x);
        __builtin_prefetch(row + lastColumn);
    }
    for (int y = firstRow; y < endRow; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const float u0 = uAt(0.5f, centreY), v0 = vAt(0.5f, centreY);
        float first = static_cast<float>(clip.x), last = static_cast<float>(clip.x + clip.w);
        narrowSpan(u0, dudx, sx, sx + sw, first, last);
        narrowSpan(v0, dvdx, sy, sy + sh, first, last);
        // Narrowing keeps first at or right of the clip's left edge and last at or left of its
        // right edge; held inside the clip, neither leaves the range of an int.
        int begin = ceilOf(std::min(first, static_cast<float>(clip.x + clip.w)));
        int end = ceilOf(std::max(last, static_cast<float>(clip.x)));
        if (begin >= end) continue;
        walk.u = static_cast<std::int32_t>((u0 + dudx * static_cast<float>(begin)) * kFixedOne);
        walk.v = static_cast<std::int32_t>((v0 + dvdx * static_cast<float>(begin)) * kFixedOne);
        // Rounding may leave an end pixel a hair outside the source rectangle.
        while (begin < end && !walk.insideAt(0)) {
            ++begin;
            walk.u += walk.du;
            walk.v += walk.dv;
        }
        while (begin < end && !walk.insideAt(end - 1 - begin)) --end;
        // Then only the pixels that show a texel of the visible box, on the same walk; a row
        // whose two ends show it lies in it whole.
        int from = 0, to = end - begin;
        if (!walk.showsAt(from, shown) || !walk.showsAt(to - 1, shown)) {
            narrowSteps(walk.u, walk.du, shown.x0, shown.x1, from, to);
            narrowSteps(walk.v, walk.dv, shown.y0, shown.y1, from, to);
        }
        if (from >= to) continue;
        walk.u += walk.du * from;
        walk.v += walk.dv * from;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        putRow(row + begin + from, row + begin + to, walk, color, blend);
    }
}

void SurfacePainter::fillRect(SDL_Surface* surface, const SDL_Rect& clip, const SDL_Rect& rect, const Color4B& color,
                              BlendMode blend)
{
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect inside, area;
    if (blend == BlendMode::None || !SDL_IntersectRect(&clip, &bounds, &inside) ||
        !SDL_IntersectRect(&inside, &rect, &area)) {
        return;
    }
    const FillBlend fill(color);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        if (blend == BlendMode::Additive) {
            addSpan(row + area.x, row + area.x + area.w, color);
        } else {
            blendSpan(row + area.x, row + area.x + area.w, fill);
        }
    }
}

} // namespace engine
