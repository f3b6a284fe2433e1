#include "engine/AudioPlayer.h"

#include <set>
#include <unordered_map>

#include <SDL.h>

#include "LibraryChatter.h"
#include "MixerLibrary.h"
#include "ResolvedNames.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// What the mixer has loaded; only filled while the device is open.
struct MixerData {
    // Set while the device is open.
    const MixerLibrary* library = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    std::string musicPath;
    std::set<std::string> reportedMissing;
    // Full paths by name, so that an effect played again is not looked up on disk again.
    ResolvedNames<std::string> paths;
};

MixerData& mixer() {
    static auto* data = new MixerData();
    return *data;
}

// The full path of a sound, or empty with one log line per missing name.
std::string resolveSound(const std::string& file) {
    if (const std::string* known = mixer().paths.find(file)) return *known;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty() && mixer().reportedMissing.insert(file).second)
        logWarning("sound file not found: %s", file.c_str());
    if (!fullPath.empty()) mixer().paths.remember(file, fullPath);
    return fullPath;
}

Mix_Chunk* loadChunk(const std::string& fullPath) {
    auto& chunks = mixer().chunks;
    auto found = chunks.find(fullPath);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* chunk = mixer().library->loadWavRw(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
    if (!chunk) logWarning("cannot decode sound %s: %s", fullPath.c_str(), SDL_GetError());
    // A sound that cannot be decoded is remembered as such, so it is reported once.
    chunks.emplace(fullPath, chunk);
    return chunk;
}

// Opens SDL's audio and the mixer's device; false with SDL's reason. The sound libraries'
// own complaints about a missing device go to the log, not to the terminal.
bool startMixer(const MixerLibrary& library, std::string& failure) {
    LibraryChatter chatter("sound");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return false;
    }
    library.init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (library.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    failure = SDL_GetError();
    library.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    static auto* instance = new AudioPlayer();
    return instance;
}

void AudioPlayer::playEffect(const std::string& file) {
    if (m_played.size() == HistoryLength) m_played.erase(m_played.begin());
    m_played.push_back(file);
    std::string fullPath = resolveSound(file);
    if (fullPath.empty() || !m_deviceOpen) return;
    if (Mix_Chunk* chunk = loadChunk(fullPath)) mixer().library->playChannelTimed(-1, chunk, 0, -1);
}

void AudioPlayer::preloadEffect(const std::string& file) {
    std::string fullPath = resolveSound(file);
    if (!fullPath.empty() && m_deviceOpen) loadChunk(fullPath);
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    std::string fullPath = resolveSound(file);
    if (fullPath.empty()) return;
    m_musicPlaying = true;
    if (!m_deviceOpen) return;
    MixerData& data = mixer();
    if (data.musicPath != fullPath) {
        if (data.music) data.library->freeMusic(data.music);
        data.music = data.library->loadMusic(fullPath.c_str());
        data.musicPath = fullPath;
        if (!data.music) logWarning("cannot decode music %s: %s", fullPath.c_str(), SDL_GetError());
    }
    if (data.music) data.library->playMusic(data.music, loop ? -1 : 1);
}

void AudioPlayer::stopBackgroundMusic() {
    m_musicPlaying = false;
    // The music stays loaded for the next start.
    if (m_deviceOpen) mixer().library->haltMusic();
}

bool AudioPlayer::openDevice() {
    if (m_deviceOpen) return true;
    std::string error;
    const MixerLibrary* library = MixerLibrary::load(error);
    if (!library) {
        logWarning("no sound: SDL_mixer cannot be loaded: %s", error.c_str());
        return false;
    }
    std::string failure;
    if (!startMixer(*library, failure)) {
        logWarning("no sound: %s", failure.c_str());
        return false;
    }
    library->allocateChannels(16);
    mixer().library = library;
    m_deviceOpen = true;
    return true;
}

void AudioPlayer::closeDevice() {
    if (!m_deviceOpen) return;
    MixerData& data = mixer();
    const MixerLibrary& library = *data.library;
    library.haltChannel(-1);
    library.haltMusic();
    for (auto& entry : data.chunks)
        if (entry.second) library.freeChunk(entry.second);
    data.chunks.clear();
    if (data.music) library.freeMusic(data.music);
    data.music = nullptr;
    data.musicPath.clear();
    library.closeAudio();
    library.quit();
    data.library = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_deviceOpen = false;
    m_musicPlaying = false;
}

}  // namespace engine
