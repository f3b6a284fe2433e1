#pragma once
// LibraryChatter: while one lives, what libraries write straight to the process's stderr
// (ALSA's and the sound server's error lines when no sound device opens, Wayland's when no
// compositor runs) goes into the log as debug lines, so that the terminal keeps the game's
// own one-line warning. Private to the engine. Lines the engine logs itself in the meantime
// would be caught too: log them after it ends.

#include <string>

namespace engine {

class LibraryChatter {
public:
    /// `source` starts each caught line in the log ("sound", "video").
    explicit LibraryChatter(const char* source);
    ~LibraryChatter();
    LibraryChatter(const LibraryChatter&) = delete;
    LibraryChatter& operator=(const LibraryChatter&) = delete;

private:
    std::string m_source;
    // The real stderr while it is replaced; -1 when the replacement could not be made.
    int m_savedStderr = -1;
    int m_caught = -1;
};

}  // namespace engine
