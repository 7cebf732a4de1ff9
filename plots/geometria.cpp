/*
 * Turns fixed fractions of the screen size into pixel corners and makes them the current viewport,
 * clipping on.
 */
#include "geometria.h"

#include "datilinea.h"
#include "graphics.h"

namespace geometria {

Riquadro riquadro() {
  return {pixel(gfx::kWidth * 0.1), pixel(gfx::kHeight * 0.2), pixel(gfx::kWidth * 0.9), pixel(gfx::kHeight * 0.9)};
}

void finestra() {
  const Riquadro r = riquadro();
  setviewport(r.sinistra, r.alto, r.destra, r.basso, 1);
}

}  // namespace geometria
