#include "engine/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return withTrailingSlash(folder) + name;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

// XDG base directories: an unset, empty or relative $XDG_DATA_HOME means ~/.local/share.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && isAbsolute(xdg)) return joinPath(xdg, "insect-arena/");
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = "/tmp";
    }
    return joinPath(home, ".local/share/insect-arena/");
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// After the rename the new directory entry must reach the disk too.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils()
    : m_resourceRoot(joinPath(executableFolder(), "resources")), m_writablePath(defaultWritablePath()) {}

void FileUtils::setResourceRoot(const std::string& folder) {
    // Kept absolute: the full paths handed out are looked up again (a sheet's texture, a
    // font's pages), and a relative root would be put in front of them a second time.
    std::error_code ec;
    fs::path absolute = folder.empty() ? fs::path() : fs::absolute(folder, ec);
    m_resourceRoot = ec ? folder : absolute.string();
    ++m_pathsGeneration;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths = paths;
    ++m_pathsGeneration;
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_writablePath = withTrailingSlash(folder);
    ++m_pathsGeneration;
    if (!m_writablePath.empty() && !createDirectory(m_writablePath))
        logError("cannot create the writable folder %s", m_writablePath.c_str());
}

std::string FileUtils::getWritablePath() const {
    // The default folder is only made once something asks for it.
    std::error_code ec;
    if (!m_writablePath.empty() && !fs::is_directory(m_writablePath, ec)) createDirectory(m_writablePath);
    return m_writablePath;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const std::string& searchPath : m_searchPaths) {
        std::string folder = isAbsolute(searchPath) ? searchPath : joinPath(m_resourceRoot, searchPath);
        std::string candidate = joinPath(folder, name);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = joinPath(m_resourceRoot, name);
    return isRegularFile(candidate) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& path) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) return {};
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // Read by size in one go, not character by character; a file that tells no size (a pipe,
    // a kernel file) is read to its end.
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size <= 0) return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return {};
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::vector<unsigned char> data = getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    fs::path target(fullPath);
    std::string folder = target.parent_path().string();
    // The temporary file sits in the target's folder so that the rename stays on one file system.
    std::string pattern = fullPath + ".tmp-XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    int fd = ::mkstemp(tempName.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tempName.data(), fullPath.c_str()) == 0;
    if (!ok) {
        ::unlink(tempName.data());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

}  // namespace engine
