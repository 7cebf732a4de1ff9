// What the two frames and the two plots share: the plotting rectangle drawn
// from the screen size.
#pragma once

#include "screen.h"

namespace geometria {

// Plot width W and height H, in pixels (512 and just below 245).
inline double larghezza() { return gfx::kWidth * 0.8; }
inline double altezza() { return gfx::kHeight * 0.7; }

// Rows of the voltage and current zero lines of the animation (61, 183).
// 2.0999999999999996 is 0.7 * 3 as the double product gives it.
inline double zerotensione() { return altezza() / 4; }
inline double zerocorrente() { return gfx::kHeight * 2.0999999999999996 / 4; }

// The envelope's full scale as a part of the plot's height: its grid's
// second line from the top (row 24), so that a flat envelope, a matched
// line's, is seen below the frame's top line and not lost in it.
inline double fondoinviluppo() { return 0.9; }

// The clipping viewport around the plotting rectangle: (64, 70, 576, 315).
struct Riquadro {
  int sinistra, alto, destra, basso;
};
Riquadro riquadro();
void finestra();

}  // namespace geometria
