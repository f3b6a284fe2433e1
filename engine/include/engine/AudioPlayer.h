#pragma once
// AudioPlayer: plays sound effects and music. With a sound device it plays through
// SDL_mixer; without one (headless, tests) it stays silent. Either way it records what was
// asked, so tests can see which effects a game action played. A missing file is one log line.

#include <string>
#include <vector>

namespace engine {

class AudioPlayer {
public:
    static AudioPlayer* getInstance();

    /// Plays a file once (name resolved through FileUtils).
    void playEffect(const std::string& file);
    void preloadEffect(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return m_musicPlaying; }

    /// The effects asked for since the last clear, in order; only the newest
    /// HistoryLength are kept, so that a long session does not grow the list.
    const std::vector<std::string>& getPlayedEffects() const { return m_played; }
    static constexpr std::size_t HistoryLength = 256;
    void clearHistory() { m_played.clear(); }

    /// Opens the sound device (the window backend does this); false leaves the player silent.
    bool openDevice();
    void closeDevice();

private:
    AudioPlayer() = default;
    std::vector<std::string> m_played;
    bool m_deviceOpen = false;
    bool m_musicPlaying = false;
};

}  // namespace engine
