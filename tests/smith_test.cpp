// The Smith chart: its circles against their equations, the locus and the
// input point against the line's reflection coefficient and input
// impedance worked out here with complex arithmetic, the Z key's round trip
// on the in-memory screen, and the figure's locus against Gamma(d).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "datilinea.h"
#include "display.h"
#include "figurasmith.h"
#include "font8x8.h"
#include "graphics.h"
#include "grandezze.h"
#include "savefile.h"
#include "screen.h"
#include "plots_session.h"
#include "smith.h"
#include "tastifinestra.h"
#include "viste.h"
#include "windowkeys.h"
#include "passata_prova.h"

namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr int kGiallo = 14, kCiano = 11, kRosso = 12;

// The chart's circle on the page: the window shows rows 480/350 as tall.
constexpr double kCx = 216, kCy = 182, kRy = 140, kRx = 140.0 * 480 / 350;

// Gamma's place on the page, unrounded.
double colonna(C g) { return kCx + kRx * g.real(); }
double riga(C g) { return kCy - kRy * g.imag(); }

// A line as typed: R, C, G, L, F, wavelengths, Rc, Xc, Vc (Ic for a short).
struct Linea {
  const char* nome;
  Ingressi typed;
};

using prova::dati;

// Gamma at the load and the propagation constant, from the values typed,
// the line's constants as the report gives them.
struct Attesa {
  C gamma0, gamma;  // gamma = alfa + j beta
  double l, Zo;
  C Zc;
  C at(double d) const { return gamma0 * std::exp(-2.0 * gamma * d); }
  // Zi = Zo (Zc + Zo tanh(gamma l)) / (Zo + Zc tanh(gamma l)).
  C Zi() const {
    const C t = std::tanh(gamma * l);
    return Zo * (Zc + Zo * t) / (Zo + Zc * t);
  }
};

Attesa attesa(const DatiLinea& d) {
  const Costanti& k = d.risultati.costanti;
  const double Zo = std::sqrt(double(d.usati.induttanzak) * 1e-6 / (double(d.usati.capacitak) * 1e-12));
  const C Zc(d.usati.Rc, d.usati.Xc);
  return {(Zc - Zo) / (Zc + Zo), C(k.alfa, k.beta), double(d.usati.num_onde) * k.lambda, Zo, Zc};
}

// Whether a pixel of `colour` lies within one pixel of (x, y) on `page`.
bool vicino(int page, double x, double y, int colour) {
  const gfx::Screen& s = gfx::screen();
  const int cx = int(std::lround(x)), cy = int(std::lround(y));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = cx + dx, py = cy + dy;
      if (px >= 0 && px < gfx::kWidth && py >= 0 && py < gfx::kHeight && s.at(page, px, py) == colour) return true;
    }
  }
  return false;
}

const Linea kQuartodonda = {"quarter wave", {0, 40, 0, 0.4f, 1e6f, 0.25f, 50, 30, 100}};

const Linea kLinee[] = {
    {"matched", {0, 40, 0, 0.4f, 1e6f, 1.3f, 100, 0, 100}},
    {"short", {0, 40, 0, 0.4f, 1e6f, 0.6f, 0, 0, 0, false, 2}},
    {"open", {0, 40, 0, 0.4f, 1e6f, 0.35f, 1e12f, 0, 100}},
    {"reactive", {0, 40, 0, 0.4f, 1e6f, 0.8f, 0, -70, 100}},
    kQuartodonda,
    {"lossy", {10, 40, 1, 0.4f, 50000, 2, 50, 30, 100}},
    {"very lossy", {10, 40, 1, 0.4f, 1000, 2, 50, 30, 100}},
};

class Smith : public ::testing::Test {
 protected:
  void SetUp() override { initgraph(9, 1, " "); }
  // The chart of `typed` on page 1.
  smith::Carta disegnata(const Ingressi& typed) {
    smith::Carta c = smith::carta(dati(typed));
    setactivepage(1);
    smith::disegna(gfx::screen(), c);
    return c;
  }
};

// The unit circle and the real axis in yellow, the r = 1 circle (centre
// Gamma = 0.5, radius 0.5) in cyan, every 30 degrees; and no yellow pixel
// of the chart off the unit circle and the axis.
TEST_F(Smith, TheCirclesLieOnTheirEquations) {
  disegnata(kQuartodonda.typed);
  EXPECT_EQ(gfx::screen().at(1, int(kCx), int(kCy)), kGiallo);
  for (int gradi = 0; gradi < 360; gradi += 30) {
    SCOPED_TRACE(gradi);
    const C rim = std::polar(1.0, gradi * kPi / 180);
    EXPECT_TRUE(vicino(1, colonna(rim), riga(rim), kGiallo));
    if (gradi == 0 || gradi == 180) continue;  // Gamma = 1, on the rim; the centre, on the axis
    const C r1 = 0.5 + std::polar(0.5, gradi * kPi / 180);
    EXPECT_TRUE(vicino(1, colonna(r1), riga(r1), kCiano));
  }
  for (int k = -8; k <= 8; ++k) EXPECT_TRUE(vicino(1, colonna(k / 8.0), kCy, kGiallo)) << k;
  int fuori = 0;
  for (int y = 16; y < gfx::kHeight; ++y) {
    for (int x = 0; x < 440; ++x) {
      if (gfx::screen().at(1, x, y) != kGiallo || y == int(kCy)) continue;
      const double e = std::hypot((x - kCx) / kRx, (y - kCy) / kRy);
      if (std::fabs(e - 1) * kRy > 1.5) ++fuori;
    }
  }
  EXPECT_EQ(fuori, 0);
}

// The locus's points against Gamma e^(-2 gamma d), and their pixels in red;
// the input point against Zi worked out here and against the locus's end.
TEST_F(Smith, TheLocusFollowsGammaOfDAndEndsAtTheInput) {
  for (const Linea& li : kLinee) {
    SCOPED_TRACE(li.nome);
    const DatiLinea d = dati(li.typed);
    const Attesa a = attesa(d);
    const smith::Carta c = disegnata(li.typed);
    ASSERT_EQ(c.luogo.size(), std::size_t{smith::kPunti});
    for (int k : {0, 1, 500, 999, 1500, 1999}) {
      SCOPED_TRACE(k);
      const C atteso = a.at(a.l * k / 1999);
      EXPECT_LT(std::abs(c.luogo[std::size_t(k)] - atteso), 1e-5);
      EXPECT_TRUE(vicino(1, colonna(atteso), riga(atteso), kRosso));
    }
    EXPECT_LT(std::abs(c.zi - d.risultati.onde.Zi / double(d.risultati.costanti.Ro)), 1e-12);
    const C zi = a.Zi() / a.Zo;
    if (std::abs(zi) < 1e4) {  // a short a quarter-wave long: no finite Zi to compare
      EXPECT_LT(std::abs(c.zi - zi), 1e-4 * std::max(1.0, std::abs(zi)));
    }
    EXPECT_LT(std::abs(c.gammaingresso - a.at(a.l)), 1e-4);
    EXPECT_LT(std::abs(c.gamma - a.gamma0), 1e-6);
  }
}

// What each kind of load does to the locus, from the test's own Gamma.
TEST_F(Smith, EachLoadDrawsItsOwnPath) {
  const smith::Carta matched = smith::carta(dati(kLinee[0].typed));
  for (const C& g : matched.luogo) EXPECT_LT(std::abs(g), 1e-6);
  const smith::Pixel centro = smith::pixelgamma(matched.luogo.back());
  EXPECT_EQ(centro.x, 216);
  EXPECT_EQ(centro.y, 182);
  for (const Linea* li : {&kLinee[1], &kLinee[2], &kLinee[3]}) {
    SCOPED_TRACE(li->nome);
    for (const C& g : smith::carta(dati(li->typed)).luogo) EXPECT_NEAR(std::abs(g), 1, 1e-5);
  }
  const smith::Carta quarto = smith::carta(dati(kQuartodonda.typed));
  EXPECT_LT(std::abs(quarto.luogo.back() + quarto.luogo.front()), 1e-5);  // half a turn: -Gamma
  const DatiLinea lossy = dati(kLinee[5].typed);
  const smith::Carta perdite = smith::carta(lossy);
  const double alfa = lossy.risultati.costanti.alfa;
  for (int k = 0; k < smith::kPunti; k += 333) {
    const double dist = perdite.l * k / (smith::kPunti - 1);
    EXPECT_NEAR(std::abs(perdite.luogo[std::size_t(k)]), std::abs(perdite.gamma) * std::exp(-2 * alfa * dist), 1e-6);
  }
}

// A reflection coefficient that is no number, or far off the chart,
// draws no locus.
TEST_F(Smith, NoNumbersDrawNothingOfTheLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const C gamma : {C(nan, 0), C(inf, -inf), C(1e300, 1e300), C(-1e10, 0)}) {
    smith::Carta c = smith::carta(dati(kQuartodonda.typed));
    c.gamma = gamma;
    c.gammaingresso = gamma;
    for (C& g : c.luogo) g = gamma;
    setactivepage(1);
    smith::disegna(gfx::screen(), c);
    int rossi = 0;  // left of the caption, whose legend is red
    for (int y = 0; y < gfx::kHeight; ++y) {
      for (int x = 0; x < 440; ++x) rossi += gfx::screen().at(1, x, y) == kRosso ? 1 : 0;
    }
    EXPECT_EQ(rossi, 0) << gamma;
  }
}

// The text in `colour` on `page` from (x, y) to the page's right edge, read
// back cell by cell against the screen's font ('?' where no character
// matches), without the spaces at its end.
std::string leggi(int page, int x, int y, int colour) {
  std::string t;
  for (; x + font8x8::kSize <= gfx::kWidth; x += font8x8::kSize) {
    char letto = '?';
    for (int c = 32; c < 127 && letto == '?'; ++c) {
      bool uguale = true;
      for (int r = 0; r < font8x8::kSize && uguale; ++r) {
        for (int k = 0; k < font8x8::kSize && uguale; ++k) {
          const bool ink = font8x8::row(static_cast<unsigned char>(c), r) & (0x80 >> k);
          uguale = ink == (gfx::screen().at(page, x + k, y + r) == colour);
        }
      }
      if (uguale) letto = static_cast<char>(c);
    }
    t += letto;
  }
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

std::string decimali(double v, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", n, v);
  return b;
}

std::string rettangolare(C z) {
  return decimali(z.real(), 4) + (z.imag() < 0 ? " - j" : " + j") + decimali(std::fabs(z.imag()), 4);
}

// The caption's lines in yellow, from row 40 down in the column of x = 448:
// 12 rows under a heading or an indented line, 18 under the others.
struct Didascalia {
  std::string zc, zi, modulo, fase, roscarico, rosingresso;
};

std::vector<std::pair<int, std::string>> righedidascalia(const Didascalia& d) {
  return {{40, "Carico, d = 0:"},
          {52, " zc = Zc/Zo ="},
          {64, "  " + d.zc},
          {76, "Ingresso, d = l:"},
          {88, " zi = Zi/Zo ="},
          {100, "  " + d.zi},
          {112, "Coeff. di riflessione:"},
          {124, " modulo " + d.modulo},
          {136, " fase   " + d.fase + " gradi"},
          {148, "ROS al carico    " + d.roscarico},
          {166, "ROS all'ingresso " + d.rosingresso}};
}

// The caption against the report of the same line: on a quarter-wave
// lossless line worked out by hand (zc = (50 + j30) / 100, zi = 1 / zc,
// Gamma = (zc - 1) / (zc + 1) = 0.3812 at 137.73 degrees, the same ROS of
// (1 + 0.3812) / (1 - 0.3812) at both ends); on a lossy one from the
// report's own Zi, R, arg R and the ROS of both ends as its last page
// gives them, which differ there, since the reflection fades toward the
// generator.
TEST_F(Smith, TheCaptionIsTheReportsOwnValues) {
  const DatiLinea lossy = dati(kLinee[5].typed);
  const Risultati& r = lossy.risultati;
  const double Ro = r.costanti.Ro;
  struct Caso {
    const char* nome;
    DatiLinea d;
    Didascalia attesa;
  };
  const Caso casi[] = {
      {"quarter wave, by hand", dati(kQuartodonda.typed),
       {"0.5000 + j0.3000", "1.4706 - j0.8824", "0.3812", "137.73", "2.2320", "2.2320"}},
      {"lossy, from the report", lossy,
       {rettangolare(C(lossy.digitati.Rc, lossy.digitati.Xc) / Ro), rettangolare(r.onde.Zi / Ro),
        decimali(r.onde.R, 4), decimali(r.onde.argR, 2), decimali(ros(r.potenze.uscita), 4),
        decimali(ros(r.potenze.ingresso), 4)}},
  };
  EXPECT_NE(casi[1].attesa.roscarico, casi[1].attesa.rosingresso);
  EXPECT_NE(casi[1].attesa.zc, casi[1].attesa.zi);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    setactivepage(1);
    smith::disegna(gfx::screen(), smith::carta(c.d));
    for (const auto& [y, testo] : righedidascalia(c.attesa)) {
      EXPECT_EQ(leggi(1, 448, y, kGiallo), testo) << "row " << y;
    }
  }
}

// Under the reflection's lines, the impedances in ohms and, in the title,
// the frequency: on the quarter-wave lossless line of Zo = sqrt(0.4 mH /
// 40 nF) = 100 ohm at 1 MHz, Zc = 50 + j30 and Zi = Zo^2 / Zc = 10000 (50 -
// j30) / 3400 = 147.0588 - j88.2353 ohm. The figure gives them with six
// digits, the length l = 0.25 x 250 m = 62.5 m and 1 MHz with their units.
TEST_F(Smith, TheCaptionGivesTheImpedancesInOhmsAndTheFrequency) {
  const smith::Carta c = smith::carta(dati(kQuartodonda.typed));
  setactivepage(1);
  smith::disegna(gfx::screen(), c);
  // Six rows lower than the reflection's last line's spacing: clear of the
  // rim's 0.25 right of Gamma = 1.
  const std::pair<int, std::string> righe[] = {{190, "Impedenze in ohm:"},   {202, " Zo = 100.0000"},
                                               {214, " Zc ="},                {226, "  50.0000 + j30.0000"},
                                               {238, " Zi ="},                {250, "  147.0588 - j88.2353"}};
  for (const auto& [y, testo] : righe) EXPECT_EQ(leggi(1, 448, y, kGiallo), testo) << "row " << y;
  EXPECT_EQ(leggi(1, 8, 6, kGiallo).substr(0, 26), "CARTA DI SMITH   F = 1 MHz");
  const std::string svg = svgsmith(c);
  for (const char* testo : {">Zc = 50 + j30 Ω<", ">Zi = 147.059 − j88.2353 Ω<", ">Zo = 100 + j0 Ω<", ">F = 1 MHz<",
                            ">Ingresso (d = l = 62.5 m):<", ">α = 0 /m<", ">β = 0.0251327 rad/m<"}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
}

// A resistive load matched to the line reflects nothing: |Gamma| and its
// phase are 0 in the figure as on the screen, not a rounding's 1e-12.
TEST_F(Smith, NoReflectionIsZeroInTheFigure) {
  const std::string svg = svgsmith(smith::carta(dati(kLinee[0].typed)));
  EXPECT_NE(svg.find(">|Γ| = 0,  fase 0°<"), std::string::npos);
  EXPECT_EQ(svg.find("e-1"), std::string::npos);
}

// The names of the load's and the input's points never overlap, on the
// screen (8x8 characters from the name's top-left pixel) or in the figure
// (about 9 units a character, 15 tall above the baseline, 4 below), at
// every length of a lossless and a lossy line: the input's point goes
// round the locus and passes near the load's on each turn.
TEST_F(Smith, TheNamesOfThePointsNeverOverlap) {
  struct Scatola {
    double x0, y0, x1, y1;
  };
  auto scatola = [](const disegno::Marca& m, const disegno::Mappa& mp, bool schermo) {
    const double x = mp.x0 + mp.sx * m.at.x + m.dx, y = mp.y0 - mp.sy * m.at.y + m.dy;
    const double w = double(m.nome.size()) * (schermo ? 8 : 9);
    return schermo ? Scatola{x, y, x + w, y + 8} : Scatola{x, y - 15, x + w, y + 4};
  };
  for (float R : {0.0f, 10.0f}) {
    for (int k = 1; k <= 600; ++k) {
      Ingressi t = kQuartodonda.typed;
      t.resistenzak = R;
      t.F = 50000;
      t.num_onde = 0.005f * float(k);
      const smith::Carta c = smith::carta(dati(t));
      for (disegno::Mezzo m : {disegno::Mezzo::schermo, disegno::Mezzo::figura}) {
        const disegno::Figura f = smith::figura(c, m);
        std::vector<Scatola> nomi;
        for (const disegno::Elemento& e : f.elementi) {
          if (const auto* marca = std::get_if<disegno::Marca>(&e)) {
            nomi.push_back(scatola(*marca, f.mappa, m == disegno::Mezzo::schermo));
          }
        }
        ASSERT_EQ(nomi.size(), 2u);
        const Scatola& a = nomi[0];
        const Scatola& b = nomi[1];
        EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
            << "R " << R << ", " << t.num_onde << " lambda, " << (m == disegno::Mezzo::schermo ? "screen" : "figure");
      }
    }
  }
}

// Z puts the chart on the page not shown and holds it; Z again or Enter
// brings back the picture as it was, and S's files with it.
TEST_F(Smith, ZGoesAndComesBack) {
  prova::reset();
  tastifinestra::installa();  // a key of the chart held reaches it through the table's handler
  const auto held_key = [](int code) { windowkeys::run({WindowEvent::kHeldKey, code}); };
  Piano& piano = prova::passata(dati(kQuartodonda.typed), nullptr);
  const auto mostrata = [&] { return piano.tenuta() == &viste::smith(); };
  for (int prova = 0; prova < 2; ++prova) {
    SCOPED_TRACE(prova);
    setactivepage(0);
    setvisualpage(0);
    setviewport(64, 70, 576, 315, 1);
    setcolor(10);
    line(0, 0, 300, 100);
    moveto(5, 7);
    const SaveFile files[] = {{"-x.csv", [] { return std::string("x"); }}};
    setsavefiles(files, 1);
    const gfx::Page prima = gfx::screen().page(0);
    piano.tieni(viste::smith());
    const gfx::Screen& s = gfx::screen();
    EXPECT_TRUE(mostrata());
    EXPECT_EQ(s.visual_page(), 1);
    EXPECT_EQ(s.active_page(), 0);
    EXPECT_EQ(s.viewport().left, 64);
    EXPECT_EQ(s.colour(), 10);
    EXPECT_EQ(s.pos_x(), 5);
    EXPECT_TRUE(vicino(1, kCx, kCy - kRy, kGiallo));
    int quanti = 0;
    const SaveFile* offerti = display::offered(quanti);
    ASSERT_EQ(quanti, 1);
    EXPECT_STREQ(offerti[0].suffix, "-smith.svg");
    ASSERT_TRUE(display::held());
    held_key('x');  // any other key does nothing
    EXPECT_TRUE(mostrata());
    if (prova == 0) piano.tieni(viste::smith());
    else held_key(13);
    EXPECT_FALSE(mostrata());
    EXPECT_FALSE(display::held());
    EXPECT_EQ(s.visual_page(), 0);
    EXPECT_TRUE(s.page(0) == prima);
    EXPECT_EQ(display::offered(quanti), files);
  }
  prova::reset();
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// The figure's locus, in its own units around its unit circle, against
// Gamma(d) worked out here.
TEST_F(Smith, TheFigureFollowsGammaOfD) {
  for (const Linea& li : kLinee) {
    SCOPED_TRACE(li.nome);
    const DatiLinea d = dati(li.typed);
    const Attesa a = attesa(d);
    const std::string svg = svgsmith(smith::carta(d));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(
        "<circle id=\"cerchio-unitario\" cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\" r=\"([-0-9.]+)\"")));
    const double cx = std::stod(m[1]), cy = std::stod(m[2]), r = std::stod(m[3]);
    const std::size_t inizio = svg.find("<g id=\"luogo\"");
    ASSERT_NE(inizio, std::string::npos);
    const std::string luogo = svg.substr(inizio, svg.find("</g>", inizio) - inizio);
    const std::regex punto("([-0-9.]+),([-0-9.]+)");
    int k = 0;
    double peggiore = 0;
    for (auto it = std::sregex_iterator(luogo.begin(), luogo.end(), punto); it != std::sregex_iterator(); ++it, ++k) {
      const C g = a.at(a.l * k / 1999);
      peggiore = std::max({peggiore, std::fabs(std::stod((*it)[1]) - (cx + r * g.real())),
                           std::fabs(std::stod((*it)[2]) - (cy - r * g.imag()))});
    }
    EXPECT_EQ(k, smith::kPunti);
    EXPECT_LT(peggiore, 0.5);
    EXPECT_NE(svg.find("width=\"270mm\" height=\"185mm\""), std::string::npos);
  }
}

}  // namespace
