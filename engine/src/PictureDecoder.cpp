#include "PictureDecoder.h"

#include "PngReader.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

// A picture file mapped into memory: its pages are the file system's cached ones, where a
// buffer read into would be fresh memory, which costs more to touch than to decode.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0) {
            void* mapped = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                m_bytes = static_cast<const unsigned char*>(mapped);
                m_size = std::size_t(info.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (m_bytes) ::munmap(const_cast<unsigned char*>(m_bytes), m_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const unsigned char* bytes() const { return m_bytes; }
    std::size_t size() const { return m_size; }

private:
    const unsigned char* m_bytes = nullptr;
    std::size_t m_size = 0;
};

}  // namespace

SDL_Surface* decodePicture(const std::string& fullPath) {
    const MappedFile file(fullPath);
    if (!file.bytes()) {
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    if (file.size() >= 8 && std::memcmp(file.bytes(), "\x89PNG\r\n\x1a\n", 8) == 0) return decodePng(file.bytes(), file.size());
    // Any other format SDL_image reads.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(file.bytes(), int(file.size())), 1);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_jobs.count(fullPath)) return;
    m_jobs.emplace(fullPath, Job());
    // The file's size stands for its decoding time (the pictures are stored uncompressed).
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(fullPath, ec);
    m_waiting.push_back({fullPath, ec ? 0 : bytes});
    if (m_threads.empty()) startThreads();
    m_work.notify_one();
}

void PictureDecoder::startThreads() {
    // The decoders' one-time set-up is not safe to race with the main thread's.
    IMG_Init(IMG_INIT_PNG);
    m_stopping = false;
    for (unsigned i = decodingThreads(); i > 0; --i) m_threads.emplace_back([this] { run(); });
}

bool PictureDecoder::take(const std::string& fullPath, SDL_Surface*& surface) {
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
        m_work.notify_all();
    }
    for (std::thread& thread : m_threads) thread.join();
    m_threads.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_jobs)
        if (entry.second.surface) SDL_FreeSurface(entry.second.surface);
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
        const std::string path = largest->path;
        m_waiting.erase(largest);
        m_jobs[path].started = true;
        lock.unlock();
        SDL_Surface* surface = decodePicture(path);
        lock.lock();
        Job& job = m_jobs[path];
        job.surface = surface;
        job.done = true;
        m_done.notify_all();
    }
    lock.unlock();
    // SDL keeps a failed decode's error text per thread, and frees it only when asked.
    SDL_TLSCleanup();
}

}  // namespace engine
