// What the window draws over the pass's pictures while its keys ask for it:
// the probe along the line (a cursor on the animation and the envelope, a
// point of the locus on the Smith chart) with the box of what a meter reads
// there, and the panel of the line's values (V). Each is a picture's
// description, drawn over the page after the picture itself.
#pragma once

#include <string>

#include "datilinea.h"
#include "disegno.h"
#include "screen.h"

namespace misura {

// Steps of the probe along the line, from the generator (0) to the load.
constexpr int kPassi = 2000;

// What the window shows over its pictures.
struct Sopra {
  int sonda = -1;         // the probe's step from the generator; -1: not shown
  bool pannello = false;  // V: the panel is open
  int scelta = 0;         // the value selected in it (ritocchi::Valore)
  bool digita = false;    // Enter: a value being typed into it
  std::string riga;       // what has been typed so far
  std::string rifiuto;    // why the last value typed was refused, or empty
};

// Where the boxes go, once chosen for a picture: the animation's frames
// keep the corners its first frame chose.
struct Posti {
  bool scelti = false;
  int sonda[2]{}, pannello[2]{};  // the top-left corners, page pixels
};

// Which picture is under it: the probe's cursor is a vertical line over the
// plots' rectangle, a point of the locus on the chart.
enum class Sotto { animazione, inviluppo, smith };

// The probe's distance from the load, m.
double distanza(const DatiLinea& d, int passo);

// The probe's step at column `x` of the animation's and the envelope's
// plots (the ends beyond them), to the nearest.
int passosotto(int x);
// The probe's step whose point of the locus on the Smith chart is the
// nearest to the pixel (x, y); the generator's on a tie.
int passosullacarta(const DatiLinea& d, int x, int y);

// What goes over the picture on the page `pagina` of `g`: the probe's
// cursor and box, the panel, each box in a corner of the picture where it
// covers the fewest pixels of the curves already drawn. The viewport and
// the colour are left as `g` has them.
// `posti`, unless already chosen, is set to the corners chosen.
disegno::Figura figura(const DatiLinea& d, const Sopra& s, Sotto sotto, const gfx::Screen& g, int pagina,
                       Posti& posti);

}  // namespace misura
