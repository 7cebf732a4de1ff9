// An envelope as a table (CSV) and as a print-ready figure (SVG), made from
// the points the envelope plot computed: what the window's S key saves.
#pragma once

#include <string>

#include "inviluppo.h"

// One header line, then a row a point: distance from the generator (m),
// from the load (m), |V| (V), |I| (A); commas between, a point before the
// decimals, each value the shortest text that reads back as the same double.
// With `precedente`, four more columns, the same of its points, row by row.
std::string csvinviluppo(const Inviluppo& inv, const Inviluppo* precedente = nullptr);

// A print-ready figure, SVG on a white background: |V| (left axis) and |I|
// (right axis) against the distance from the generator in km, a legend and
// a caption with the line's constants as typed, its length and its load.
// With `precedente`, its curves too, dashed grey, on axes that hold both,
// named in the legend and in a caption line of their own; the page is then
// 200 mm tall instead of 185.
std::string svginviluppo(const Inviluppo& inv, const Inviluppo* precedente = nullptr);
