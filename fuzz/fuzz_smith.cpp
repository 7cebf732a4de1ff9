// The Smith chart from arbitrary results: the reflection coefficient, the
// line's constants and length, Zo, the load, the input impedance and the
// standing-wave ratios, each a float of the input (NaN, infinities, zero
// and negative values included). The chart is drawn on the in-memory
// screen, and every coordinate of its figure is a plain finite number.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datilinea.h"
#include "figurasmith.h"
#include "graphics.h"
#include "smith.h"
#include "figure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool opened = (initgraph(9, 1, " "), true);
  (void)opened;
  DatiLinea d{};
  Ingressi& t = d.digitati;
  Risultati& r = d.risultati;
  double zr = 0, zx = 0;
  for (double* f : {&r.onde.R, &r.onde.argR, &r.costanti.alfa, &r.costanti.beta, &r.costanti.lambda, &t.num_onde,
                   &r.costanti.Ro, &t.Rc, &t.Xc, &zr, &zx, &r.potenze.uscita.Vmax, &r.potenze.uscita.Vmin,
                   &r.potenze.ingresso.Vmax, &r.potenze.ingresso.Vmin}) {
    *f = next(data, size);
  }
  d.usati = letti(t);
  r.onde.Zi = {zr, zx};
  const smith::Carta c = smith::carta(d);
  setactivepage(1);
  smith::disegna(gfx::screen(), c);
  const std::string svg = svgsmith(c);
  if (!coordinate_finite(svg) || svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) std::abort();
  return 0;
}
