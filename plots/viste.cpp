/*
 * Each picture is computed afresh from the line's data and the settings at every call, for the
 * window and for the saved file alike, so both follow the same settings. The accessors return
 * entries of one constant table, whose addresses the key actions compare to tell which picture is
 * held.
 */
#include "viste.h"

#include "colours.h"
#include "figurasmith.h"
#include "frequenza.h"
#include "smith.h"

namespace {

// The chart with the input's Gamma from F/100 to 100 F, or 0 to 4 F, over it.
smith::Carta cartabanda(const DatiLinea& d, const Impostazioni& i) {
  smith::Carta c = smith::carta(d);
  const frequenza::Risposta r = frequenza::risposta(d, i.logaritmica);
  c.banda.reserve(r.punti.size());
  // One point per sample, in order and none skipped, so that r.indiceF, copied below, still fits
  // banda.
  for (const frequenza::Campione& k : r.punti) c.banda.push_back(k.carta);
  c.indicebanda = r.indiceF;
  c.bandalogaritmica = i.logaritmica;
  return c;
}

// The accessors below pick entries by position, so a new one belongs at the end. Entries that omit
// the last two fields get nullptr there: no second file.
const VistaTenuta kTenute[] = {
    {[](gfx::Screen& g, const DatiLinea& d, const Impostazioni& i) { smith::disegna(g, smith::carta(d), i); },
     gfx::kBlack, "-smith.svg",
     [](const DatiLinea& d, const Impostazioni& i) { return svgsmith(smith::carta(d), i); },
     "Carta di Smith salvata:", "Carta di Smith non salvata: "},
    {[](gfx::Screen& g, const DatiLinea& d, const Impostazioni& i) {
       // i.parti affects the drawing and the SVG only; the CSV is made without it.
       frequenza::disegna(g, frequenza::risposta(d, i.logaritmica), i.parti);
     },
     gfx::kBlack, "-frequenza.svg",
     [](const DatiLinea& d, const Impostazioni& i) { return frequenza::svg(frequenza::risposta(d, i.logaritmica), i.parti); },
     "Risposta in frequenza salvata:", "Risposta in frequenza non salvata: ", "-frequenza.csv",
     [](const DatiLinea& d, const Impostazioni& i) { return frequenza::csv(frequenza::risposta(d, i.logaritmica)); }},
    {[](gfx::Screen& g, const DatiLinea& d, const Impostazioni& i) { smith::disegna(g, cartabanda(d, i), i); },
     gfx::kBlack, "-smith.svg",
     [](const DatiLinea& d, const Impostazioni& i) { return svgsmith(cartabanda(d, i), i); }, "Carta di Smith salvata:",
     "Carta di Smith non salvata: "},
};

}  // namespace

namespace viste {

const VistaTenuta& smith() { return kTenute[0]; }

const VistaTenuta& frequenza() { return kTenute[1]; }

const VistaTenuta& smithbanda() { return kTenute[2]; }

std::span<const VistaTenuta> tenute() { return kTenute; }

}  // namespace viste
