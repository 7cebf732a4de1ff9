// libpng, loaded when the first screenshot is taken. The program does not
// link it: a run that takes no F12 picture starts without mapping libpng
// and the zlib it pulls in, and a machine without libpng loses only the
// screenshot. The PNG writer opens it with dlopen the first time, and calls
// it through one table of functions, looked up by name; libpng's header
// gives their types and the image's layout. Internal to platform/files.
#pragma once

#include <png.h>

// Every libpng function the PNG writer calls, each once: the row by row
// interface, which writes an image of 8-bit palette indices (the simplified
// one gives 16 colours 4 bits a pixel).
#define SIMLINEA_PNG_FUNCTIONS(X) \
  X(png_create_write_struct)      \
  X(png_create_info_struct)       \
  X(png_set_longjmp_fn)           \
  X(png_longjmp)                  \
  X(png_init_io)                  \
  X(png_set_IHDR)                 \
  X(png_set_PLTE)                 \
  X(png_write_info)               \
  X(png_write_row)                \
  X(png_write_end)                \
  X(png_destroy_write_struct)

namespace png_library {

// The table: one pointer a function, of the function's own type, under its
// own name. decltype only names the declared function; nothing links it.
struct Functions {
// (`name` names a member here: it cannot be parenthesized as an expression.)
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define SIMLINEA_PNG_POINTER(name) decltype(&::name) name = nullptr;
  SIMLINEA_PNG_FUNCTIONS(SIMLINEA_PNG_POINTER)
#undef SIMLINEA_PNG_POINTER
};

// The library file opened: libpng16.so.16, the name of the libpng whose
// header the writer is built with, or the file SIMLINEA_PNG_LIBRARY names
// (a test aid: a missing file stands for a machine without libpng).
const char* library_name();

// Opens the library and fills the table, the first time; afterwards answers
// as it did then. False when the library cannot be opened or lacks one of
// the functions: why, in Italian, is in failure().
bool load();

// The table, once load() is true.
const Functions& api();

// Why load() was false, as the reason of "Schermata non salvata: ..." (no
// line end); nullptr when it was not.
const char* failure();

}  // namespace png_library
