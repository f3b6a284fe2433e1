#pragma once
// PictureDecoder: decodes pictures on a few threads of their own, so that what a scene shows
// soon is loaded while frames go on, and what a scene's set-up asks for is decoded several at
// once. Private to the engine: the texture cache queues files here and takes each result when
// the picture is first asked for.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace engine {

/// A decoded picture: an RGBA32 surface, or, once premultiplied for the software renderer,
/// the same memory holding 0xAARRGGBB words with the colour multiplied by the alpha.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    /// No pixel lets anything behind it show.
    bool opaque = false;
    bool premultiplied = false;
    /// Why the file could not be decoded (SDL keeps its error text per thread).
    std::string error;
};

class PictureDecoder {
public:
    static PictureDecoder& instance();

    /// While on, the threads also premultiply what they decode (for the software renderer,
    /// which would otherwise do it on the main thread when the picture is first drawn).
    void setPremultiplying(bool on) { m_premultiplying = on; }

    /// Queues a full path for decoding (once; a path already queued or taken is left alone).
    void queue(const std::string& fullPath);
    /// The decoded picture of a queued path, waiting while it is being decoded; the caller
    /// owns its surface (nullptr when the file could not be decoded). False when the path was
    /// not queued, or not started yet (it is then dropped from the queue): decode it yourself.
    bool take(const std::string& fullPath, DecodedPicture& picture);
    /// True while a queued picture is not decoded or not taken yet.
    bool busy();
    /// The full path of one decoded picture not taken yet, if there is one.
    bool finishedPath(std::string& fullPath);
    /// Drops what is queued, waits for the pictures being decoded and ends the threads.
    void stop();

private:
    struct Job {
        bool started = false;
        bool done = false;
        DecodedPicture picture;
    };
    PictureDecoder() = default;
    void startThreads();
    void run();

    std::mutex m_mutex;
    // Threads wait on m_work for a path; takers wait on m_done for their picture.
    std::condition_variable m_work;
    std::condition_variable m_done;
    struct Waiting {
        std::string path;
        std::uintmax_t bytes = 0;
    };
    std::vector<Waiting> m_waiting;
    std::unordered_map<std::string, Job> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
    std::atomic<bool> m_premultiplying{false};
};

/// True when no pixel of an RGBA32 surface lets anything behind it show.
bool everyPixelOpaque(const SDL_Surface* surface);

/// Decodes a picture file into an RGBA32 surface (nullptr when it cannot be read).
SDL_Surface* decodePicture(const std::string& fullPath);

}  // namespace engine
