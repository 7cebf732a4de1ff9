// The standing-wave envelope as numbers: the points the envelope plot
// computed (not its pixels), and the figure and the table the window's S key
// saves from them.
#pragma once

#include <string>
#include <vector>

// One point of the envelope, the values stored for it while drawing.
struct PuntoInviluppo {
  float distcarico;  // distance from the load, m
  float Vx;          // voltage modulus there, V
  float Ix;          // current modulus there, A
};

// The points of the envelope drawn last, from the generator to the load.
const std::vector<PuntoInviluppo>& puntiinviluppo();
void azzerainviluppo();
void aggiungipunto(const PuntoInviluppo& p);

// One header line, then a row a point: distance from the generator (m),
// from the load (m), |V| (V), |I| (A); commas between, a point before the
// decimals, each value the shortest text that reads back as the same float.
std::string csvinviluppo();

// A print-ready figure, SVG on a white background: |V| (left axis) and |I|
// (right axis) against the distance from the generator in km, a legend and
// a caption with the line's constants, its length and its load.
std::string svginviluppo();
