/*
 * Takes smith::figura's description for the figure medium and serialises it as SVG.
 */
#include "figurasmith.h"

#include "disegno.h"

std::string svgsmith(const smith::Carta& c, const Impostazioni& v) {
  return disegno::svg(smith::figura(c, disegno::Mezzo::figura, v));
}
