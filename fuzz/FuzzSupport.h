#pragma once
// What every fuzz target shares: a headless engine over the build's resources, a scratch
// folder for the input as a file, and a quiet log.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace fuzz {

// A fresh folder of this process for the inputs written as files; in memory where it can be,
// since the readers sync what they write back.
inline const std::string& scratch() {
    static const std::string folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                   : std::filesystem::temp_directory_path();
        std::string pattern = (base / "ia-fuzz-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        return made ? std::string(made) + "/" : std::string("/tmp/");
    }();
    return folder;
}

// The engine as the game runs it, without drawing; the resources are the build's. The scratch
// folder goes when the run ends.
inline void startEngine() {
    // Made first, so that it outlives the handler that removes it.
    scratch();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch(), ec);
    });
    engine::Log::setEchoEnabled(false);
    engine::RuntimeOptions options;
    options.backend = engine::BackendKind::Headless;
    options.resourceRoot = IA_FUZZ_RESOURCE_ROOT;
    options.writablePath = scratch();
    if (!engine::Runtime::init(options)) std::abort();
    engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
}

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Writes the input to `name` in the scratch folder and returns its full path.
inline std::string asFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = scratch() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

// Empties the scratch folder (what a reader moved aside or wrote back).
inline void clearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch(), ec)) std::filesystem::remove_all(entry.path(), ec);
}

// Releases what the input's objects left to the autorelease pool.
inline void drainPool() { engine::AutoreleasePool::instance().clear(); }

}  // namespace fuzz
