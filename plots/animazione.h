// The pieces of the travelling-wave animation, for ondeplot and its tests.
// Internal to plots/ and its tests.
#pragma once

#include <cstdint>
#include <vector>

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
// The reflected voltage and current in `colore`; leaves `j` at 0.
void riflesse(int colore);
// The total voltage and current, direct + reflected at each point the last
// dirette and riflesse drew (their values added in double, stored as float),
// on the direct wave's scale, in `colore`. Sets no field of the record.
void totali(int colore);
// The total's points last drawn, in the order drawn (none once erased): the
// column, the voltage's row and the current's row.
struct Righe {
  std::int16_t x, tensione, corrente;
};
std::vector<Righe> righetotali();
// Erase the traces last drawn, in the background colour, by plotting their
// recorded points again: the same pixels and fields as drawing them once more
// at the same shift. The reflected one stops as soon as a key is waiting
// after a pair of points. Erasing the total sets no field, and forgets it.
void cancelladirette();
void cancellatotali();
void cancellariflesse();
// One whole frame at the current `shift`: grid, waves drawn (the total too,
// after them, while totalwave() says so) and shown, waves erased, the
// reflected last. True when a key stopped it; the key stays queued.
bool fotogramma();

}  // namespace animazione
