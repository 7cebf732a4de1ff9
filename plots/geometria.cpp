/*
 * Fixes the screen area whose top left corner is the plots' origin.
 */
#include "geometria.h"

#include "datilinea.h"
#include "graphics.h"

namespace geometria {

// The final 1 turns clipping on, so points outside are not drawn.
void finestra() {
  setviewport(pixel(gfx::kWidth * 0.1), pixel(gfx::kHeight * 0.2), pixel(gfx::kWidth * 0.9),
              pixel(gfx::kHeight * 0.9), 1);
}

}  // namespace geometria
