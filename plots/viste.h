// The pictures the window can hold over the pass's plots, one a line of
// the table: each is drawn whole from the line of the pass, on the page not
// shown, and stays there, frozen, until its key again or Enter brings the
// picture back as it was; meanwhile S saves its figure. A new picture is a
// file of plots/ with its drawing and its figure, a line of the table, and
// the line of its key in the window's key table (tastifinestra.cpp).
#pragma once

#include <span>
#include <string>

#include "datilinea.h"
#include "sessione.h"
#include "screen.h"

struct VistaTenuta {
  // The whole picture of the line `d` on the active page of `g`, a screen of
  // its own, as the window's keys `i` ask for it: whatever `g` is left with
  // is the picture's alone.
  void (*disegna)(gfx::Screen& g, const DatiLinea& d, const Impostazioni& i);
  int sfondo;             // the colour palette entry 0 shows meanwhile
  const char* suffisso;   // the name of the file S saves ends so
  std::string (*figura)(const DatiLinea& d, const Impostazioni& i);  // what that file holds
  const char* salvata;    // what S says on standard error once saved...
  const char* nonsalvata;  // ...or not
  const char* suffissotabella = nullptr;  // a second file S saves beside it, if any
  std::string (*tabella)(const DatiLinea& d, const Impostazioni& i) = nullptr;  // and what it holds
};

namespace viste {

// The Smith chart, Z.
const VistaTenuta& smith();

// The line across frequencies, B.
const VistaTenuta& frequenza();

// The Smith chart with the input's Gamma over the frequency band drawn over
// it: B while the chart shows.
const VistaTenuta& smithbanda();

// All of them, in the order of their keys.
std::span<const VistaTenuta> tenute();

}  // namespace viste
