// Pictures read from files: a header that claims more pixels than may be decoded is refused
// before anything is decoded, whatever the rest of the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"
#include "support/TestFolder.h"

namespace {

using engine::Texture2D;

void putBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t crc32Of(const std::string& bytes)
{
    // The CRC-32 that PNG uses, worked bit by bit from the lowest bit up: it starts from all ones
    // and is inverted at the end.
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // constant is mixed in just for set bits.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putChunk(std::string& png, const std::string& type, const std::string& data)
{
    // The length counts the data alone, while the checksum covers type and data but not the
    // length.
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    putBigEndian(png, crc32Of(typed));
}

// A well-formed PNG header claiming width x height, followed by `idatBytes` of image data that
// would take the decoder to width x height pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height, std::size_t idatBytes)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    // The explicit length of 5 is needed because a plain literal would stop at its first zero
    // byte.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    putChunk(png, "IHDR", header);
    // Zeros are no valid compressed stream, so decoding fails even where the claimed size is
    // allowed.
    putChunk(png, "IDAT", std::string(idatBytes, '\0'));
    putChunk(png, "IEND", "");
    return png;
}

std::string writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

class Texture2DTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override
    {
        // The limit is static and outlives a test, so it is reset here; 0 lifts it.
        Texture2D::setRendererLargestSide(0);
        std::filesystem::remove_all(m_folder);
    }

    // A real picture of width x height opaque red pixels.
    std::string writeRealPicture(const std::string& name, int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        const std::string path = (m_folder / name).string();
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return path;
    }

    std::filesystem::path m_folder = testFolder("texture");
};

struct Claim {
    const char* what;
    std::uint32_t width;
    std::uint32_t height;
    bool refusedForItsSize;
};

class PictureClaims : public Texture2DTest, public ::testing::WithParamInterface<Claim> {};

// The null texture alone proves little, since damaged data gives it too. The size message in the
// log must appear exactly when the size is the reason.
TEST_P(PictureClaims, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding)
{
    const Claim& claim = GetParam();
    const std::string path = writeFile(m_folder / "claim.png", pngClaiming(claim.width, claim.height, 100 * 1024));
    engine::LogCapture log;
    engine::RefPtr<Texture2D> texture(Texture2D::createWithFile(path));
    EXPECT_EQ(texture.get(), nullptr) << claim.what;
    const std::string size = std::to_string(claim.width) + "x" + std::to_string(claim.height);
    EXPECT_EQ(log.contains("'" + path + "' claims " + size + " pixels"), claim.refusedForItsSize) << claim.what << ": " << log.text();
}

// The limit is inclusive: kLargestSide passes the size check and kLargestSide + 1 does not, on
// either axis. The last claim would turn into -1 in a signed 32-bit int, so it has to be compared
// before any such narrowing.
INSTANTIATE_TEST_SUITE_P(
    Claims, PictureClaims,
    ::testing::Values(Claim{"sixty thousand on each side", 60000, 60000, true},
                      Claim{"one column too wide", Texture2D::kLargestSide + 1, 1, true},
                      Claim{"one row too high", 1, Texture2D::kLargestSide + 1, true},
                      Claim{"the largest side itself (its data is damaged)", Texture2D::kLargestSide, 1, false},
                      Claim{"the largest 32-bit side", 0xffffffffu, 0xffffffffu, true}));

// The same file is refused under a limit of 64 and read once the limit is lifted, which shows that
// the limit was the cause. Its height of 60 would fit; the width of 100 alone is enough to refuse
// it.
TEST_F(Texture2DTest, TheRendererLimitLowersTheLargestSide)
{
    const std::string path = writeRealPicture("hundred.png", 100, 60);
    Texture2D::setRendererLargestSide(64);
    EXPECT_EQ(Texture2D::largestSide(), 64);
    {
        engine::LogCapture log;
        engine::RefPtr<Texture2D> refused(Texture2D::createWithFile(path));
        EXPECT_EQ(refused.get(), nullptr);
        EXPECT_TRUE(log.contains("'" + path + "' claims 100x60 pixels, more than the largest allowed (64x64)")) << log.text();
    }
    Texture2D::setRendererLargestSide(0);
    engine::RefPtr<Texture2D> read(Texture2D::createWithFile(path));
    ASSERT_NE(read.get(), nullptr);
    EXPECT_EQ(read->getPixelsWide(), 100);
    EXPECT_EQ(read->getPixelsHigh(), 60);
    Texture2D::setRendererLargestSide(1 << 20);
    EXPECT_EQ(Texture2D::largestSide(), Texture2D::kLargestSide) << "a renderer never raises the limit";
}

TEST_F(Texture2DTest, AFileThatIsNoPngIsRefusedWithItsName)
{
    // An empty file, the signature of another format, and a PNG cut after 20 bytes: 8 of
    // signature, 4 of length, 4 of type and 4 of width, so the height is missing. All three must
    // give the same message.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), pngClaiming(4, 4, 8).substr(0, 20)}) {
        const std::string path = writeFile(m_folder / "not.png", bytes);
        engine::LogCapture log;
        engine::RefPtr<Texture2D> texture(Texture2D::createWithFile(path));
        EXPECT_EQ(texture.get(), nullptr);
        EXPECT_TRUE(log.contains("'" + path + "': it is not a PNG file")) << log.text();
    }
}

} // namespace
