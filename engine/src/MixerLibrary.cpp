/*
 * Opens SDL_mixer at run time and fills one table of function pointers for callers to use. The
 * outcome of the first load call is kept for the life of the process: a later call returns the
 * same table, or the same failure and message, without trying again.
 */
#include "MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

// The library's name on Linux, the same for every 2.x release.
const char* const kLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool resolve(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function) error = SDL_GetError();
    return function != nullptr;
}

// Stops at the first function that is missing, so error keeps the message for that one.
bool resolveAll(void* library, MixerLibrary& mixer, std::string& error) {
    return resolve(library, "Mix_Init", mixer.init, error) && resolve(library, "Mix_Quit", mixer.quit, error) &&
           resolve(library, "Mix_OpenAudio", mixer.openAudio, error) &&
           resolve(library, "Mix_CloseAudio", mixer.closeAudio, error) &&
           resolve(library, "Mix_AllocateChannels", mixer.allocateChannels, error) &&
           resolve(library, "Mix_LoadWAV_RW", mixer.loadWavRw, error) &&
           resolve(library, "Mix_FreeChunk", mixer.freeChunk, error) &&
           resolve(library, "Mix_PlayChannelTimed", mixer.playChannelTimed, error) &&
           resolve(library, "Mix_HaltChannel", mixer.haltChannel, error) &&
           resolve(library, "Mix_LoadMUS", mixer.loadMusic, error) &&
           resolve(library, "Mix_FreeMusic", mixer.freeMusic, error) &&
           resolve(library, "Mix_PlayMusic", mixer.playMusic, error) &&
           resolve(library, "Mix_HaltMusic", mixer.haltMusic, error);
}

}  // namespace

const MixerLibrary* MixerLibrary::load(std::string& error) {
    // Loaded once and kept: the mixer's threads may outlive a closed device.
    static MixerLibrary mixer;
    static std::string loadError;
    static const bool loaded = [] {
        void* library = SDL_LoadObject(kLibraryName);
        if (!library) {
            loadError = SDL_GetError();
            return false;
        }
        if (resolveAll(library, mixer, loadError)) return true;
        // Some pointers in the table may already point into the library being unloaded; callers do
        // not get to them because load then returns nullptr.
        SDL_UnloadObject(library);
        return false;
    }();
    // Assigned on success too, which clears a message left over in the caller's string.
    error = loadError;
    return loaded ? &mixer : nullptr;
}

}  // namespace engine
