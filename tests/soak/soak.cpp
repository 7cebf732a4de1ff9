// A thousand whole passes of the example line in one process: title, the
// four report pages, the animation stopped by a key, the envelope, the
// decision to go on, and e at the next title. The memory in use after the
// last pass must be within 1 MiB of that after the tenth.
//
// Usage: simlinea_soak [passes] [--window]
//   --window  draws through the headless SDL window (dummy driver) instead
//             of the in-memory screen alone
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "simlinea.h"
#include "console_capture.h"
#include "ending.h"
#include "keyboard.h"
#include "display.h"
#include "window.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// The sanitizer's allocator statistics (its public interface; gcc ships no
// header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr long kMiB = 1 << 20;
constexpr int kWarmUp = 10;  // passes before the first measurement

// One pass as piped keys: a key at the title, the line (R, C, G, L, F,
// length) and its page's key, the load (Rc, Xc, Vc), the five keys of the
// load and waves pages and the powers page's key; then one key that stops
// the animation and is taken by the envelope, E to go on, e at the title.
constexpr char kPass[] =
    "x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\nxEe";

// Heap bytes in use: the allocator's own count (the sanitizer's when it
// replaces malloc, whose freed blocks wait in quarantine).
long heap_in_use() {
#ifdef SOAK_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long>(mallinfo2().uordblks);
#endif
}

long resident() {
  long pages = 0, rss = 0;
  std::ifstream("/proc/self/statm") >> pages >> rss;
  return rss * sysconf(_SC_PAGESIZE);
}

struct Memory {
  long heap, rss;
};

Memory measure() { return {heap_in_use(), resident()}; }

// One whole pass through simlinea(); false if the program ended otherwise
// than at the title's e.
bool pass(std::string& output) {
  output.clear();
  keyboard::reset();
  for (const char* k = kPass; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
  keyboard::close_input();  // a key short ends the program instead of hanging
  try {
    return simlinea() == 0 && output.find("POTENZA FORNITA AL CARICO") != std::string::npos;
  } catch (const platform::End&) {  // a key short: the run's end came up here
    return false;
  }
}

bool passes(int from, int to, std::string& output) {
  for (int n = from; n <= to; ++n) {
    if (!pass(output)) {
      std::fprintf(stderr, "pass %d did not come back to the title\n", n);
      return false;
    }
  }
  return true;
}

void show(const char* when, Memory m) {
  std::printf("%-22s heap in use %9ld B   resident %9ld B\n", when, m.heap, m.rss);
}

}  // namespace

int main(int argc, char** argv) {
  int total = 1000;
  bool with_window = false;
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--window") == 0) with_window = true;
    else total = std::atoi(argv[a]);
  }
  if (total <= kWarmUp) total = kWarmUp + 1;
  if (with_window) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window::install();
  }
  std::string output;
  console::capture(&output);

  if (!passes(1, kWarmUp, output)) return 1;
  const Memory early = measure();
  if (!passes(kWarmUp + 1, total, output)) return 1;
  const Memory late = measure();

  show("after pass 10:", early);
  char label[32];
  std::snprintf(label, sizeof label, "after pass %d:", total);
  show(label, late);
  const long heap_growth = late.heap - early.heap;
  long rss_growth = late.rss - early.rss;
  std::printf("growth: heap %ld B, resident %ld B (limit %ld B)\n", heap_growth, rss_growth, kMiB);
  display::shutdown();
#ifdef SOAK_ASAN
  rss_growth = 0;  // freed blocks held in quarantine make the resident size grow
#endif
  return heap_growth <= kMiB && rss_growth <= kMiB ? 0 : 1;
}
