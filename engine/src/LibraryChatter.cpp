/*
 * Points file descriptor 2 at an unlinked scratch file for the object's lifetime, then puts the
 * real one back and logs what was gathered, line by line. If the swap fails, nothing is replayed
 * and the destructor just closes the scratch file.
 */
#include "LibraryChatter.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

std::string readWhole(int fd) {
    std::string text;
    // Writing through the duplicated descriptor moved the shared offset, so reading starts with a
    // rewind.
    if (lseek(fd, 0, SEEK_SET) != 0) return text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    return text;
}

// An unnamed file: it is gone from the disk as soon as it is closed.
int openScratchFile() {
    char pattern[] = "/tmp/insect-arena-stderr-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) unlink(pattern);
    return fd;
}

}  // namespace

LibraryChatter::LibraryChatter(const char* source) : m_source(source) {
    std::fflush(stderr);
    m_caught = openScratchFile();
    if (m_caught < 0) return;
    m_savedStderr = dup(STDERR_FILENO);
    if (m_savedStderr < 0 || dup2(m_caught, STDERR_FILENO) < 0) {
        if (m_savedStderr >= 0) close(m_savedStderr);
        m_savedStderr = -1;
    }
}

LibraryChatter::~LibraryChatter() {
    if (m_savedStderr >= 0) {
        // Text still buffered belongs in the scratch file, so it is flushed before the real stderr
        // returns.
        std::fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
        std::istringstream lines(readWhole(m_caught));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) log("%s library: %s", m_source.c_str(), line.c_str());
    }
    if (m_caught >= 0) close(m_caught);
}

}  // namespace engine
