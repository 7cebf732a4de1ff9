// Xlib is SDL's, loaded at run time: the calls are looked up in the copy
// SDL loaded, as x_errors.cpp does.
#include "x_fullscreen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "sdl_library.h"

namespace x_fullscreen {
namespace {

struct Xlib {
  Atom (*intern)(Display*, const char*, Bool);
  int (*get_property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                      unsigned long*, unsigned char**);
  int (*release)(void*);
  Window (*root)(Display*);
};

// The atoms or windows of property `name` of `w`, `type` items of 32 bits,
// at most `most` of them into `out`; how many there were (0 when none, or
// when `w` is gone: the error goes to x_errors.cpp's handler).
unsigned long property(const Xlib& x, Display* d, Window w, const char* name, Atom type,
                       unsigned long* out, unsigned long most) {
  Atom got_type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom atom = x.intern(d, name, False);
  if (x.get_property(d, w, atom, 0, static_cast<long>(most), False, type, &got_type, &format, &count, &after,
                     &data) != Success) {
    return 0;
  }
  unsigned long n = 0;
  if (data != nullptr && got_type == type && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib's 32-bit items are longs
    for (; n < count && n < most; ++n) out[n] = items[n];
  }
  if (data != nullptr) x.release(data);
  return n;
}

}  // namespace

bool possible(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl::api().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (lib == nullptr) return true;
  const Xlib x{reinterpret_cast<decltype(Xlib::intern)>(dlsym(lib, "XInternAtom")),
               reinterpret_cast<decltype(Xlib::get_property)>(dlsym(lib, "XGetWindowProperty")),
               reinterpret_cast<decltype(Xlib::release)>(dlsym(lib, "XFree")),
               reinterpret_cast<decltype(Xlib::root)>(dlsym(lib, "XDefaultRootWindow"))};
  dlclose(lib);  // SDL holds its own reference
  if (!x.intern || !x.get_property || !x.release || !x.root) return true;
  Display* d = info.info.x11.display;
  const Window root = x.root(d);
  // A window manager that runs: the root names its check window, which
  // names itself (a manager that died leaves the root's word behind).
  unsigned long wm = 0, self = 0;
  if (property(x, d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &wm, 1) != 1) return false;
  if (property(x, d, wm, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &self, 1) != 1 || self != wm) return false;
  constexpr unsigned long kMost = 1024;
  static unsigned long supported[kMost];
  const unsigned long n = property(x, d, root, "_NET_SUPPORTED", XA_ATOM, supported, kMost);
  const Atom fullscreen = x.intern(d, "_NET_WM_STATE_FULLSCREEN", False);
  for (unsigned long k = 0; k < n; ++k) {
    if (supported[k] == fullscreen) return true;
  }
  return false;
}

}  // namespace x_fullscreen
