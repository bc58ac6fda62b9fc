#include "engine/renderer/PictureDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk, which must be IHDR: length, type, width, height.
constexpr std::size_t kPngHeaderSize = 24;
// Few enough to leave the drawing thread and the rest of the machine their cores: a scene's
// pictures are tens, each a few milliseconds.
constexpr unsigned kMostWorkers = 3;

std::uint32_t bigEndianAt(const unsigned char* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

std::string formatted(const char* format, const std::string& path, const char* detail)
{
    char text[1024];
    std::snprintf(text, sizeof text, format, path.c_str(), detail);
    return text;
}

// Empty when the file is a PNG whose header claims a size we may decode; else why not.
std::string headerFault(const std::string& path, int largestSide)
{
    std::array<unsigned char, kPngHeaderSize> header{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    const bool png = file.gcount() == static_cast<std::streamsize>(header.size()) &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) &&
                     std::memcmp(header.data() + 12, "IHDR", 4) == 0;
    if (!png) {
        return formatted("Texture2D: cannot read picture '%s': %s", path, "it is not a PNG file");
    }
    const std::uint32_t width = bigEndianAt(header.data() + 16);
    const std::uint32_t height = bigEndianAt(header.data() + 20);
    const auto largest = static_cast<std::uint32_t>(largestSide);
    if (width > largest || height > largest) {
        char text[1024];
        std::snprintf(text, sizeof text,
                      "Texture2D: the picture '%s' claims %ux%u pixels, more than the largest allowed (%ux%u); it is not read",
                      path.c_str(), width, height, largest, largest);
        return text;
    }
    return {};
}

} // namespace

PictureDecoder& PictureDecoder::shared()
{
    static PictureDecoder decoder;
    return decoder;
}

PictureDecoder::PictureDecoder()
{
    // SDL_image sets up its PNG reader on first use without a lock: done here, on the thread that
    // asks first, before any worker reads.
    IMG_Init(IMG_INIT_PNG);

}

PictureDecoder::~PictureDecoder()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

PictureDecoder::Picture PictureDecoder::read(const std::string& path, int largestSide)
{
    std::string error;
    SDL_Surface* surface = readSurface(path, largestSide, error);
    return pictureOf(surface, std::move(error));
}

SDL_Surface* PictureDecoder::readSurface(const std::string& path, int largestSide, std::string& error)
{
    error = headerFault(path, largestSide);
    if (!error.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = formatted("Texture2D: cannot read picture '%s': %s", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) error = formatted("Texture2D: cannot convert picture '%s': %s", path, SDL_GetError());
    return rgba;
}

PictureDecoder::Picture PictureDecoder::pictureOf(SDL_Surface* rgba, std::string error)
{
    Picture picture;
    picture.error = std::move(error);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    const auto width = static_cast<std::size_t>(rgba->w);
    picture.pixels.resize(width * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(row) * width,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    width * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decodeAhead(const std::string& path, int largestSide)
{
    auto job = std::make_shared<Job>(path, largestSide);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_workers.empty()) startWorkers();
        m_queue.push_back(job);
    }
    m_wake.notify_one();
    return job;
}

PictureDecoder::Picture PictureDecoder::take(Job& job)
{
    std::unique_lock<std::mutex> lock(job.m_mutex);
    if (job.m_state == Job::State::Queued) {
        job.m_state = Job::State::Running;
        lock.unlock();
        run(job);
        lock.lock();
    }
    job.m_done.wait(lock, [&] { return job.m_state == Job::State::Done; });
    // The pixels the picture keeps are allocated here, on the thread that keeps them: blocks a
    // worker allocates and another thread frees for good leave holes in the worker's pool.
    return pictureOf(std::exchange(job.m_surface, nullptr), std::move(job.m_error));
}

void PictureDecoder::startWorkers()
{
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = std::min(kMostWorkers, cores - 1);
    for (unsigned i = 0; i < count; ++i) m_workers.emplace_back([this] { work(); });
}

void PictureDecoder::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            job = m_queue.front().lock();
            m_queue.pop_front();
        }
        if (!job) continue;  // nobody waits for it any more
        {
            const std::lock_guard<std::mutex> lock(job->m_mutex);
            if (job->m_state != Job::State::Queued) continue;  // taken by the thread that needed it
            job->m_state = Job::State::Running;
        }
        run(*job);
    }
}

void PictureDecoder::run(Job& job)
{
    std::string error;
    SDL_Surface* surface = readSurface(job.m_path, job.m_largestSide, error);
    {
        const std::lock_guard<std::mutex> lock(job.m_mutex);
        job.m_surface = surface;
        job.m_error = std::move(error);
        job.m_state = Job::State::Done;
    }
    job.m_done.notify_all();
}

PictureDecoder::Job::~Job()
{
    SDL_FreeSurface(m_surface);
}

} // namespace engine
