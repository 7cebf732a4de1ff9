/*
 * Loads SDL at run time and keeps its functions in one table, shared by the accessors below
 * through a single library object. load() hands over the file name, fill() to look up each
 * function and explain() to word a failure; it must succeed before api() is used.
 */
#include "sdl_library.h"

#include "loaded_library.h"

namespace sdl {
namespace {

// Kept open for the rest of the run: SDL's threads and handlers live in it.
loaded_library::Library<Functions>& library() {
  static loaded_library::Library<Functions> l;
  return l;
}

// Stops at the first function not found and returns its name; nullptr means the table is complete.
const char* fill(void* library, Functions& f) {
#define SIMLINEA_SDL_FIND(name) \
  if (!loaded_library::find(library, #name, f.name)) return #name;
  SIMLINEA_SDL_FUNCTIONS(SIMLINEA_SDL_FIND)
#undef SIMLINEA_SDL_FIND
  return nullptr;
}

std::string explain(const std::string& name, const char* missing) {
  const std::string start = "simlinea: impossibile aprire la finestra dei grafici: la libreria grafica " + name;
  if (missing == nullptr) return start + " non si trova o non si carica (va installata: pacchetto libsdl2-2.0-0)\n";
  return start + " non ha la funzione " + missing + " (troppo vecchia: ne va installata una versione recente)\n";
}

}  // namespace

const char* library_name() { return loaded_library::file("SIMLINEA_SDL_LIBRARY", "libSDL2-2.0.so.0"); }

bool load() { return library().load(library_name(), fill, explain); }

const Functions& api() { return library().api(); }

const char* failure() { return library().failure(); }

}  // namespace sdl
