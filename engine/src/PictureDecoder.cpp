#include "PictureDecoder.h"

#include "PngReader.h"
#include "backend/soft/MipChain.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// A few threads take most of a set-up's decoding off the main thread (which decodes too,
// whatever no thread has started), and leave cores to the frames and the rest of the system.
unsigned decodingThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

// True when the file starts as a PNG does.
bool startsAsPng(int fd) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char start[8] = {};
    return ::pread(fd, start, sizeof start, 0) == ssize_t(sizeof start) && std::memcmp(start, signature, 8) == 0;
}

}  // namespace

bool everyPixelOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[std::size_t(x) * 4 + 3] != 255) return false;
    }
    return true;
}

SDL_Surface* decodePicture(const std::string& fullPath) {
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("cannot open the file");
        return nullptr;
    }
    if (startsAsPng(fd)) {
        SDL_Surface* surface = decodePngFile(fd);
        ::close(fd);
        return surface;
    }
    ::close(fd);
    // Any other format SDL_image reads.
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

PictureDecoder& PictureDecoder::instance() {
    // Never destroyed: stop() ends the threads at shutdown.
    static auto* decoder = new PictureDecoder();
    return *decoder;
}

void PictureDecoder::queue(const std::string& fullPath) {
    // The file's size stands for its decoding time (the pictures are stored uncompressed);
    // asked before the lock, which the threads wait for meanwhile.
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(fullPath, ec);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_jobs.count(fullPath)) return;
        m_jobs.emplace(fullPath, Job());
        m_waiting.push_back({fullPath, ec ? 0 : bytes});
        if (m_threads.empty()) startThreads();
    }
    m_work.notify_one();
}

void PictureDecoder::startThreads() {
    // The decoders' one-time set-up is not safe to race with the main thread's.
    IMG_Init(IMG_INIT_PNG);
    m_stopping = false;
    for (unsigned i = decodingThreads(); i > 0; --i) m_threads.emplace_back([this] { run(); });
}

bool PictureDecoder::take(const std::string& fullPath, DecodedPicture& picture) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = m_jobs.find(fullPath);
    if (found == m_jobs.end()) return false;
    if (!found->second.started) {
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            if (it->path != fullPath) continue;
            m_waiting.erase(it);
            break;
        }
        m_jobs.erase(found);
        return false;
    }
    m_done.wait(lock, [&] { return m_jobs.at(fullPath).done; });
    picture = m_jobs.at(fullPath).picture;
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
        m_work.notify_all();
    }
    for (std::thread& thread : m_threads) thread.join();
    m_threads.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_jobs)
        if (entry.second.picture.surface) SDL_FreeSurface(entry.second.picture.surface);
    m_jobs.clear();
}

void PictureDecoder::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) break;
        // The largest first: a set-up that asks for its pictures in order meanwhile decodes the
        // small ones itself, and the last one it asks for is not a large one just started.
        auto largest = std::max_element(m_waiting.begin(), m_waiting.end(),
                                        [](const Waiting& a, const Waiting& b) { return a.bytes < b.bytes; });
        // Moved, not copied: a thread's first allocation sets up its memory arena, which must
        // not happen while the others wait for the lock.
        const std::string path = std::move(largest->path);
        m_waiting.erase(largest);
        m_jobs[path].started = true;
        lock.unlock();
        DecodedPicture picture;
        picture.surface = decodePicture(path);
        if (!picture.surface) picture.error = SDL_GetError();
        if (SDL_Surface* surface = picture.surface) {
            picture.opaque = everyPixelOpaque(surface);
            if (m_premultiplying && surface->pitch == surface->w * 4) {
                soft::MipChain::premultiplyInPlace(static_cast<uint8_t*>(surface->pixels), surface->w, surface->h);
                picture.premultiplied = true;
            }
        }
        lock.lock();
        Job& job = m_jobs[path];
        job.picture = picture;
        job.done = true;
        m_done.notify_all();
    }
    lock.unlock();
    // SDL keeps a failed decode's error text per thread, and frees it only when asked.
    SDL_TLSCleanup();
}

}  // namespace engine
