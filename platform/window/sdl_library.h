// SDL, loaded when the first window opens. The program does not link it:
// the pages and the report run where SDL's library is absent, and start
// without loading it and all it pulls in. The window library opens it with
// dlopen the first time the graphics start, and calls it through one table
// of functions, looked up by name; SDL's headers give their types and
// constants. Internal to the window library.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

// Every SDL function the window library calls, each once.
#define SIMLINEA_SDL_FUNCTIONS(X) \
  X(SDL_AddEventWatch)            \
  X(SDL_CreateSoftwareRenderer)   \
  X(SDL_CreateTexture)            \
  X(SDL_CreateWindow)             \
  X(SDL_Delay)                    \
  X(SDL_DelEventWatch)            \
  X(SDL_DestroyRenderer)          \
  X(SDL_DestroyTexture)           \
  X(SDL_DestroyWindow)            \
  X(SDL_FillRect)                 \
  X(SDL_GetCurrentVideoDriver)    \
  X(SDL_GetRendererOutputSize)    \
  X(SDL_GetWindowSurface)         \
  X(SDL_GetWindowWMInfo)          \
  X(SDL_HideWindow)               \
  X(SDL_Init)                     \
  X(SDL_LockSurface)              \
  X(SDL_LockTexture)              \
  X(SDL_PollEvent)                \
  X(SDL_PushEvent)                \
  X(SDL_Quit)                     \
  X(SDL_RegisterEvents)           \
  X(SDL_RenderCopy)               \
  X(SDL_RenderFillRect)           \
  X(SDL_RenderFlush)              \
  X(SDL_RenderGetScale)           \
  X(SDL_RenderGetViewport)        \
  X(SDL_RenderSetLogicalSize)     \
  X(SDL_SetHint)                  \
  X(SDL_SetRenderDrawColor)       \
  X(SDL_SetTextureScaleMode)      \
  X(SDL_SetWindowFullscreen)      \
  X(SDL_SetWindowMinimumSize)     \
  X(SDL_ShowWindow)               \
  X(SDL_StartTextInput)           \
  X(SDL_UnlockSurface)            \
  X(SDL_UnlockTexture)            \
  X(SDL_UpdateWindowSurface)      \
  X(SDL_UpdateWindowSurfaceRects) \
  X(SDL_WaitEvent)                \
  X(SDL_WaitEventTimeout)         \
  X(SDL_getenv)                   \
  X(SDL_strcasecmp)

namespace sdl {

// The table: one pointer a function, of the function's own type, under its
// own name. decltype only names the declared function; nothing links it.
struct Functions {
// (`name` names a member here: it cannot be parenthesized as an expression.)
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define SIMLINEA_SDL_POINTER(name) decltype(&::name) name = nullptr;
  SIMLINEA_SDL_FUNCTIONS(SIMLINEA_SDL_POINTER)
#undef SIMLINEA_SDL_POINTER
};

// The library file opened: libSDL2-2.0.so.0, SDL 2's name on every Linux
// system, or the file SIMLINEA_SDL_LIBRARY names (a test aid: a missing
// file stands for a machine without SDL).
const char* library_name();

// Opens the library and fills the table, the first time; afterwards answers
// as it did then. False when the library cannot be opened or lacks one of
// the functions: why, in Italian, is in failure().
bool load();

// The table, once load() is true.
const Functions& api();

// Why load() was false: one line for standard error, ending in a line end;
// nullptr when it was not.
const char* failure();

}  // namespace sdl
