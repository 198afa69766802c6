// The SDL add-on libraries (SDL2_image for PNG files, SDL2_mixer for sound) are not linked: the process
// opens each the first time one of its functions is called, so a run that decodes no image and plays no
// sound never loads them nor their many codec libraries. These definitions stand in for the libraries'
// own, with the same signatures (from their headers), and forward to them; while a library is absent they
// answer as its functions do on failure (SDL's error text says why).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include "engine/core/SharedLibrary.h"

namespace {

engine::SharedLibrary& ImageLibrary() {
    static engine::SharedLibrary library("SDL2_image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    return library;
}

engine::SharedLibrary& MixerLibrary() {
    static engine::SharedLibrary library("SDL2_mixer", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    return library;
}

void SetMissing(const engine::SharedLibrary& library) {
    SDL_SetError("%s is not available", library.what().c_str());
}

void CloseIf(SDL_RWops* rw, int close) {
    if (rw && close) SDL_RWclose(rw);
}

}  // namespace

// Forwards `name` (declared in the library's header) to the library's own function, looked up once;
// `fail` is the answer while the library is absent.
#define GAME_FORWARD(library, name, fail, ...)                         \
    static const auto fn = library().Function<decltype(&name)>(#name); \
    if (!fn) {                                                         \
        SetMissing(library());                                         \
        fail;                                                          \
    }                                                                  \
    return fn(__VA_ARGS__)

extern "C" {

// ---- SDL2_image ----

SDL_Surface* SDLCALL IMG_LoadTyped_RW(SDL_RWops* src, int freesrc, const char* type) {
    GAME_FORWARD(ImageLibrary, IMG_LoadTyped_RW, CloseIf(src, freesrc); return nullptr, src, freesrc, type);
}

SDL_Surface* SDLCALL IMG_Load(const char* file) {
    GAME_FORWARD(ImageLibrary, IMG_Load, return nullptr, file);
}

int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
    GAME_FORWARD(ImageLibrary, IMG_SavePNG, return -1, surface, file);
}

int SDLCALL IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
    GAME_FORWARD(ImageLibrary, IMG_SavePNG_RW, CloseIf(dst, freedst); return -1, surface, dst, freedst);
}

// ---- SDL2_mixer ----

int SDLCALL Mix_Init(int flags) { GAME_FORWARD(MixerLibrary, Mix_Init, return 0, flags); }

void SDLCALL Mix_Quit(void) { GAME_FORWARD(MixerLibrary, Mix_Quit, return ); }

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    GAME_FORWARD(MixerLibrary, Mix_OpenAudio, return -1, frequency, format, channels, chunksize);
}

void SDLCALL Mix_CloseAudio(void) { GAME_FORWARD(MixerLibrary, Mix_CloseAudio, return ); }

int SDLCALL Mix_AllocateChannels(int numchans) {
    GAME_FORWARD(MixerLibrary, Mix_AllocateChannels, return 0, numchans);
}

Mix_Chunk* SDLCALL Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
    GAME_FORWARD(MixerLibrary, Mix_LoadWAV_RW, CloseIf(src, freesrc); return nullptr, src, freesrc);
}

void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) { GAME_FORWARD(MixerLibrary, Mix_FreeChunk, return, chunk); }

int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    GAME_FORWARD(MixerLibrary, Mix_PlayChannel, return -1, channel, chunk, loops);
}

int SDLCALL Mix_HaltChannel(int channel) { GAME_FORWARD(MixerLibrary, Mix_HaltChannel, return 0, channel); }

int SDLCALL Mix_Volume(int channel, int volume) {
    GAME_FORWARD(MixerLibrary, Mix_Volume, return 0, channel, volume);
}

int SDLCALL Mix_MasterVolume(int volume) { GAME_FORWARD(MixerLibrary, Mix_MasterVolume, return 0, volume); }

void SDLCALL Mix_Pause(int channel) { GAME_FORWARD(MixerLibrary, Mix_Pause, return, channel); }

void SDLCALL Mix_Resume(int channel) { GAME_FORWARD(MixerLibrary, Mix_Resume, return, channel); }

int SDLCALL Mix_Playing(int channel) { GAME_FORWARD(MixerLibrary, Mix_Playing, return 0, channel); }

Mix_Chunk* SDLCALL Mix_GetChunk(int channel) {
    GAME_FORWARD(MixerLibrary, Mix_GetChunk, return nullptr, channel);
}

}  // extern "C"

#undef GAME_FORWARD
