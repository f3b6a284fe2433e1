#pragma once
// FileUtils: the resource root with its search paths, the writable folder, resolving a
// file name to a full path, existence tests and reading whole files.

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    /// Folder the packaged resources live in (default: "resources" next to the executable);
    /// a relative folder is taken from the current directory.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    /// Folders under the resource root (or absolute) that names are looked up in, in order.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    /// The player's writable folder, ending with '/'; created when set.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    /// The full path of a resource: an existing absolute path as it is, else the first of
    /// root/searchPath/name, then root/name, that exists. Empty when none does.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    /// The whole file (a full path or a resource name); empty when it cannot be read.
    std::vector<unsigned char> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;
    /// Writes atomically (temporary file, flush, rename). Returns false on any failure.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& path) const;
    /// Changes whenever the resource root, the search paths or the writable folder change:
    /// caches that keep what a name resolved to start over then.
    unsigned getPathsGeneration() const { return m_pathsGeneration; }

private:
    FileUtils();
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    unsigned m_pathsGeneration = 1;
};

}  // namespace engine
