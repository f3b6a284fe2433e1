#pragma once
// A small tmpfs mounted over a folder for one test: a disk that fills up, or a folder that
// turns read-only. Needs the right to mount (root); otherwise `mounted()` is false and
// `why()` says so, for the test to skip with that message.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace testenv {

class TmpfsMount {
public:
    TmpfsMount(const std::string& folder, const std::string& size) : m_folder(folder) {
        std::string options = "size=" + size;
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0)
            m_mounted = true;
        else
            m_why = "a tmpfs cannot be mounted here (" + std::string(std::strerror(errno)) + ")";
    }
    ~TmpfsMount() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    bool remountReadOnly() {
        return m_mounted && ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_why;
};

}  // namespace testenv
