// The previous pass beside this one: its envelope drawn in light grey under
// the current one, both on the scale of the larger, while the window's C
// key shows it.
#pragma once

#include <string>
#include <vector>

#include "datilinea.h"

namespace confronto {

// The previous pass's curves: light grey, 9:1 on the black page, where dark
// grey's 2.8:1 is too faint for a projector or a tired eye.
constexpr int kGrigio = 7;

// Its line in the caption above the plot: its frequency, its length, its
// load and the load end's standing-wave ratio, three significant digits
// each: "precedente: F 1 kHz, 2 lambda = 500 km, Rc 50, Xc 30, ROS 2.23";
// "inf" at total reflection.
std::string didascalia(const DatiLinea& d);

// The caption above the plot while C shows the previous pass: what the grey
// is, the previous line (didascalia()), and, where the two lines differ,
// what differs, since each curve runs from its own generator to its own
// load on the one axis.
std::vector<std::string> didascalie(const DatiLinea& attuale, const DatiLinea& precedente);

// Of the two full scales, the one both envelopes are drawn on: the larger,
// leaving out a previous one that is no finite number (that line drew
// nothing); the current one when it is no finite number itself.
double scalacomune(double attuale, double precedente);

// Two envelopes share one scale only while the smaller still shows on it:
// at a hundredth of the grid's 245 rows it is two rows tall.
constexpr double kRapportoMassimo = 100;

// What C says when the previous pass cannot be drawn beside this one.
inline constexpr char kPrecedenteFuoriScala[] = "Simulazione precedente con valori fuori scala: nessun confronto";
inline constexpr char kAttualeFuoriScala[] = "Questa simulazione ha valori fuori scala: nessun confronto";
inline constexpr char kScaleLontane[] = "Inviluppi non confrontabili: scale diverse oltre 100 volte";

// Why two envelopes cannot be drawn on one scale, or nullptr when they can:
// either is beyond the calculation's range (`fuori`), or their full scales
// are more than kRapportoMassimo apart.
const char* ostacolo(double attuale, bool attualefuori, double precedente, bool precedentefuori);

}  // namespace confronto
