// A picture described once, as a short list of primitives, for the two
// places it goes: the screen (disegna) and the SVG figure the window's S key
// saves (svg). A figure's description is made for one of them (Mezzo): the
// shapes, their order and their texts are the figure's own, written once;
// what the two pages do not share (the screen's 8x8 font and pixel offsets,
// the figure's fonts and units) is data of the primitives.
//
// Coordinates are the page's: pixels of the screen's viewport (Finestra),
// units of the figure's page. A primitive marked `piano` is in the plot's
// own units instead and goes through the figure's Mappa: rounded to the
// nearest pixel on the screen, as it is in the figure.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "screen.h"

namespace disegno {

enum class Mezzo : std::uint8_t { schermo, figura };

struct Punto {
  double x{}, y{};
};

// From the plot's units to the page: (x0 + sx x, y0 - sy y), y upward.
struct Mappa {
  double x0 = 0, y0 = 0, sx = 1, sy = -1;
};

// How a line is drawn: on the screen a palette colour; in the figure a
// colour, a width and a dash pattern, none of them written when `rgb` is
// nullptr (the group's stroke holds). Any dash pattern is 4 pixels drawn, 4
// left on the screen.
struct Tratto {
  int colore = 0;                  // the screen's palette entry
  const char* rgb = nullptr;       // the figure's "#rrggbb"
  double spessore = 1;             // the figure's stroke width, units
  const char* trattini = nullptr;  // the figure's stroke-dasharray, or none
};

enum class Ancora : std::uint8_t { eredita, inizio, centro, fine };

// A segment; the screen draws both end pixels.
struct Linea {
  Punto a{}, b{};
  Tratto tratto{};
  bool piano = false;
};

// Consecutive points joined: on the screen the chords between points that
// have a pixel, dashed along their length if the stroke is; in the figure
// polylines, broken where a point is no finite number.
struct Polilinea {
  std::vector<Punto> punti{};
  Tratto tratto{};
  bool piano = false;
};

// A circle in the plot's units: on the screen 720 chords of its mapped
// points (round where the Mappa is), in the figure a circle element, none
// when the radius is no finite number. `id` names it in the figure.
struct Cerchio {
  Punto centro{};
  double raggio{};
  Tratto tratto{};
  const char* id = nullptr;
};

// A point of the plot, with its name `dx`, `dy` from it: on the screen a
// square (or a cross) 9x7 pixels around it, in the figure a black dot of
// radius 5; neither, nor the name, where the point has no place.
struct Marca {
  Punto at{};
  bool quadrato{};
  Tratto tratto{};  // the screen's colour of the mark and its name
  std::string nome{};
  double dx{}, dy{};
};

// A text from `at` moved by (dx, dy), then `alzo` rows down (the figure's
// baseline, the screen's centring on a row). On the screen in the 8x8 font
// from its top-left corner, centred by half its width for Ancora::centro,
// at the nearest pixel, on a black ground with `sufondo`; in the figure
// with its font size (0: the group's), its anchor and, `ruotato`, turned
// 90 degrees counter-clockwise about its place.
struct Testo {
  Punto at{};
  std::string testo{};
  int colore = 0;  // the screen's palette entry
  double dx = 0, dy = 0, alzo = 0;
  Ancora ancora = Ancora::eredita;
  int dimensione = 0;
  bool ruotato = false;
  bool sufondo = false;
  bool piano = false;
};

// Pixels of the screen in order, each its colour (a curve plotted point by
// point); the figure draws curves as polylines.
struct Pixel {
  std::int16_t x{}, y{};
  std::uint8_t colore{};
};
struct Pixels {
  std::vector<Pixel> pixel{};
};

// A rectangle of the figure's page, unfilled unless `riempimento` names
// its fill ("#rrggbb"); no stroke is written when `tratto.rgb` is nullptr.
struct Rettangolo {
  const char* id = nullptr;
  double x{}, y{}, larghezza{}, altezza{};
  Tratto tratto{};
  const char* riempimento = nullptr;
};

// The figure's groups: what their elements share (font, anchor, fill,
// stroke) and their name; `inlinea` keeps the group's first element on its
// opening tag's line. The screen has no groups.
struct Gruppo {
  const char* id = nullptr;
  const char* classe = nullptr;
  int dimensione = 0;
  Ancora ancora = Ancora::eredita;
  const char* riempimento = nullptr;  // fill, or none written
  Tratto tratto{};                    // its stroke, if `tratto.rgb`
  bool inlinea = false;
};
struct FineGruppo {};

// The screen's viewport from now on, clipping (the figure has none).
struct Finestra {
  int sinistra{}, alto{}, destra{}, basso{};
};
// The screen's colour left current for whatever draws next.
struct Colore {
  int colore{};
};

using Elemento =
    std::variant<Linea, Polilinea, Cerchio, Marca, Testo, Pixels, Rettangolo, Gruppo, FineGruppo, Finestra, Colore>;

struct Figura {
  Mappa mappa{};
  double larghezza = 0, altezza = 0;  // the figure's page, units
  std::string titolo{};                // the figure's title
  std::vector<Elemento> elementi{};

  template <typename E>
  Figura& operator<<(E e) {
    elementi.emplace_back(std::move(e));
    return *this;
  }
};

// The nearest pixel of `p`, in the plot's units, through `m`; -32768 for
// a coordinate that has none (NaN, infinite, beyond 16 bits).
gfx::Point pixelpiano(const Mappa& m, Punto p);

// The figure on the screen through the drawing calls (graphics.h), in the
// viewport it finds, as each primitive says; or on the active page of `g`,
// a screen of its own.
void disegna(const Figura& f);
void disegna(gfx::Screen& g, const Figura& f);

// The SVG file of the figure: its page (svg::apertura), its elements, the
// root closed.
std::string svg(const Figura& f);

}  // namespace disegno
