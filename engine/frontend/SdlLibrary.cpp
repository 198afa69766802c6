// SDL2 itself is not linked either: the process opens it the first time one of its functions is called (a
// window, a sound, a picture drawn or decoded), so a headless run that draws nothing never loads it nor
// the display, sound-server and input libraries it brings. These definitions stand in for SDL's own, with
// the signatures of its headers, and forward to it; while it is absent they answer as SDL does on failure.
// Only the functions the game and its tests call are here: a new call to SDL needs its line (the link
// fails without it).
#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/SharedLibrary.h"

namespace {

// Built on the first call instead of at program start, so it is ready even for a static
// initialiser in another file. Each forwarding function keeps its looked-up pointer in a static of
// its own, a null one included: once it has found no function, it gives its failure answer for the
// rest of the run.
engine::SharedLibrary& Sdl() {
    static engine::SharedLibrary library("SDL2", {"libSDL2-2.0.so.0", "libSDL2.so"});
    return library;
}

}  // namespace

// Forwards `name` (declared in SDL's headers) to SDL's own function, looked up once; `fail` is the answer
// while SDL is absent.
#define GAME_FORWARD(name, fail, ...)                              \
    static const auto fn = Sdl().Function<decltype(&name)>(#name); \
    if (!fn) fail;                                                 \
    return fn(__VA_ARGS__)

extern "C" {

// Written out without GAME_FORWARD because variadic arguments cannot be handed on to another
// variadic function: the message is formatted here and passed on as finished text. While SDL is
// absent the message is dropped, and SDL_GetError answers with its fixed text instead.
int SDLCALL SDL_SetError(const char* fmt, ...) {
    static const auto fn = Sdl().Function<decltype(&SDL_SetError)>("SDL_SetError");
    if (!fn) return -1;
    char text[1024];
    va_list args;
    va_start(args, fmt);
    // Text beyond 1023 characters is cut off; the result still ends in a zero byte.
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    // The "%s" keeps a percent sign in the finished text, from a file name for example, from being
    // read as a format a second time.
    return fn("%s", text);
}

SDL_PixelFormat* SDLCALL SDL_AllocFormat(Uint32 pixel_format) {
    GAME_FORWARD(SDL_AllocFormat, return nullptr, pixel_format);
}
// Gives a new surface and leaves src with the caller, so both need freeing: FromSurface in
// TextureCache and TexturePixels::AlphaAt free the source once the conversion has been tried,
// whether or not it worked.
SDL_Surface* SDLCALL SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
    GAME_FORWARD(SDL_ConvertSurfaceFormat, return nullptr, src, pixel_format, flags);
}
// The null answer makes OffscreenTarget::Create log SDL_GetError and stop before it asks for a
// renderer.
SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth,
                                                    Uint32 format) {
    GAME_FORWARD(SDL_CreateRGBSurfaceWithFormat, return nullptr, flags, width, height, depth, format);
}
SDL_Renderer* SDLCALL SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    GAME_FORWARD(SDL_CreateRenderer, return nullptr, window, index, flags);
}
// The renderer draws into the surface without owning it, so the surface has to outlive the
// renderer.
SDL_Renderer* SDLCALL SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
    GAME_FORWARD(SDL_CreateSoftwareRenderer, return nullptr, surface);
}
SDL_Texture* SDLCALL SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    GAME_FORWARD(SDL_CreateTexture, return nullptr, renderer, format, access, w, h);
}
SDL_Texture* SDLCALL SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    GAME_FORWARD(SDL_CreateTextureFromSurface, return nullptr, renderer, surface);
}
SDL_Window* SDLCALL SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    GAME_FORWARD(SDL_CreateWindow, return nullptr, title, x, y, w, h, flags);
}
// Returns at once while SDL is absent, so a loop that relies on it for its pace runs without
// pause.
void SDLCALL SDL_Delay(Uint32 ms) { GAME_FORWARD(SDL_Delay, return, ms); }
// Doing nothing leaks nothing while SDL is absent: the create functions above answered null, so
// there is no renderer to release. The same holds for the textures, windows, formats and surfaces
// below.
void SDLCALL SDL_DestroyRenderer(SDL_Renderer* renderer) {
    GAME_FORWARD(SDL_DestroyRenderer, return, renderer);
}
void SDLCALL SDL_DestroyTexture(SDL_Texture* texture) { GAME_FORWARD(SDL_DestroyTexture, return, texture); }
void SDLCALL SDL_DestroyWindow(SDL_Window* window) { GAME_FORWARD(SDL_DestroyWindow, return, window); }
void SDLCALL SDL_FreeFormat(SDL_PixelFormat* format) { GAME_FORWARD(SDL_FreeFormat, return, format); }
void SDLCALL SDL_FreeSurface(SDL_Surface* surface) { GAME_FORWARD(SDL_FreeSurface, return, surface); }
// Null while SDL is absent, so the pointer needs a test before it is read. Text that does come
// back belongs to the caller, who releases it with SDL_free.
char* SDLCALL SDL_GetClipboardText(void) { GAME_FORWARD(SDL_GetClipboardText, return nullptr); }
// The fixed text gives log messages a reason to print even when there is no SDL to ask.
const char* SDLCALL SDL_GetError(void) { GAME_FORWARD(SDL_GetError, return "SDL2 is not available"); }
Uint64 SDLCALL SDL_GetPerformanceCounter(void) { GAME_FORWARD(SDL_GetPerformanceCounter, return 0); }
// 1 and not 0, because callers divide by the frequency: with the counter stuck at 0, an elapsed
// time works out as (0 - 0) / 1 = 0 seconds.
Uint64 SDLCALL SDL_GetPerformanceFrequency(void) { GAME_FORWARD(SDL_GetPerformanceFrequency, return 1); }
// While SDL is absent the four outputs are not written, so they should hold a usable value
// beforehand, as the zeroed colour in OffscreenTarget::ReadPixel does.
void SDLCALL SDL_GetRGBA(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b,
                         Uint8* a) {
    GAME_FORWARD(SDL_GetRGBA, return, pixel, format, r, g, b, a);
}
int SDLCALL SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    GAME_FORWARD(SDL_GetRendererOutputSize, return -1, renderer, w, h);
}
// There is no return value to show a failure: w and h just keep what they held.
// SDL_GetRendererOutputSize leaves them alone too, but reports -1.
void SDLCALL SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    GAME_FORWARD(SDL_GetWindowSize, return, window, w, h);
}
int SDLCALL SDL_InitSubSystem(Uint32 flags) { GAME_FORWARD(SDL_InitSubSystem, return -1, flags); }
// Any answer but 0 means the pixels are not to be touched; FromSurface in TextureCache then skips
// its recolouring loop.
int SDLCALL SDL_LockSurface(SDL_Surface* surface) { GAME_FORWARD(SDL_LockSurface, return -1, surface); }
// 0 is also a valid pixel (transparent black in RGBA32), so the result alone does not reveal a
// failure.
Uint32 SDLCALL SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    GAME_FORWARD(SDL_MapRGBA, return 0, format, r, g, b, a);
}
// 0 means the queue is empty, so a loop that polls until there are no more events ends at once.
int SDLCALL SDL_PollEvent(SDL_Event* event) { GAME_FORWARD(SDL_PollEvent, return 0, event); }
int SDLCALL SDL_PushEvent(SDL_Event* event) { GAME_FORWARD(SDL_PushEvent, return -1, event); }
void SDLCALL SDL_QuitSubSystem(Uint32 flags) { GAME_FORWARD(SDL_QuitSubSystem, return, flags); }
// The stream reads the caller's memory in place, so the bytes have to stay alive and unmoved until
// it is closed.
SDL_RWops* SDLCALL SDL_RWFromConstMem(const void* mem, int size) {
    GAME_FORWARD(SDL_RWFromConstMem, return nullptr, mem, size);
}
SDL_RWops* SDLCALL SDL_RWFromMem(void* mem, int size) {
    GAME_FORWARD(SDL_RWFromMem, return nullptr, mem, size);
}
// CloseIf in SdlAddOns.cpp calls this when an add-on library is missing, so a stream whose
// ownership was passed along is still released.
int SDLCALL SDL_RWclose(SDL_RWops* context) { GAME_FORWARD(SDL_RWclose, return -1, context); }
Sint64 SDLCALL SDL_RWtell(SDL_RWops* context) { GAME_FORWARD(SDL_RWtell, return -1, context); }
int SDLCALL SDL_RenderClear(SDL_Renderer* renderer) { GAME_FORWARD(SDL_RenderClear, return -1, renderer); }
int SDLCALL SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                            const SDL_FRect* dstrect) {
    GAME_FORWARD(SDL_RenderCopyF, return -1, renderer, texture, srcrect, dstrect);
}
int SDLCALL SDL_RenderDrawLinesF(SDL_Renderer* renderer, const SDL_FPoint* points, int count) {
    GAME_FORWARD(SDL_RenderDrawLinesF, return -1, renderer, points, count);
}
int SDLCALL SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    GAME_FORWARD(SDL_RenderFillRect, return -1, renderer, rect);
}
// Drawing calls may be queued by SDL; code that reads a surface's pixels directly needs this
// first, or it can see the picture without the latest draws.
int SDLCALL SDL_RenderFlush(SDL_Renderer* renderer) { GAME_FORWARD(SDL_RenderFlush, return -1, renderer); }
int SDLCALL SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                               int num_vertices, const int* indices, int num_indices) {
    GAME_FORWARD(SDL_RenderGeometry, return -1, renderer, texture, vertices, num_vertices, indices,
                 num_indices);
}
void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) { GAME_FORWARD(SDL_RenderPresent, return, renderer); }
int SDLCALL SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    GAME_FORWARD(SDL_RenderSetClipRect, return -1, renderer, rect);
}
int SDLCALL SDL_SetClipboardText(const char* text) { GAME_FORWARD(SDL_SetClipboardText, return -1, text); }
int SDLCALL SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    GAME_FORWARD(SDL_SetRenderDrawBlendMode, return -1, renderer, blendMode);
}
int SDLCALL SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    GAME_FORWARD(SDL_SetRenderDrawColor, return -1, renderer, r, g, b, a);
}
int SDLCALL SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    GAME_FORWARD(SDL_SetTextureAlphaMod, return -1, texture, alpha);
}
int SDLCALL SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    GAME_FORWARD(SDL_SetTextureBlendMode, return -1, texture, blendMode);
}
int SDLCALL SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    GAME_FORWARD(SDL_SetTextureColorMod, return -1, texture, r, g, b);
}
int SDLCALL SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    GAME_FORWARD(SDL_SetTextureScaleMode, return -1, texture, scaleMode);
}
void SDLCALL SDL_UnlockSurface(SDL_Surface* surface) { GAME_FORWARD(SDL_UnlockSurface, return, surface); }
// pitch is the length of a source row in bytes, not pixels: the 32-pixel-wide disc in TextureCache
// passes 32 * 4 = 128.
int SDLCALL SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    GAME_FORWARD(SDL_UpdateTexture, return -1, texture, rect, pixels, pitch);
}
// For memory that SDL allocated, which has to go back to SDL's own allocator and not to the
// program's free or delete.
void SDLCALL SDL_free(void* mem) { GAME_FORWARD(SDL_free, return, mem); }

}  // extern "C"

#undef GAME_FORWARD
