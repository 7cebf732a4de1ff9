// The program in a browser page: the page's terminal and canvas in place of
// the terminal and the window, no command line, and the session always
// written to a report file that the page offers as a download.
#include <span>
#include <string>

#include "console.h"
#include "graphics.h"
#include "options.h"
#include "page_window.h"
#include "simlinea.h"
#include "tastifinestra.h"

namespace {

constexpr char kRapporto[] = "rapporto.txt";  // in the page's own file system

// One line a key: the index of its binding, the name the keyboard gives its
// physical key ("" for a letter), the characters it types, its name, its
// one or two lines of F1's box. The window's keys, an empty line, then the
// keys of the probe and of the panel of values, which the plots take.
std::string elenco() {
  std::string text;
  int indice = 0;
  const auto righe = [&](std::span<const tastifinestra::Tasto> tasti) {
    for (const tastifinestra::Tasto& t : tasti) {
      text += std::to_string(indice++) + "\t" + physicalkeyname(t.tasto.key) + "\t" + t.tasto.chars + "\t" + t.nome +
              "\t" + tastifinestra::primariga(t, tastifinestra::Ospite::kPagina);
      if (t.righe[1]) text += std::string("\t") + t.righe[1];
      text += "\n";
    }
  };
  righe(tastifinestra::tasti());
  text += "\n";
  righe(tastifinestra::tastimisura());
  return text;
}

// The physical key of the binding `indice`, as elenco() numbers them.
PhysicalKey fisico(int indice) {
  const std::span<const tastifinestra::Tasto> finestra = tastifinestra::tasti(), misura = tastifinestra::tastimisura();
  const auto k = static_cast<std::size_t>(indice);
  if (indice < 0 || k >= finestra.size() + misura.size()) return PhysicalKey::kNone;
  return k < finestra.size() ? finestra[k].tasto.key : misura[k - finestra.size()].tasto.key;
}

}  // namespace

// For the page's buttons: the window's keys, as the program's table has them.
extern "C" const char* simlinea_tasti() {
  static const std::string text = elenco();
  return text.c_str();
}

// The page's input never ends and its canvas is never closed: the ends the
// desktop finds inside a run do not come here. Were one raised, it would
// leave where it is found, the browser build catching no exception
// (CMakeLists.txt).
int main() {
  console_report(kRapporto, name_and_version().c_str());
  console_start();
  page_window::install(&fisico);
  tastifinestra::installa(tastifinestra::Ospite::kPagina);
  exitprogram(simlinea());
}
