#include "png_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace png_library {
namespace {

struct Loaded {
  bool tried = false;
  bool ok = false;
  std::string why;  // failure()'s reason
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
#define SIMLINEA_PNG_FIND(name) \
  if (!find(library, #name, f.name)) return #name;
  SIMLINEA_PNG_FUNCTIONS(SIMLINEA_PNG_FIND)
#undef SIMLINEA_PNG_FIND
  return nullptr;
}

}  // namespace

const char* library_name() {
  const char* named = std::getenv("SIMLINEA_PNG_LIBRARY");
  return named != nullptr && *named != '\0' ? named : "libpng16.so.16";
}

bool load() {
  Loaded& l = loaded();
  if (l.tried) return l.ok;
  l.tried = true;
  const std::string name = library_name();
  // Kept open for the rest of the run: the next F12 finds it there.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    l.why = "la libreria " + name + " non si trova o non si carica (va installata: pacchetto libpng16-16)";
    return false;
  }
  if (const char* missing = fill(library, l.functions)) {
    l.why = "la libreria " + name + " non ha la funzione " + missing +
            " (troppo vecchia: ne va installata una versione recente)";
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

}  // namespace png_library
