#include "viste.h"

#include "colours.h"
#include "figurasmith.h"
#include "smith.h"

namespace {

const VistaTenuta kTenute[] = {
    {[](gfx::Screen& g, const DatiLinea& d) { smith::disegna(g, smith::carta(d)); }, gfx::kBlack, "-smith.svg",
     [](const DatiLinea& d) { return svgsmith(smith::carta(d)); }, "Carta di Smith salvata:",
     "Carta di Smith non salvata: ",
     [](gfx::Screen& g, const DatiLinea& d, const Impostazioni& v) { smith::disegna(g, smith::carta(d), v); },
     [](const DatiLinea& d, const Impostazioni& v) { return svgsmith(smith::carta(d), v); }},
};

}  // namespace

namespace viste {

const VistaTenuta& smith() { return kTenute[0]; }

std::span<const VistaTenuta> tenute() { return kTenute; }

}  // namespace viste
