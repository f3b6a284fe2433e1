#pragma once
// MixerLibrary: SDL_mixer's functions, loaded when a sound device is first opened instead of
// when the program starts. The mixer pulls in a dozen codec and sound-server libraries whose
// loading costs a start more than most of what it does; a run without a window plays no
// sound and never loads them. Private to the engine.

#include <string>

#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
    /// The library's functions, loaded on the first call; nullptr (with `error` set) when the
    /// library or one of its functions cannot be found.
    static const MixerLibrary* load(std::string& error);

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
};

}  // namespace engine
