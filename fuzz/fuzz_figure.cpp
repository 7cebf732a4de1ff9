// The envelope's table and figure from arbitrary values: the line's and the
// load's fields, then points, each a float of the input (NaN, infinities,
// zero and negative lengths included). Every table row has the columns its
// heading names (four values, and a note where values are out of range) and
// every coordinate of the figure is a plain finite number.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datilinea.h"
#include "figura.h"
#include "inviluppo.h"
#include "figure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DatiLinea d{};
  Inviluppo inv{&d, {}};
  Ingressi& t = d.digitati;
  Risultati& r = d.risultati;
  for (double* f : {&t.num_onde, &r.costanti.lambda, &t.resistenzak, &t.capacitak, &t.conduttanzak,
                   &t.induttanzak, &t.F, &t.Rc, &t.Xc, &t.Vc, &r.onde.R, &r.potenze.uscita.Vmax,
                   &r.potenze.uscita.Vmin}) {
    *f = next(data, size);
  }
  d.usati = letti(t);
  while (size >= 3 * sizeof(float)) {
    const float distcarico = next(data, size), V = next(data, size), I = next(data, size);
    inv.punti.push_back({distcarico, V, I});
  }
  const std::string csv = csvinviluppo(inv), svg = svginviluppo(inv);
  std::size_t commas = 0, lines = 0, heading = 0;
  for (char c : csv) {
    commas += c == ',';
    lines += c == '\n';
    if (lines == 0) heading += c == ',';
  }
  if (lines != inv.punti.size() + 1 || heading < 3 || commas != heading * lines) std::abort();
  if (!coordinate_finite(svg) || svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) std::abort();
  return 0;
}
