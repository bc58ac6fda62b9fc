/*
 * Plays music and effects through SDL_mixer. Opening the device comes first and yields no backend
 * on failure; after that, each sound is decoded on first request and cached by path, so preloading
 * and playing share the same lookup. The backend owns the cached data and frees it on destruction,
 * before the device closes.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// In sample frames: 1024 at 44100 Hz is about 23 ms of sound per buffer.
constexpr int kChunkSize = 1024;
// Caps the effects heard at once; a seventeenth is dropped.
constexpr int kEffectChannels = 16;

// The sound system's own libraries write their complaints straight to stderr, a dozen lines for
// one missing device; while the device opens they go nowhere (unless verbose), and the game says
// in one line what came of it.
class LibraryChatterMuted {
public:
    // Redirects the descriptor itself, so stderr is muted for the whole process, other threads
    // included, until destruction. If any step fails, m_saved stays -1 and nothing is redirected.
    LibraryChatterMuted()
    {
        if (isVerbose()) {
            return;
        }
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_saved = nowhere >= 0 ? ::dup(STDERR_FILENO) : -1;
        if (m_saved >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    ~LibraryChatterMuted()
    {
        if (m_saved >= 0) {
            // Flushed before the restore, so text still buffered goes to /dev/null and not to the
            // real stderr.
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    // A copy would restore and close the same saved descriptor twice.
    LibraryChatterMuted(const LibraryChatterMuted&) = delete;
    LibraryChatterMuted& operator=(const LibraryChatterMuted&) = delete;

private:
    int m_saved = -1;
};

// Whether the device opened; on failure `why` holds SDL's reason.
bool openDevice(std::string& why)
{
    // Lives until the function returns, so the caller's log line about a failure is printed with
    // stderr restored.
    const LibraryChatterMuted muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio system: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        // The reason is copied before the subsystem is shut down, which also undoes the successful
        // init above.
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open()
{
    std::string why;
    if (!openDevice(why)) {
        log("audio: cannot open the audio device (%s); playing silently", why.c_str());
        return nullptr;
    }
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // Mix_Init returns the decoders available. A missing one is not fatal: files that need it fail
    // when loaded.
    if ((Mix_Init(wanted) & wanted) != wanted) {
        log("audio: some sound decoders are missing (%s)", Mix_GetError());
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend()
{
    // Playback halts before the data it reads is freed, and the shutdown then runs in the reverse
    // order of open().
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_effects) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [path, piece] : m_music) {
        Mix_FreeMusic(piece);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::preloadMusic(const std::string& path)
{
    music(path);
}

void SdlMixerBackend::preloadEffect(const std::string& path)
{
    effect(path);
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop)
{
    // Halted before the lookup, so a piece that cannot be decoded leaves silence, not the previous
    // music.
    Mix_HaltMusic();
    if (Mix_Music* piece = music(path)) {
        // -1 repeats without end, 1 plays once.
        if (Mix_PlayMusic(piece, loop ? -1 : 1) != 0) {
            log("audio: cannot play the music '%s' (%s)", path.c_str(), Mix_GetError());
        }
    }
}

void SdlMixerBackend::pauseMusic()
{
    Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic()
{
    Mix_ResumeMusic();
}

void SdlMixerBackend::stopMusic()
{
    Mix_HaltMusic();
}

bool SdlMixerBackend::isMusicPlaying() const
{
    // Mix_PlayingMusic also counts paused music as playing, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool SdlMixerBackend::playEffect(const std::string& path)
{
    Mix_Chunk* chunk = effect(path);
    // -1: every channel is busy; the effect is dropped, as a full mixer should.
    return chunk && Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void SdlMixerBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

namespace {

// Expects 0 to 1 and scales it to the mixer's whole steps up to MIX_MAX_VOLUME (128): 0.5 gives
// 64, 0.3 gives 38.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void SdlMixerBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

// -1: every channel, so effects playing now and those to come alike.
void SdlMixerBackend::setEffectsVolume(float volume)
{
    Mix_Volume(-1, mixerVolume(volume));
}

// The returned pointer belongs to the cache; callers must not free it. A failed load is not
// cached, so the next request tries the file again.
Mix_Music* SdlMixerBackend::music(const std::string& path)
{
    const auto found = m_music.find(path);
    if (found != m_music.end()) {
        return found->second;
    }
    Mix_Music* piece = Mix_LoadMUS(path.c_str());
    if (!piece) {
        reportUndecodable(path);
        return nullptr;
    }
    m_music.emplace(path, piece);
    return piece;
}

Mix_Chunk* SdlMixerBackend::effect(const std::string& path)
{
    const auto found = m_effects.find(path);
    if (found != m_effects.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        reportUndecodable(path);
        return nullptr;
    }
    m_effects.emplace(path, chunk);
    return chunk;
}

void SdlMixerBackend::reportUndecodable(const std::string& path)
{
    // insert reports true for a new path only, so repeated failures log once, whether the path was
    // asked for as music or as an effect.
    if (m_undecodable.insert(path).second) {
        log("audio: cannot decode '%s' (%s); it plays nothing", path.c_str(), Mix_GetError());
    }
}

} // namespace engine
