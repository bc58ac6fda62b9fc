#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Reads PNG pictures into packed RGBA8888 pixels, on the calling thread or ahead of time on a few
// worker threads of its own, so that a picture a scene is about to draw can be decoded while the
// frames before it (a loading bar, a transition) keep running. A decode asked for ahead gives the
// very pixels a decode on the spot gives; only when they are ready differs, so nothing a frame
// shows depends on the workers' timing.
class PictureDecoder {
public:
    // Pictures are PNG files; one whose header claims more than `largestSide` pixels on a side is
    // refused before it is decoded (a small damaged file can claim gigabytes of pixels).
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        std::string error;  // empty when the picture was read; else why not, naming the file
        bool ok() const { return error.empty(); }
    };
    class Job;

    static PictureDecoder& shared();
    // Reads the picture now, on this thread.
    static Picture read(const std::string& path, int largestSide);
    // Queues the picture for the workers. Dropping the last reference to the job before a worker
    // reaches it spares that worker the decode.
    std::shared_ptr<Job> decodeAhead(const std::string& path, int largestSide);
    // The job's picture: decoded here at once when no worker has started it, else waited for.
    static Picture take(Job& job);

    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

private:
    PictureDecoder();
    void startWorkers();
    void work();
    static void run(Job& job);
    // The picture converted to RGBA8888; null with `error` set when it cannot be read.
    static SDL_Surface* readSurface(const std::string& path, int largestSide, std::string& error);
    // Copies the surface's pixels into a picture and frees the surface.
    static Picture pictureOf(SDL_Surface* rgba, std::string error);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::weak_ptr<Job>> m_queue;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};

class PictureDecoder::Job {
public:
    Job(std::string path, int largestSide) : m_path(std::move(path)), m_largestSide(largestSide) {}
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

private:
    friend class PictureDecoder;
    enum class State { Queued, Running, Done };

    const std::string m_path;
    const int m_largestSide;
    std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::Queued;
    SDL_Surface* m_surface = nullptr;  // decoded, not yet taken
    std::string m_error;
};

} // namespace engine
