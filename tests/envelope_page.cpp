// Writes the envelope page the program would draw for a keystroke stream,
// computed on the in-memory screen alone (no window), as a binary PPM in
// the colours the window shows: the reference for a screenshot of the real
// program's window.
//   simlinea_envelope_page [--previous PREVIOUS] [--compare] [--values] KEYS FILE
// KEYS is what a student types from the title page to the key that stops
// the animation, C escapes \n allowed. PREVIOUS, the same from the title
// page to the end of the report, is the pass before, whose envelope
// --compare shows under this one (the window's C key); --values shows the
// values on the axes (its A key).
#include <cstdio>
#include <cstring>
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
#include "confronto.h"
#include "etichette.h"
#include "plots_session.h"

namespace {

DatiLinea& datilinea = prova::sessione.linea;

}  // namespace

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

// The four report pages, from the title page's key.
void report() {
  keyboard::take();  // the title page's key
  costantilinea(datilinea);
  caricolinea(datilinea);
  ondecarico(datilinea);
  potenzelinea(datilinea);
}

}  // namespace

int main(int argc, char** argv) {
  const char* previous = nullptr;
  int k = 1;
  for (; k < argc && std::strncmp(argv[k], "--", 2) == 0; ++k) {
    if (std::strcmp(argv[k], "--previous") == 0 && k + 1 < argc) previous = argv[++k];
    else if (std::strcmp(argv[k], "--compare") == 0) prova::setcomparison(true);
    else if (std::strcmp(argv[k], "--values") == 0) prova::setaxisvalues(true);
    else break;
  }
  if (argc - k != 2) {
    std::fprintf(stderr, "usage: simlinea_envelope_page [--previous PREVIOUS] [--compare] [--values] KEYS FILE\n");
    return 2;
  }
  std::string quiet;
  console::capture(&quiet);
  if (previous) type(previous);
  type(argv[k]);
  keyboard::close_input();
  DatiLinea before{};
  if (previous) {
    report();
    before = datilinea;
  }
  report();
  prova::sessione.precedente.reset();
  if (previous) prova::sessione.precedente = before;
  Piano piano(prova::sessione);
  piano.anima();
  piano.inviluppo();  // the last key stops the animation and is the envelope's
  return write_visible_page(argv[k + 1]) ? 0 : 1;
}
