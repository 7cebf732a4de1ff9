// A picture's two renderers: the SVG written for a small figure against the
// text worked out by hand, and the screen's pixels against the positions
// each primitive's contract gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "disegno.h"
#include "screen.h"

namespace {

using disegno::Figura;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Disegno, FigureWritesEachPrimitiveAsItsElement) {
  Figura f;
  f.larghezza = 400;
  f.altezza = 200;
  f.titolo = "Prova";
  f.mappa = {100, 100, 50, 50};  // the plot's unit is 50 of the page's, y upward
  const disegno::Tratto nero{.rgb = "#000000", .spessore = 1.5};
  f << disegno::Gruppo{.id = "g", .dimensione = 13, .ancora = disegno::Ancora::centro, .riempimento = "none",
                       .tratto = {.rgb = "#a0a0a0", .spessore = 1, .trattini = "8 5"}};
  f << disegno::Linea{.a = {-1, 0}, .b = {1, 0.5}, .tratto = nero, .piano = true};
  f << disegno::Cerchio{{0, 1}, 0.5, {}, "c"} << disegno::Cerchio{{0, 0}, kNaN, nero};
  f << disegno::Polilinea{.punti = {{1, 2}, {3, 4}, {kNaN, 0}, {5, 6}}};
  f << disegno::FineGruppo{} << disegno::Gruppo{.classe = "k", .inlinea = true};
  f << disegno::Testo{.at = {1, 1}, .testo = "a", .dx = 2, .dy = -3, .alzo = 5, .dimensione = 18,
                      .ruotato = true, .piano = true};
  f << disegno::FineGruppo{} << disegno::Marca{{0, 0}, true, {}, "x", 9, -8}
    << disegno::Marca{{kNaN, 0}, true, {}, "y", 9, -8};
  f << disegno::Rettangolo{"r", 10, 20, 30, 40, nero} << disegno::Pixels{{{1, 2, 3}}} << disegno::Finestra{0, 0, 9, 9};
  const std::string atteso =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"270mm\" height=\"50mm\" "
      "viewBox=\"0 0 400.00 200.00\" font-family=\"sans-serif\" fill=\"#000000\">\n"
      "<title>Prova</title>\n"
      "<rect x=\"0\" y=\"0\" width=\"400.00\" height=\"200.00\" fill=\"#ffffff\"/>\n"
      "<g id=\"g\" font-size=\"13\" text-anchor=\"middle\" fill=\"none\" stroke=\"#a0a0a0\" stroke-width=\"1\" "
      "stroke-dasharray=\"8 5\">\n"
      "<line x1=\"50.00\" y1=\"100.00\" x2=\"150.00\" y2=\"75.00\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n"
      "<circle id=\"c\" cx=\"100.00\" cy=\"50.00\" r=\"25.00\" fill=\"none\" />\n"
      "<polyline points=\"1.00,2.00 3.00,4.00\"/>\n"
      "<polyline points=\"5.00,6.00\"/>\n"
      "</g>\n"
      "<g class=\"k\"><text x=\"152.00\" y=\"52.00\" font-size=\"18\" transform=\"rotate(-90 152.00 52.00)\">a</text>\n"
      "</g>\n"
      "<circle cx=\"100.00\" cy=\"100.00\" r=\"5\" fill=\"#000000\"/>\n"
      "<text x=\"109.00\" y=\"92.00\">x</text>\n"
      "<rect id=\"r\" x=\"10.00\" y=\"20.00\" width=\"30.00\" height=\"40.00\" fill=\"none\" stroke=\"#000000\" "
      "stroke-width=\"1.5\"/>\n"
      "</svg>\n";
  EXPECT_EQ(disegno::svg(f), atteso);
}

// What the screen shows of one primitive on a page of its own.
struct Caso {
  const char* nome;
  disegno::Elemento elemento;
  int x, y;        // a pixel it draws...
  int colore;      // ...in this colour
  int xv, yv;      // and one it leaves black
};

class DisegnoSchermo : public ::testing::TestWithParam<Caso> {};

TEST_P(DisegnoSchermo, DrawsWhereItsContractSays) {
  const Caso& c = GetParam();
  const auto s = std::make_unique<gfx::Screen>();
  s->reset();
  Figura f;
  f.mappa = {100, 100, 10, 20};
  f << c.elemento;
  disegno::disegna(*s, f);
  EXPECT_EQ(s->at(0, c.x, c.y), c.colore);
  EXPECT_EQ(s->at(0, c.xv, c.yv), 0);
}

const disegno::Tratto kRosso{.colore = 12};
const disegno::Tratto kTratteggio{.colore = 12, .trattini = "4 4"};

// A Marca at the plot's (1, -1): the pixel (110, 120); its square reaches
// 4 columns and 3 rows out, its cross's arms end at the same corners.
INSTANTIATE_TEST_SUITE_P(
    Primitive, DisegnoSchermo,
    ::testing::Values(
        Caso{"linea", disegno::Linea{.a = {10, 10}, .b = {20, 10}, .tratto = kRosso}, 20, 10, 12, 21, 10},
        // Through the Mappa, to the nearest pixel: (0.26, 0) is column 102.6, so 103.
        Caso{"lineapiano", disegno::Linea{.a = {0.26, 0}, .b = {0.26, 1}, .tratto = kRosso, .piano = true}, 103,
             90, 12, 102, 90},
        Caso{"quadrato", disegno::Marca{{1, -1}, true, kRosso, "", 0, 0}, 114, 123, 12, 110, 120},
        Caso{"croce", disegno::Marca{{1, -1}, false, kRosso, "", 0, 0}, 110, 120, 12, 114, 120},
        // Dashed: the chords of the first 4 pixels of length drawn, the next
        // left, then drawn again from 8 on.
        Caso{"tratteggio",
             disegno::Polilinea{.punti = {{0, 50}, {4, 50}, {8, 50}, {12, 50}}, .tratto = kTratteggio}, 12, 50, 12,
             6, 50},
        Caso{"pixel", disegno::Pixels{{{7, 8, 9}}}, 7, 8, 9, 8, 8},
        // A circle of the plot's radius 1: 10 columns and 20 rows from its centre.
        Caso{"cerchio", disegno::Cerchio{{0, 0}, 1, kRosso}, 110, 100, 12, 100, 100},
        Caso{"cerchiorighe", disegno::Cerchio{{0, 0}, 1, kRosso}, 100, 80, 12, 100, 81}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A text centred on its place moves left by half its width, 4 pixels a
// character; moved by (dx, dy) and `alzo` first, rounded to the nearest.
TEST(Disegno, TextIsPlacedByItsOffsetsAndAnchor) {
  const auto s = std::make_unique<gfx::Screen>();
  const auto atteso = std::make_unique<gfx::Screen>();
  s->reset();
  atteso->reset();
  Figura f;
  f.mappa = {100, 100, 10, 20};
  f << disegno::Testo{.at = {1, 1}, .testo = "AB", .colore = 14, .dx = 3.4, .dy = 2, .alzo = -4.6,
                      .ancora = disegno::Ancora::centro, .piano = true};
  disegno::disegna(*s, f);
  atteso->setcolor(14);
  atteso->moveto(110 + 3 - 8, 80 + 2 - 5);  // 105.4 is 105, 77.4 is 77
  atteso->outtext("AB");
  EXPECT_EQ(s->page(0), atteso->page(0));
}

TEST(Disegno, APointWithNoPixelHasNone) {
  const disegno::Mappa m{216, 182, 192, 140};
  for (const disegno::Punto p : {disegno::Punto{kNaN, 0}, disegno::Punto{0, INFINITY}, disegno::Punto{1e6, 0}}) {
    const gfx::Point q = disegno::pixelpiano(m, p);
    EXPECT_TRUE(q.x == INT16_MIN || q.y == INT16_MIN);
  }
  const gfx::Point c = disegno::pixelpiano(m, {1, -1});
  EXPECT_EQ(c.x, 408);
  EXPECT_EQ(c.y, 322);
}

}  // namespace
