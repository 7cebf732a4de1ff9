// The Smith chart as a print-ready figure (SVG): what the window's S key
// saves while the chart shows.
#pragma once

#include <string>

#include "smith.h"

// SVG on a white background, A4 landscape as the envelope's figure: the
// unit circle (id "cerchio-unitario", its centre and radius those of the
// locus's coordinates), the circles of constant r and arcs of constant x
// with their values, the real axis, the ROS circle dashed, the locus of
// Gamma(d) from the load to the generator (id "luogo", one point per
// point of the chart's locus), the load and input points, a legend and a
// caption: zc, zi, |Gamma| and its phase, the ROS of both ends.
// As the window shows it with `v`: the admittance grid (Y), the matches and
// their list under the chart, the page taller by it (M).
std::string svgsmith(const smith::Carta& c, const Impostazioni& v = Impostazioni{});
