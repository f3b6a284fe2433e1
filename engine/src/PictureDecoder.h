#pragma once
// PictureDecoder: decodes pictures on a thread of its own, so that what a scene will show
// soon can be loaded while frames go on. Private to the engine: the texture cache queues
// files here and takes each result when the picture is first asked for.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include <SDL.h>

namespace engine {

class PictureDecoder {
public:
    static PictureDecoder& instance();

    /// Queues a full path for decoding (once; a path already queued or taken is left alone).
    void queue(const std::string& fullPath);
    /// The decoded RGBA32 surface of a queued path, waiting while it is being decoded; the
    /// caller owns it (nullptr when the file could not be decoded). False when the path was
    /// not queued, or not started yet (it is then dropped from the queue): decode it yourself.
    bool take(const std::string& fullPath, SDL_Surface*& surface);
    /// True while a queued picture is not decoded or not taken yet.
    bool busy();
    /// The full path of one decoded picture not taken yet, if there is one.
    bool finishedPath(std::string& fullPath);
    /// Drops what is queued, waits for the picture being decoded and ends the thread.
    void stop();

private:
    struct Job {
        bool started = false;
        bool done = false;
        SDL_Surface* surface = nullptr;
    };
    PictureDecoder() = default;
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_waiting;
    std::unordered_map<std::string, Job> m_jobs;
    std::thread m_thread;
    bool m_stopping = false;
};

/// Decodes a picture file into an RGBA32 surface (nullptr when it cannot be read).
SDL_Surface* decodePicture(const std::string& fullPath);

}  // namespace engine
