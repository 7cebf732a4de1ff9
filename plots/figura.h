// An envelope as a table (CSV) and as a print-ready figure (SVG), made from
// the points the envelope plot computed: what the window's S key saves.
#pragma once

#include <cstddef>
#include <string>

#include "disegno.h"
#include "inviluppo.h"

// One header line, then a row a point: distance from the generator (m),
// from the load (m), |V| (V), |I| (A); commas between, a point before the
// decimals, each value the shortest text that reads back as the same double.
// With `precedente`, four more columns, the same of its points, row by row.
// With `adattato` (M), two more columns after those: |V| and |I| of the
// line with the match in place, adattato_modulo_V_V and adattato_modulo_I_A.
std::string csvinviluppo(const Inviluppo& inv, const Inviluppo* precedente = nullptr,
                         const Adattato* adattato = nullptr);

// A print-ready figure, SVG on a white background: |V| (left axis) and |I|
// (right axis) against the distance from the generator in km, a legend and
// a caption with the line's constants as typed, its length and its load.
// With `precedente`, its curves too, dashed grey, on axes that hold both,
// named in the legend and in a caption line of their own; the page is then
// 200 mm tall instead of 185.
// With `adattato` (M), its curves over them, blue, the match's place marked,
// named in the legend and in a caption line with the ROS toward the
// generator; the page 15 mm taller.
std::string svginviluppo(const Inviluppo& inv, const Inviluppo* precedente = nullptr,
                         const Adattato* adattato = nullptr);

// The envelope's picture, beside `precedente`'s if any. In the figure, the
// whole page svginviluppo writes. On the screen, what lies over its frame
// (gestwindow2), in the frame's viewport: "valori fuori scala" when the
// full scale is no finite number, the previous pass's caption and its
// curves in grey, the values on the axes with `valori`, then the pixels of
// the points of `inv` so far (pixelinviluppo).
// With `adattato`, on the screen its curves over those of `inv`, voltage
// white and current light blue, the match's place a white line, and a
// caption line in white.
disegno::Figura figurainviluppo(const Inviluppo& inv, const Inviluppo* precedente, disegno::Mezzo mezzo,
                                bool valori = false, const Adattato* adattato = nullptr);

// The screen's pixels of the points [da, a) of `inv`, a point a column: its
// voltage in light red, its current times Ro in light green, on the full
// scale the load end's maximum carried back to the generator (the larger of
// the two lines' with `precedente`), zero at the plot's bottom row.
disegno::Pixels pixelinviluppo(const Inviluppo& inv, const Inviluppo* precedente, std::size_t da, std::size_t a);

// A value as the tables write it: the shortest text that reads back as the
// same double, a point before the decimals.
std::string testonumero(double v);

// The envelope's caption of the line `d` alone, centred on the figure's
// page of 1080 units from row `y`, 30 units a line: its constants as typed,
// its length, its load, and where the simplified model does not hold (or
// the exact model's Zo and constants).
void didascalialinea(disegno::Figura& f, const DatiLinea& d, double y);
