// The shipped effects and music as a player hears them: decoded by the game's own mixer (and
// by ffmpeg for the loop), each effect as loud beside the music as its role asks, no peak
// near full scale, and music that loops without a gap and changes on its repeat.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = ZORVANEL_ASSET_DIR;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kPeakLimit = -1.0;  // dBFS

// The recipes the sounds are made from: their names, and the role of each effect.
const nlohmann::json& recipes()
{
    static const nlohmann::json parsed = [] {
        std::ifstream in(fs::path(ZORVANEL_SOURCE_DIR) / "assets" / "sound" / "recipes.json");
        return nlohmann::json::parse(in);
    }();
    return parsed;
}

std::vector<std::string> names(const char* kind)
{
    std::vector<std::string> out;
    for (const auto& [name, recipe] : recipes().at(kind).items()) {
        out.push_back(name);
    }
    if (out.empty()) {
        ADD_FAILURE() << "the recipes list no " << kind;
    }
    return out;
}

fs::path effectFile(const std::string& name) { return kAssets / "Sound" / (name + ".mp3"); }
fs::path musicFile(const std::string& name) { return kAssets / "Music" / (name + ".mp3"); }

// Interleaved 16-bit samples at 44.1 kHz (stereo as the device plays them, but for a mono
// file through ffmpeg); empty when the file does not decode.
using Samples = std::vector<Sint16>;

std::size_t frames(const Samples& s) { return s.size() / kChannels; }

double decibels(double fraction) { return 20.0 * std::log10(std::max(fraction, 1e-9)); }

double peakDecibels(const Samples& s)
{
    int peak = 0;
    for (Sint16 v : s) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return decibels(peak / 32768.0);
}

// The other decoder: ffmpeg's own MP3 decoder (libavcodec), which shares no code with mpg123,
// the library behind SDL_mixer. Samples interleaved as the file has its channels (ffmpeg would
// lower a mono file by 3 dB to spread it on two).
Samples decodedByFfmpeg(const fs::path& file)
{
    const std::string command = "ffmpeg -nostdin -v error -i '" + file.string() + "' -f s16le -ar " +
                                std::to_string(kRate) + " - 2>/dev/null";
    Samples out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<Sint16, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), sizeof(Sint16), buffer.size(), pipe)) > 0) {
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
    }
    pclose(pipe);
    return out;
}

// --- loudness as BS.1770 weighs it ------------------------------------------------------

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double run(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The two K-weighting stages at 44.1 kHz: a +4 dB shelf above 1.7 kHz, then a high-pass at 38 Hz.
std::array<Biquad, 2> kWeighting()
{
    const double a = std::pow(10.0, 3.99984385397 / 40.0);
    double w = 2.0 * std::numbers::pi * 1681.9744509555319 / kRate;
    double alpha = std::sin(w) / (2.0 * 0.7071752369554193);
    const double r = 2.0 * std::sqrt(a) * alpha;
    const Biquad shelf = normalised(a * ((a + 1) + (a - 1) * std::cos(w) + r), -2 * a * ((a - 1) + (a + 1) * std::cos(w)),
                                    a * ((a + 1) + (a - 1) * std::cos(w) - r), (a + 1) - (a - 1) * std::cos(w) + r,
                                    2 * ((a - 1) - (a + 1) * std::cos(w)), (a + 1) - (a - 1) * std::cos(w) - r);
    w = 2.0 * std::numbers::pi * 38.13547087613982 / kRate;
    alpha = std::sin(w) / (2.0 * 0.5003270373253953);
    const Biquad highPass = normalised((1 + std::cos(w)) / 2, -(1 + std::cos(w)), (1 + std::cos(w)) / 2, 1 + alpha,
                                       -2 * std::cos(w), 1 - alpha);
    return {shelf, highPass};
}

// Running sums of the K-weighted power of both channels, one more than there are frames,
// padded with silence to at least one 400 ms block.
std::vector<double> weightedEnergy(const Samples& s)
{
    const std::size_t block = kRate * 4 / 10;
    std::vector<double> energy(std::max(frames(s), block) + 1, 0.0);
    std::array<std::array<Biquad, 2>, kChannels> filters{kWeighting(), kWeighting()};
    for (std::size_t f = 0; f < frames(s); ++f) {
        double power = 0.0;
        for (int c = 0; c < kChannels; ++c) {
            const double y = filters[c][1].run(filters[c][0].run(s[f * kChannels + c] / 32768.0));
            power += y * y;
        }
        energy[f + 1] = energy[f] + power;
    }
    for (std::size_t f = frames(s) + 1; f < energy.size(); ++f) {
        energy[f] = energy[f - 1];
    }
    return energy;
}

std::vector<double> blockPowers(const Samples& s, std::size_t hop)
{
    const std::vector<double> energy = weightedEnergy(s);
    const std::size_t block = kRate * 4 / 10;
    std::vector<double> powers;
    for (std::size_t at = 0; at + block < energy.size(); at += hop) {
        powers.push_back((energy[at + block] - energy[at]) / block);
    }
    return powers;
}

double lufs(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); }

// An effect: its loudest 400 ms.
double momentaryLoudness(const Samples& s)
{
    const std::vector<double> powers = blockPowers(s, kRate / 100);
    return lufs(*std::max_element(powers.begin(), powers.end()));
}

// A piece: the mean power of its blocks, leaving out those 10 LU quieter than the rest.
double integratedLoudness(const Samples& s)
{
    const std::vector<double> powers = blockPowers(s, kRate / 10);
    auto meanAbove = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double p : powers) {
            if (lufs(p) > gate) {
                sum += p;
                ++count;
            }
        }
        return sum / std::max(count, 1);
    };
    return lufs(meanAbove(lufs(meanAbove(-70.0)) - 10.0));
}

// --- the music's shape -------------------------------------------------------------------

double rmsDecibels(const Samples& samples, std::size_t from, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1))) / 32768.0;
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

// The largest step from one frame to the next in a channel, leaving out the rarest
// thousandth: how far the music itself moves between two samples.
int usualLargestStep(const Samples& samples)
{
    std::vector<int> steps;
    for (std::size_t i = kChannels; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - kChannels]));
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    return steps[steps.size() * 999 / 1000];
}

// The level of each quarter second in a low (under 250 Hz), a middle and a high (over 2.5 kHz)
// band, in dB: what changes when an instrument joins, rests or plays louder.
std::array<std::vector<double>, 3> bandLevels(const Samples& s, std::size_t from, std::size_t count)
{
    auto coefficient = [](double hz) { return std::exp(-2.0 * std::numbers::pi * hz / kRate); };
    const double low = coefficient(250.0), high = coefficient(2500.0);
    const std::size_t frame = kRate / 4;
    std::array<std::vector<double>, 3> levels;
    double belowLow = 0.0, belowHigh = 0.0;
    std::array<double, 3> sums{};
    for (std::size_t f = 0; f < count; ++f) {
        const double x = (s[(from + f) * 2] + s[(from + f) * 2 + 1]) / 65536.0;
        belowLow = (1 - low) * x + low * belowLow;
        belowHigh = (1 - high) * x + high * belowHigh;
        const std::array<double, 3> bands{belowLow, belowHigh - belowLow, x - belowHigh};
        for (int b = 0; b < 3; ++b) {
            sums[b] += bands[b] * bands[b];
        }
        if ((f + 1) % frame == 0) {
            for (int b = 0; b < 3; ++b) {
                levels[b].push_back(10.0 * std::log10(sums[b] / frame + 1e-12));
                sums[b] = 0.0;
            }
        }
    }
    return levels;
}

// How far, on average over its quarter seconds and the three bands, the second half of a
// piece sounds from its first; a floor 50 dB under the loudest keeps silences from counting.
double halvesApart(const Samples& s)
{
    const std::size_t half = frames(s) / 2;
    const auto first = bandLevels(s, 0, half), second = bandLevels(s, half, half);
    double apart = 0.0;
    for (int b = 0; b < 3; ++b) {
        const double loudest = std::max(*std::max_element(first[b].begin(), first[b].end()),
                                        *std::max_element(second[b].begin(), second[b].end()));
        double sum = 0.0;
        for (std::size_t i = 0; i < first[b].size(); ++i) {
            sum += std::abs(std::max(first[b][i], loudest - 50.0) - std::max(second[b][i], loudest - 50.0));
        }
        apart += sum / static_cast<double>(first[b].size()) / 3.0;
    }
    return apart;
}

// --- the fixture ---------------------------------------------------------------------------

class ShippedSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(channels, kChannels);
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decoded by SDL_mixer, as the game plays it.
    static Samples decodedByMixer(const fs::path& file)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) {
            return {};
        }
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        Samples samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }

    static double seconds(const Samples& s) { return static_cast<double>(frames(s)) / kRate; }

    static double musicLoudness()
    {
        double sum = 0.0;
        const std::vector<std::string> pieces = names("music");
        for (const std::string& name : pieces) {
            sum += integratedLoudness(decodedByMixer(musicFile(name)));
        }
        return sum / static_cast<double>(pieces.size());
    }
};

TEST_F(ShippedSound, EffectsAreShort)
{
    for (const std::string& name : names("effects")) {
        const double length = seconds(decodedByMixer(effectFile(name)));
        EXPECT_GT(length, 0.03) << name << ": " << Mix_GetError();
        EXPECT_LT(length, 3.5) << name;
    }
}

// A tap on a button sits well under the music, a blow in battle between the two, and the
// outcome of a battle above it: how far from the music each role may sound, in LU.
struct RoleLevel {
    const char* role;
    double lowest;
    double highest;
};
constexpr RoleLevel kRoleLevels[] = {{"interface", -12.0, -8.0}, {"hit", -7.5, -2.5}, {"fanfare", 2.0, 7.0}};

TEST_F(ShippedSound, EachEffectSoundsAsLoudBesideTheMusicAsItsRoleAsks)
{
    const double music = musicLoudness();
    std::map<std::string, int> counted;
    for (const auto& [name, recipe] : recipes().at("effects").items()) {
        const std::string role = recipe.value("role", "");
        const auto level = std::find_if(std::begin(kRoleLevels), std::end(kRoleLevels),
                                        [&](const RoleLevel& r) { return role == r.role; });
        ASSERT_NE(level, std::end(kRoleLevels)) << name << " has no role of interface, hit or fanfare: " << role;
        const Samples samples = decodedByMixer(effectFile(name));
        ASSERT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
        const double offset = momentaryLoudness(samples) - music;
        EXPECT_GE(offset, level->lowest) << name << " (" << role << ") is " << offset << " LU from the music";
        EXPECT_LE(offset, level->highest) << name << " (" << role << ") is " << offset << " LU from the music";
        ++counted[role];
    }
    for (const RoleLevel& level : kRoleLevels) {
        EXPECT_GT(counted[level.role], 0) << "no effect has the role " << level.role;
    }
}

TEST_F(ShippedSound, NoPeakPassesMinusOneDecibel)
{
    std::vector<fs::path> files;
    for (const std::string& name : names("effects")) {
        files.push_back(effectFile(name));
    }
    for (const std::string& name : names("music")) {
        files.push_back(musicFile(name));
    }
    for (const fs::path& file : files) {
        const Samples mixer = decodedByMixer(file), ffmpeg = decodedByFfmpeg(file);
        ASSERT_FALSE(mixer.empty()) << file << ": " << Mix_GetError();
        ASSERT_FALSE(ffmpeg.empty()) << file << " does not decode with ffmpeg (scripts/setup.sh installs it)";
        EXPECT_LE(peakDecibels(mixer), kPeakLimit) << file << " through SDL_mixer";
        EXPECT_LE(peakDecibels(ffmpeg), kPeakLimit) << file << " through ffmpeg";
    }
}

TEST_F(ShippedSound, MusicLastsOneToTwoMinutesAtOneLevel)
{
    std::map<std::string, double> level;
    for (const std::string& name : names("music")) {
        const Samples samples = decodedByMixer(musicFile(name));
        ASSERT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
        EXPECT_GE(seconds(samples), 60.0) << name;
        EXPECT_LE(seconds(samples), 120.0) << name;
        level[name] = rmsDecibels(samples, 0, samples.size());
    }
    const auto [quietest, loudest] = std::minmax_element(
        level.begin(), level.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << loudest->first << " is " << loudest->second << " dB, " << quietest->first << " " << quietest->second;
}

// Played in a loop, the last frame is followed by the first: in both decoders the piece must
// start and end on music (an encoder delay left in reads as 25-50 ms of silence at the start),
// the step between its ends must be one the music makes anyway, and the two decoders must
// give the same samples from the first on.
TEST_F(ShippedSound, MusicLoopsWithoutAGapInTwoDecoders)
{
    const std::size_t edge = kRate / 200 * kChannels;  // 5 ms
    const std::size_t around = kRate / 10 * kChannels;  // 100 ms
    for (const std::string& name : names("music")) {
        const Samples mixer = decodedByMixer(musicFile(name)), ffmpeg = decodedByFfmpeg(musicFile(name));
        ASSERT_GT(mixer.size(), around * 2) << name << ": " << Mix_GetError();
        ASSERT_GT(ffmpeg.size(), around * 2) << name << " does not decode with ffmpeg (scripts/setup.sh installs it)";
        EXPECT_EQ(frames(mixer), frames(ffmpeg)) << name << ": the decoders disagree on the length";
        for (const auto& [decoder, samples] : {std::pair{"SDL_mixer", &mixer}, std::pair{"ffmpeg", &ffmpeg}}) {
            const Samples& s = *samples;
            const double whole = rmsDecibels(s, 0, s.size());
            EXPECT_GT(rmsDecibels(s, 0, edge), rmsDecibels(s, 0, around) - 20.0) << name << " starts with a gap in " << decoder;
            EXPECT_GT(rmsDecibels(s, s.size() - edge, edge), rmsDecibels(s, s.size() - around, around) - 20.0)
                << name << " ends with a gap in " << decoder;
            EXPECT_GT(rmsDecibels(s, 0, edge * 4), whole - 24.0) << name << " starts quiet in " << decoder;
            const int usual = usualLargestStep(s);
            for (int c = 0; c < kChannels; ++c) {
                const int seam = std::abs(s[c] - s[s.size() - kChannels + c]);
                EXPECT_LE(seam, usual) << name << " jumps at the loop point in channel " << c << " in " << decoder;
            }
        }
        double difference = 0.0, energy = 0.0;
        for (std::size_t i = 0; i < std::min(around, ffmpeg.size()); ++i) {
            difference += std::pow(static_cast<double>(mixer[i]) - ffmpeg[i], 2);
            energy += std::pow(static_cast<double>(mixer[i]), 2);
        }
        EXPECT_LT(10.0 * std::log10(difference / energy), -40.0) << name << ": the decoders start on different samples";
    }
}

// What the game's own loop plays (Mix_PlayMusic, as SdlMixerBackend calls it), written by SDL's
// disk driver as fast as the mixer makes it: two passes of the piece; empty if it does not play.
Samples playedTwiceByTheGame(const fs::path& file, const fs::path& output)
{
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    Samples played;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) == 0) {
        Mix_Music* piece = Mix_LoadMUS(file.c_str());
        if (piece != nullptr && Mix_PlayMusic(piece, 2) == 0) {
            const Uint32 started = SDL_GetTicks();
            while (Mix_PlayingMusic() != 0 && SDL_GetTicks() - started < 60000) {
                SDL_Delay(5);
            }
        }
        Mix_HaltMusic();
        Mix_FreeMusic(piece);
        Mix_CloseAudio();
        std::ifstream in(output, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        played.resize(bytes.size() / sizeof(Sint16));
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(played.size() * sizeof(Sint16)),
                  reinterpret_cast<char*>(played.data()));
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024);
    return played;
}

// The first frame of `samples` that is not silent, or their end.
std::size_t firstSound(const Samples& samples)
{
    const auto sound = std::find_if(samples.begin(), samples.end(), [](Sint16 sample) { return sample != 0; });
    const auto at = static_cast<std::size_t>(sound - samples.begin());
    return at - at % kChannels;
}

// Where in what the device played the piece begins: after the silence the device starts with
// (the buffers the disk driver writes, as fast as it can, until the piece is loaded and started,
// so as long as the machine is busy), at the offset near the first sound where the played samples
// match the piece's first 50 ms.
std::size_t firstPassStart(const Samples& played, const Samples& piece)
{
    const std::size_t compared = std::min<std::size_t>(kRate / 20 * kChannels, piece.size());
    const std::size_t window = 8 * 1024 * kChannels;
    const std::size_t heard = firstSound(played), pieceHeard = firstSound(piece);
    const std::size_t expected = heard > pieceHeard ? heard - pieceHeard : 0;
    std::size_t best = expected > window ? expected - window : 0;
    double bestDifference = -1.0;
    for (std::size_t at = best; at + compared <= played.size() && at <= expected + window; at += kChannels) {
        double difference = 0.0;
        for (std::size_t i = 0; i < compared; ++i) {
            difference += std::abs(played[at + i] - piece[i]);
        }
        if (bestDifference < 0.0 || difference < bestDifference) {
            best = at;
            bestDifference = difference;
        }
    }
    return best;
}

// The game's loop itself: the second pass must follow the first with no sample missing or
// added, each pass the whole piece as the decoder gives it, and no silence on either side of
// the point where one pass joins the next.
TEST_F(ShippedSound, TheGamesLoopPlaysThePieceAgainWithoutAGap)
{
    const fs::path output = fs::temp_directory_path() / ("zorvanel-loop-" + std::to_string(::getpid()) + ".raw");
    for (const std::string& name : names("music")) {
        const Samples piece = decodedByMixer(musicFile(name));
        const Samples played = playedTwiceByTheGame(musicFile(name), output);
        ASSERT_FALSE(piece.empty()) << name << ": " << Mix_GetError();
        const std::size_t start = firstPassStart(played, piece);
        ASSERT_GE(played.size(), start + 2 * piece.size()) << name << " did not play twice";
        int largest = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            for (const std::size_t pass : {start, start + piece.size()}) {
                largest = std::max(largest, std::abs(played[pass + i] - piece[i]));
            }
        }
        EXPECT_LE(largest, 2) << name << ": the loop does not play the piece sample for sample";
        const std::size_t seam = start + piece.size(), edge = kRate / 200 * kChannels, around = kRate / 10 * kChannels;
        const double level = rmsDecibels(played, seam - around, 2 * around);
        EXPECT_GT(rmsDecibels(played, seam - edge, edge), level - 20.0) << name << " falls silent before the loop point";
        EXPECT_GT(rmsDecibels(played, seam, edge), level - 20.0) << name << " falls silent after the loop point";
    }
    fs::remove(output);
}

// Each piece is heard twice before it loops: the second time must not be the first again.
TEST_F(ShippedSound, EachPieceVariesItsRepeat)
{
    for (const std::string& name : names("music")) {
        const Samples samples = decodedByMixer(musicFile(name));
        ASSERT_GT(frames(samples), static_cast<std::size_t>(kRate)) << name << ": " << Mix_GetError();
        EXPECT_GE(halvesApart(samples), 1.5) << name << ": its second half sounds as its first";
    }
}

} // namespace
