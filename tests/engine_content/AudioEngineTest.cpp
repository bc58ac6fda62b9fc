/*
 * Tests the audio engine with backends that need no sound card: a silent one that records its
 * calls, and the SDL_mixer one on SDL's dummy driver. The engine looks a name up on the search
 * paths, logs a missing file and passes only files it found to the backend, so the recorded calls
 * show what got through. The fixture writes small sound files, starts the engine with the silent
 * backend and ends it again. Some tests start the engine anew with a backend of their own, and the
 * fixture's ending then covers that one.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A tenth of a second of 8-bit mono silence at 8 kHz: the smallest file every mixer decodes.
std::string silentWav()
{
    // 800 samples at 8000 a second are 0.1 s, and at one byte each they are also the size of the
    // data in bytes.
    const std::uint32_t samples = 800;
    std::string wav;
    // WAV numbers are stored with the lowest byte first: 8000, or 0x1F40, goes out as 40 1F 00 00.
    // Shifting does this alike on every machine.
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&](std::uint16_t v) { wav.push_back(static_cast<char>(v & 0xFF)); wav.push_back(static_cast<char>(v >> 8)); };
    wav += "RIFF";
    // Counts everything after this field: 4 bytes for "WAVE", 8 + 16 for the format chunk and 8
    // for the head of the data chunk make 36, and the samples come on top.
    put32(36 + samples);
    wav += "WAVEfmt ";
    // The length of the format chunk, which is the six fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(16);
    put16(1);     // PCM
    put16(1);     // mono
    put32(8000);  // samples per second
    put32(8000);  // bytes per second
    put16(1);     // block align
    put16(8);     // bits per sample
    wav += "data";
    put32(samples);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80; zeros would be the
    // lowest level.
    wav.append(samples, static_cast<char>(0x80));
    return wav;
}

// A folder of sound assets on the search paths for the length of one test.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("zorvanel-audio-" + std::to_string(::getpid()));
        fs::create_directories(m_folder / "Music");
        fs::create_directories(m_folder / "Sound");
        write("Music/menu_scene.wav", silentWav());
        write("Sound/btn_touch.wav", silentWav());
        // Starts like a sound file and is found like one, but holds nothing to decode, so it fails
        // only in a backend that really reads it.
        write("Sound/damaged.wav", "RIFF this is not a sound");
        m_previousPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({m_folder.string() + "/"});
        auto silent = std::make_unique<SilentAudioBackend>();
        // Taken before the backend is moved into the engine, which owns it from then on. The
        // pointer is good only as long as the engine keeps this backend.
        m_silent = silent.get();
        m_audio = AudioEngine::start(std::move(silent));
    }

    void TearDown() override
    {
        // The engine goes first, so that no backend still has a sound file open when the folder is
        // deleted.
        AudioEngine::end();
        FileUtils::getInstance()->setSearchPaths(m_previousPaths);
        fs::remove_all(m_folder);
    }

    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }

    // Joined with a plain "/", as the search path is set, because the recorded paths are compared
    // as text.
    std::string full(const std::string& name) const { return m_folder.string() + "/" + name; }

    static std::size_t occurrences(const std::string& text, const std::string& piece)
    {
        std::size_t count = 0;
        // Goes on one character after each hit, so overlapping hits would count too.
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
            ++count;
        }
        return count;
    }

    fs::path m_folder;
    std::vector<std::string> m_previousPaths;
    SilentAudioBackend* m_silent = nullptr;
    AudioEngine* m_audio = nullptr;
};

using Call = SilentAudioBackend::Call;

TEST_F(AudioEngineTest, TheSilentBackendRecordsEveryCallWithTheFoundFile)
{
    m_audio->preloadBackgroundMusic("Music/menu_scene.wav");
    m_audio->preloadEffect("Sound/btn_touch.wav");
    m_audio->playBackgroundMusic("Music/menu_scene.wav");
    // Paused music counts as not playing, and resuming makes it play again without a new playMusic
    // call.
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    m_audio->pauseBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    m_audio->resumeBackgroundMusic();
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    // Effects are numbered from 1 in the order they are played, even when the file is the same; 0
    // is left to mean that nothing played.
    EXPECT_EQ(m_audio->playEffect("Sound/btn_touch.wav"), 1u);
    EXPECT_EQ(m_audio->playEffect("Sound/btn_touch.wav"), 2u);
    m_audio->stopAllEffects();
    m_audio->stopBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    m_audio->playBackgroundMusic("Music/menu_scene.wav", false);

    const std::string music = full("Music/menu_scene.wav");
    const std::string effect = full("Sound/btn_touch.wav");
    // Music loops unless told otherwise: the first playMusic carries true, the last one the false
    // it was given. Asking whether music is playing leaves no entry.
    EXPECT_EQ(m_silent->calls(), (std::vector<Call>{{"preloadMusic", music},
                                                   {"preloadEffect", effect},
                                                   {"playMusic", music, true},
                                                   {"pauseMusic", ""},
                                                   {"resumeMusic", ""},
                                                   {"playEffect", effect},
                                                   {"playEffect", effect},
                                                   {"stopAllEffects", ""},
                                                   {"stopMusic", ""},
                                                   {"playMusic", music, false}}));
}

TEST_F(AudioEngineTest, VolumesStayWithinSilentAndFullAndOnlyChangesReachTheBackend)
{
    EXPECT_FLOAT_EQ(m_audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(m_audio->getEffectsVolume(), 1.0f);
    const struct {
        float asked;
        // Of the five requests only 0.4, 0 and 1 change the volume, which makes three pairs of
        // calls. The repeated 0.4 and the final 1.0, already reached by holding 1.7 down to full,
        // pass nothing on.
        float kept;
    } cases[] = {{0.4f, 0.4f}, {0.4f, 0.4f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
    std::vector<Call> expected;
    float last = 1.0f;
    for (const auto& c : cases) {
        m_audio->setBackgroundMusicVolume(c.asked);
        m_audio->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(m_audio->getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(m_audio->getEffectsVolume(), c.kept) << c.asked;
        // Exact comparison is fine here, since both sides come from the same constants in the
        // table and nothing is calculated.
        if (c.kept != last) {
            expected.push_back({"setMusicVolume", "", false, c.kept});
            expected.push_back({"setEffectsVolume", "", false, c.kept});
        }
        last = c.kept;
    }
    EXPECT_EQ(m_silent->calls(), expected);
    EXPECT_FLOAT_EQ(m_silent->getMusicVolume(), 1.0f);
}

TEST_F(AudioEngineTest, AMissingSoundIsLoggedOncePerPathAndPlaysNothing)
{
    LogCapture capture;
    EXPECT_EQ(m_audio->playEffect("Sound/none.mp3"), 0u);
    EXPECT_EQ(m_audio->playEffect("Sound/none.mp3"), 0u);
    m_audio->preloadEffect("Sound/none.mp3");
    m_audio->playBackgroundMusic("Music/none.mp3");
    m_audio->playBackgroundMusic("Music/none.mp3");

    // Three requests for the effect, two plays and a preload, share one log line. The quotes in
    // the search text tie the match to the whole name.
    EXPECT_EQ(occurrences(capture.text(), "'Sound/none.mp3'"), 1u) << capture.text();
    EXPECT_EQ(occurrences(capture.text(), "'Music/none.mp3'"), 1u) << capture.text();
    EXPECT_TRUE(capture.contains("missing sound file"));
    // The calls are checked by kind, so a missing file must not reach the backend even as a
    // preload.
    for (const Call& call : m_silent->calls()) {
        EXPECT_NE(call.what, "playEffect");
        EXPECT_NE(call.what, "playMusic");
        EXPECT_NE(call.what, "preloadEffect");
    }
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(m_audio->playEffect("Sound/btn_touch.wav"), 1u);  // ids count only what played
}

// Tells when the engine lets its backend (and with it every loaded sound) go.
class WatchedBackend : public SilentAudioBackend {
public:
    // Keeps a reference to the caller's flag, so the flag has to outlive the backend.
    explicit WatchedBackend(bool& gone) : m_gone(gone) {}
    ~WatchedBackend() override { m_gone = true; }

private:
    bool& m_gone;
};

TEST_F(AudioEngineTest, EndFreesTheBackendAndTheNextStartBeginsAfresh)
{
    bool gone = false;
    AudioEngine* audio = AudioEngine::start(std::make_unique<WatchedBackend>(gone));
    // The new backend starts its numbering at 1, and the same holds after end and another start
    // below: no count is carried over.
    EXPECT_EQ(audio->playEffect("Sound/btn_touch.wav"), 1u);
    EXPECT_FALSE(gone);
    AudioEngine::end();
    EXPECT_TRUE(gone);
    AudioEngine* fresh = AudioEngine::start(std::make_unique<SilentAudioBackend>());
    EXPECT_EQ(fresh->playEffect("Sound/btn_touch.wav"), 1u);
}

// SDL's dummy driver mixes into nothing but decodes and plays for real, so the SDL_mixer
// backend runs on machines without a sound card.
TEST_F(AudioEngineTest, TheMixerBackendPlaysDecodableFilesAndReportsDamagedOnesOnce)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver is chosen through the environment, which SDL reads when it opens the audio
    // device, so the variable must be set before this line.
    std::unique_ptr<SdlMixerBackend> mixer = SdlMixerBackend::open();
    ASSERT_NE(mixer, nullptr);
    // The engine now runs on the mixer, so m_silent must not be used in the rest of this test.
    m_audio = AudioEngine::start(std::move(mixer));

    m_audio->playBackgroundMusic("Music/menu_scene.wav");
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    m_audio->pauseBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    m_audio->stopBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(m_audio->playEffect("Sound/btn_touch.wav"), 1u);

    // Starts after the good files have played, so the single "cannot decode" line can only be
    // about the damaged one.
    LogCapture capture;
    EXPECT_EQ(m_audio->playEffect("Sound/damaged.wav"), 0u);
    // The second try fails like the first and returns 0, but adds no line to the log.
    EXPECT_EQ(m_audio->playEffect("Sound/damaged.wav"), 0u);
    EXPECT_EQ(occurrences(capture.text(), "cannot decode"), 1u) << capture.text();
    m_audio->stopAllEffects();

    m_audio->setBackgroundMusicVolume(0.5f);
    m_audio->setEffectsVolume(0.25f);
    // A volume of -1 asks without setting. The engine's range of 0 to 1 is spread over 0 to
    // MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64 and 0.25 becomes 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 4) << "every channel";
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace

namespace {

// A headless game runs for as long as it is played: a backend that does not record keeps nothing,
// and still answers what is playing.
TEST(SilentAudioBackendTest, NotRecordingKeepsNoCallsAndStillTracksTheMusic)
{
    // The argument turns recording off. The backend is called directly here, without the engine's
    // search for files, so the names below need not exist.
    engine::SilentAudioBackend backend(false);
    // Many calls, as in a long game; a backend that recorded would keep an entry for each of them.
    for (int i = 0; i < 1000; ++i) {
        backend.playEffect("Sound/btn_touch.mp3");
    }
    backend.playMusic("Music/map.mp3", true);
    EXPECT_TRUE(backend.calls().empty());
    // Whether music plays is held apart from the list of calls, so it is known although the list
    // is empty, and it follows the pause below.
    EXPECT_TRUE(backend.isMusicPlaying());
    backend.pauseMusic();
    EXPECT_FALSE(backend.isMusicPlaying());
}

} // namespace
