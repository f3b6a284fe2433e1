#include "PictureDecoder.h"

#include <SDL_image.h>

namespace engine {

SDL_Surface* decodePicture(const std::string& fullPath) {
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

PictureDecoder& PictureDecoder::instance() {
    // Never destroyed: stop() ends the thread at shutdown.
    static auto* decoder = new PictureDecoder();
    return *decoder;
}

void PictureDecoder::queue(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_jobs.count(fullPath)) return;
    m_jobs.emplace(fullPath, Job());
    m_waiting.push_back(fullPath);
    if (!m_thread.joinable()) {
        // The decoders' one-time set-up is not safe to race with the main thread's.
        IMG_Init(IMG_INIT_PNG);
        m_stopping = false;
        m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
}

bool PictureDecoder::take(const std::string& fullPath, SDL_Surface*& surface) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = m_jobs.find(fullPath);
    if (found == m_jobs.end()) return false;
    if (!found->second.started) {
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            if (*it != fullPath) continue;
            m_waiting.erase(it);
            break;
        }
        m_jobs.erase(found);
        return false;
    }
    m_changed.wait(lock, [&] { return m_jobs.at(fullPath).done; });
    surface = m_jobs.at(fullPath).surface;
    m_jobs.erase(fullPath);
    return true;
}

bool PictureDecoder::busy() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_jobs.empty();
}

bool PictureDecoder::finishedPath(std::string& fullPath) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_jobs) {
        if (!entry.second.done) continue;
        fullPath = entry.first;
        return true;
    }
    return false;
}

void PictureDecoder::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_waiting.clear();
        m_changed.notify_all();
    }
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_jobs)
        if (entry.second.surface) SDL_FreeSurface(entry.second.surface);
    m_jobs.clear();
}

void PictureDecoder::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) return;
        const std::string path = m_waiting.front();
        m_waiting.pop_front();
        m_jobs[path].started = true;
        lock.unlock();
        SDL_Surface* surface = decodePicture(path);
        lock.lock();
        Job& job = m_jobs[path];
        job.surface = surface;
        job.done = true;
        m_changed.notify_all();
    }
}

}  // namespace engine
