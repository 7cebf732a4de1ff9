// Writes the envelope page the program would draw for a keystroke stream,
// computed on the in-memory screen alone (no window), as a binary PPM in
// the colours the window shows: the reference for a screenshot of the real
// program's window.
//   simlinea_envelope_page [--previous PREVIOUS] [--compare] [--values] [--f12 PICTURE] KEYS FILE
// KEYS is what a student types from the title page to the key that stops
// the animation, C escapes \n allowed. PREVIOUS, the same from the title
// page to the end of the report, is the pass before, whose envelope
// --compare shows under this one (the window's C key); --values shows the
// values on the axes (its A key); --f12 PICTURE writes the page also as F12
// saves it in the window, to PICTURE (a new name, FOLDER/STEM.png).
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
#include "screenshot.h"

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

// The visible page as F12 saves it, under `path` (FOLDER/STEM.png).
bool f12(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const gfx::Screen& s = gfx::screen();
  const Saved saved = platform::take_screenshot(s.page(s.visual_page()), s.background(), folder,
                                                name.substr(0, name.rfind(".png")));
  if (saved.paths.empty()) std::fprintf(stderr, "simlinea_envelope_page: %s\n", saved.reason.c_str());
  return !saved.paths.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const char* previous = nullptr;
  std::string picture;
  int k = 1;
  for (; k < argc && std::strncmp(argv[k], "--", 2) == 0; ++k) {
    if (std::strcmp(argv[k], "--previous") == 0 && k + 1 < argc) previous = argv[++k];
    else if (std::strcmp(argv[k], "--compare") == 0) prova::setcomparison(true);
    else if (std::strcmp(argv[k], "--values") == 0) prova::setaxisvalues(true);
    else if (std::strcmp(argv[k], "--f12") == 0 && k + 1 < argc) picture = argv[++k];
    else break;
  }
  if (argc - k != 2) {
    std::fprintf(stderr, "usage: simlinea_envelope_page [--previous PREVIOUS] [--compare] [--values] [--f12 PICTURE] "
                 "KEYS FILE\n");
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
  if (!picture.empty() && !f12(picture)) return 1;
  return write_visible_page(argv[k + 1]) ? 0 : 1;
}
