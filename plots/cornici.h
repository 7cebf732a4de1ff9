// The frames of the two plots: a grid of 21 vertical and 21 horizontal lines
// over the plotting rectangle, axis letters and captions along the left edge.
#pragma once

#include "disegno.h"

// The travelling-wave animation's, drawn into the viewport the animation has
// set, over the previous frame; the total wave's caption while `totale` is
// shown. `totalescritto` says whether the page may hold that caption: it is
// wiped once the total is hidden.
void gestwindow1(bool totale, bool& totalescritto);
// The standing-wave envelope's: sets its own viewport and clears the page on
// a light cyan background, which turns black again when the frame is done.
void gestwindow2();

// "valori fuori scala" in yellow at the plot's top right (columns 368 to
// 511, rows 2 to 9), over the frame: the line's values at the generator are
// beyond the calculation's range, which is why the grid stays empty.
void didascaliafuoriscala();
// That line, as a picture's text.
disegno::Testo testofuoriscala();

// A picture's full scale (volts or amperes) beyond its range: no finite
// number, or above 1e15, past the largest prefix its values take (999 T):
// where a line's attenuation has carried the generator's values beyond any
// a line could have (R = 100000 ohm/km at 50 kHz, two wavelengths long:
// e^250). Such a picture says "valori fuori scala" and shows no value.
bool oltreportata(double fondoscala);
// `v`, or NaN (no value shown) beyond the range.
double valoremostrato(double v);
