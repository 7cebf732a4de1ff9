/*
 * Opens libpng on demand through one static loader, which holds both the table of function
 * pointers and the reason of a failure; load() must have answered true before a pointer taken from
 * api() is called.
 */
#include "png_library.h"

#include "loaded_library.h"

namespace png_library {
namespace {

// Kept open for the rest of the run: the next F12 finds it there.
loaded_library::Library<Functions>& library() {
  static loaded_library::Library<Functions> l;
  return l;
}

const char* fill(void* library, Functions& f) {
// Expands to one lookup a function: the first name not found ends fill() and is returned, nullptr
// means the table is complete.
#define SIMLINEA_PNG_FIND(name) \
  if (!loaded_library::find(library, #name, f.name)) return #name;
  SIMLINEA_PNG_FUNCTIONS(SIMLINEA_PNG_FIND)
#undef SIMLINEA_PNG_FIND
  return nullptr;
}

std::string explain(const std::string& name, const char* missing) {
  if (missing == nullptr) return "la libreria " + name + " non si trova o non si carica (va installata: pacchetto libpng16-16)";
  return "la libreria " + name + " non ha la funzione " + missing +
         " (troppo vecchia: ne va installata una versione recente)";
}

}  // namespace

const char* library_name() { return loaded_library::file("SIMLINEA_PNG_LIBRARY", "libpng16.so.16"); }

bool load() { return library().load(library_name(), fill, explain); }

const Functions& api() { return library().api(); }

const char* failure() { return library().failure(); }

}  // namespace png_library
