// The pieces of the travelling-wave animation, for ondeplot and its tests.
// Internal to plots/ and its tests.
#pragma once

namespace animazione {

// The instantaneous voltage (V) and current (A) of one wave at a point, at
// the current shift, as the animation plots them.
struct Istante {
  float tensione, corrente;
};
// The direct and the reflected wave at `xavanti` metres from the generator.
Istante diretta(float xavanti);
Istante riflessa(float xavanti);

// Opens the screen and sets the clipping viewport around the plot.
void impostazione();
// The direct voltage and current along the line, 2000 points each, in
// `colore`; leaves `i` at 2000.
void dirette(int colore);
// The reflected voltage and current in `colore`; leaves `j` at 0, or, with
// `fermabile`, stops as soon as a key is waiting after a pair of points.
void riflesse(int colore, bool fermabile);
// Erase the traces last drawn, in the background colour, by plotting their
// recorded points again: the same pixels and fields as drawing them once more
// at the same shift. The reflected one stops as soon as a key is waiting
// after a pair of points.
void cancelladirette();
void cancellariflesse();
// One whole frame at the current `shift`: grid, waves drawn and shown, waves
// erased. True when a key stopped it; the key stays queued.
bool fotogramma();

}  // namespace animazione
