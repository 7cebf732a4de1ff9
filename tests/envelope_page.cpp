// Writes the envelope page the program would draw for a keystroke stream,
// computed on the in-memory screen alone (no window), as a binary PPM in
// the colours the window shows: the reference for a screenshot of the real
// program's window.
//   simlinea_envelope_page KEYS FILE
// KEYS is what a student types from the title page to the key that stops
// the animation, C escapes \n allowed.
#include <cstdio>
#include <string>

#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "console_capture.h"
#include "keyboard.h"
#include "screen.h"
#include "visible_page.h"
#include "animazione.h"

namespace {

void type(const std::string& keys) {
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (keys[k] == '\\' && k + 1 < keys.size() && keys[k + 1] == 'n') {
      keyboard::push('\n');
      ++k;
    } else {
      keyboard::push(static_cast<unsigned char>(keys[k]));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: simlinea_envelope_page KEYS FILE\n");
    return 2;
  }
  std::string quiet;
  console::capture(&quiet);
  type(argv[1]);
  keyboard::close_input();
  keyboard::take();  // the title page's key
  costantilinea();
  caricolinea();
  ondecarico();
  potenzelinea();
  ondeplot(datilinea);  // the last key stops the animation and is the envelope's
  return write_visible_page(argv[2]) ? 0 : 1;
}
