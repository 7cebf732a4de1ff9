#include "sdl_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace sdl {
namespace {

struct Loaded {
  bool tried = false;
  bool ok = false;
  std::string why;  // failure()'s line
  Functions functions;
};

Loaded& loaded() {
  static Loaded l;
  return l;
}

// One function of the table from `library`: false when it is not there.
template <typename Pointer>
bool find(void* library, const char* name, Pointer& slot) {
  slot = reinterpret_cast<Pointer>(dlsym(library, name));
  return slot != nullptr;
}

// Every function of the table, or the name of the first one missing.
const char* fill(void* library, Functions& f) {
#define SIMLINEA_SDL_FIND(name) \
  if (!find(library, #name, f.name)) return #name;
  SIMLINEA_SDL_FUNCTIONS(SIMLINEA_SDL_FIND)
#undef SIMLINEA_SDL_FIND
  return nullptr;
}

}  // namespace

const char* library_name() {
  const char* named = std::getenv("SIMLINEA_SDL_LIBRARY");
  return named != nullptr && *named != '\0' ? named : "libSDL2-2.0.so.0";
}

bool load() {
  Loaded& l = loaded();
  if (l.tried) return l.ok;
  l.tried = true;
  const std::string name = library_name();
  // Kept open for the rest of the run: SDL's threads and handlers live in it.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    l.why = "simlinea: impossibile aprire la finestra dei grafici: la libreria grafica " + name +
            " non si trova o non si carica (va installata: pacchetto libsdl2-2.0-0)\n";
    return false;
  }
  if (const char* missing = fill(library, l.functions)) {
    l.why = "simlinea: impossibile aprire la finestra dei grafici: la libreria grafica " + name +
            " non ha la funzione " + missing + " (troppo vecchia: ne va installata una versione recente)\n";
    dlclose(library);
    l.functions = Functions{};
    return false;
  }
  l.ok = true;
  return true;
}

const Functions& api() { return loaded().functions; }

const char* failure() {
  const Loaded& l = loaded();
  return l.tried && !l.ok ? l.why.c_str() : nullptr;
}

}  // namespace sdl
