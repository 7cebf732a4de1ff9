// The envelope's table and figure from arbitrary values: the line's and the
// load's fields, then points, each a float of the input (NaN, infinities,
// zero and negative lengths included). Every table row has four values and
// every coordinate of the figure is a plain finite number.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datilinea.h"
#include "inviluppo.h"

namespace {

float next(const std::uint8_t*& data, std::size_t& size) {
  float v = 0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return v;
}

// The coordinates (attributes x, y, x1, y1, x2, y2, points) hold digits,
// signs, points, commas and spaces only.
bool coordinate_finite(const std::string& svg) {
  for (const char* name : {" x=\"", " y=\"", " x1=\"", " y1=\"", " x2=\"", " y2=\"", " points=\""}) {
    for (std::size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
      const std::size_t from = at + std::strlen(name), to = svg.find('"', from);
      if (svg.find_first_not_of("-0123456789., ", from) < to) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DatiLinea& d = datilinea;
  d = DatiLinea{};
  for (float* f : {&d.num_onde, &d.lambda, &d.resistenzak, &d.capacitak, &d.conduttanzak, &d.induttanzak,
                   &d.F, &d.Rc, &d.Xc, &d.Vc, &d.R, &d.Vmax, &d.Vmin}) {
    *f = next(data, size);
  }
  azzerainviluppo();
  while (size >= 3 * sizeof(float)) {
    const float distcarico = next(data, size), V = next(data, size), I = next(data, size);
    aggiungipunto({distcarico, V, I});
  }
  const std::string csv = csvinviluppo(), svg = svginviluppo();
  std::size_t commas = 0, lines = 0;
  for (char c : csv) {
    commas += c == ',';
    lines += c == '\n';
  }
  if (lines != puntiinviluppo().size() + 1 || commas != 3 * lines) std::abort();
  if (!coordinate_finite(svg) || svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) std::abort();
  return 0;
}
