// The probe along the line and the values changed in the window: the
// meter's readings against lines worked out by hand, the E24 steps, and a
// line changed in the window drawn as a pass typed with its final values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "datilinea.h"
#include "display.h"
#include "graphics.h"
#include "grandezze.h"
#include "keyboard.h"
#include "piano.h"
#include "plots_session.h"
#include "ritocchi.h"
#include "screen.h"
#include "sonda.h"
#include "tastifinestra.h"
#include "windowkeys.h"

namespace {

using ritocchi::Valore;
constexpr int kCursore = 13;  // light magenta

// A lossless line (R = G = 0) of Zo = sqrt(L/C) = 100 ohm at 1 MHz, 2
// wavelengths long, on the load Rc + jXc at 100 V.
DatiLinea senzaperdite(double Rc, double Xc) {
  DatiLinea d{};
  d.digitati = {0, 40, 0, 0.4, 1e6, 2, Rc, Xc, 100};
  d.usati = letti(d.digitati);
  d.risultati = risultati(d.usati);
  return d;
}

// Matched: the one wave travels alone, |V| = Vc and V/I = Zo everywhere,
// and there is no maximum or minimum to find.
TEST(Probe, AMatchedLosslessLineReadsTheSameEverywhere) {
  const DatiLinea d = senzaperdite(100, 0);
  const double l = lunghezza(d.usati, d.risultati.costanti);
  for (double frazione : {0.0, 0.13, 0.5, 0.77, 1.0}) {
    SCOPED_TRACE(frazione);
    const Sonda s = sonda(d, frazione * l);
    EXPECT_NEAR(s.V, 100, 1e-9);
    EXPECT_NEAR(s.I, 1, 1e-11);
    EXPECT_NEAR(s.Z.real(), 100, 1e-9);
    EXPECT_NEAR(s.Z.imag(), 0, 1e-9);
    EXPECT_EQ(s.gamma, 0);
    EXPECT_FALSE(s.massimo);
    EXPECT_FALSE(s.minimo);
    EXPECT_NEAR(s.dcarico + s.dgeneratore, l, 1e-9 * l);
    EXPECT_NEAR(s.lcarico, 2 * frazione, 1e-12);
  }
}

// Open (a load a billion times Zo): a voltage maximum at the load, the
// first minimum a quarter wavelength from it; at the minimum the line
// looks like a short (Z near 0), at the maximum like an open end.
TEST(Probe, AnOpenEndHasItsFirstMinimumAQuarterWaveFromTheLoad) {
  const DatiLinea d = senzaperdite(1e11, 0);
  const double lambda = d.risultati.costanti.lambda;  // 250000 km/s at 1 MHz: 250 m
  ASSERT_NEAR(lambda, 250, 1e-9);
  const Sonda carico = sonda(d, 0);
  EXPECT_NEAR(*carico.massimo, 0, 1e-9);
  EXPECT_NEAR(*carico.minimo, lambda / 4, 1e-9);
  EXPECT_NEAR(carico.arggamma, 0, 1e-6);
  struct Caso {
    double d;                 // from the load, m
    double massimo, minimo;   // distances to the nearest ones, m
    double V;                 // |V| there, V: 2 |V+| cos(beta d), |V+| = Vc / 2
  };
  const std::vector<Caso> casi = {
      {lambda / 4, lambda / 4, 0, 0},
      {lambda / 2, 0, lambda / 4, 100},
      {lambda / 8, lambda / 8, lambda / 8, 100 * std::cos(std::numbers::pi / 4)},
      {0.3 * lambda, 0.2 * lambda, 0.05 * lambda, 100 * std::fabs(std::cos(0.6 * std::numbers::pi))},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.d);
    const Sonda s = sonda(d, c.d);
    EXPECT_NEAR(*s.massimo, c.massimo, 1e-6);
    EXPECT_NEAR(*s.minimo, c.minimo, 1e-6);
    EXPECT_NEAR(s.V, c.V, 1e-6);
  }
  EXPECT_NEAR(std::abs(sonda(d, lambda / 4).Z), 0, 1e-6);
  EXPECT_GT(std::abs(sonda(d, lambda / 2).Z), 1e9);
}

// The phase of Gamma(d) turns back by 2 beta d: a quarter wavelength is
// half a turn, from the load's 0 degrees to 180.
TEST(Probe, GammaTurnsHalfATurnEveryQuarterWave) {
  const DatiLinea d = senzaperdite(50, 0);  // Gamma = -1/3
  const double lambda = d.risultati.costanti.lambda;
  EXPECT_NEAR(sonda(d, 0).gamma, 1.0 / 3, 1e-12);
  EXPECT_NEAR(std::fabs(sonda(d, 0).arggamma), 180, 1e-9);
  EXPECT_NEAR(sonda(d, lambda / 4).arggamma, 0, 1e-6);
  EXPECT_NEAR(sonda(d, lambda / 8).arggamma, 90, 1e-6);
  // Z at a quarter wave: Zo^2 / Zc = 200 ohm.
  EXPECT_NEAR(sonda(d, lambda / 4).Z.real(), 200, 1e-6);
}

TEST(Steps, TheE24SeriesUpAndDown) {
  struct Caso {
    double da;
    int verso;
    double a;
  };
  const std::vector<Caso> casi = {
      {50, 1, 51}, {50, -1, 47}, {10, 1, 11}, {10, -1, 9.1}, {91, 1, 100}, {0.4, 1, 0.43},
      {0.4, -1, 0.39}, {1000, 1, 1100}, {50000, 1, 51000}, {1e-4, -1, 9.1e-5}, {0.75, 1, 0.82},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.da);
    EXPECT_EQ(ritocchi::e24(c.da, c.verso), c.a);  // the very double "0.43" reads
  }
}

TEST(Steps, EachValueByItsRule) {
  DatiLinea d = senzaperdite(50, 30);
  struct Caso {
    Valore v;
    double da;
    int verso;
    double a;
  };
  const std::vector<Caso> casi = {
      {Valore::Rc, 50, 1, 51},      {Valore::Rc, 1, -1, 0},       {Valore::Rc, 0, 1, 1},
      {Valore::Xc, 30, 1, 33},      {Valore::Xc, 30, -1, 27},     {Valore::Xc, 1, -1, 0},
      {Valore::Xc, 0, -1, -1},      {Valore::Xc, -1, -1, -1.1},   {Valore::Xc, -1, 1, 0},
      {Valore::lunghezza, 2, 1, 2 + 1.0 / 48},                    {Valore::lunghezza, 10, 1, 10},
      {Valore::lunghezza, 1.0 / 48, -1, 1.0 / 48},                {Valore::F, 1e6, -1, 910000},
      {Valore::C, 40, 1, 43},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(ritocchi::nome(d, c.v) + std::string(" ") + std::to_string(c.da));
    ASSERT_TRUE(ritocchi::cambia(d, c.v, c.da));
    EXPECT_EQ(ritocchi::passo(d, c.v, c.verso), c.a);
  }
}

// A slider's positions are the panel's own steps: the E24 values from two
// decades below the value's decade to three above (0 and 1 first where 0 is
// allowed), the reactance through 0 between -1 and 1 ohm, the length by
// 48ths; a value off the grid is a position of its own, between its steps.
TEST(Steps, ASlidersPositionsAreThePanelsSteps) {
  const DatiLinea d = senzaperdite(50, 30);
  struct Caso {
    Valore v;
    double ancora;
    std::size_t quante;  // positions
    std::vector<std::pair<std::size_t, double>> a;  // index, value
  };
  // Rc: 0, then 1 to 9.1 (24), 10 to 91 (24, 47 the 17th), 50 itself, 100
  // to 9100 (48), 10000. Xc: -1000, 72 magnitudes down to -1, 0, 1 up to
  // 1000; 30 the 12th of its decade. C: 0.1 to 10000, 40 itself after 39.
  const std::vector<Caso> casi = {
      {Valore::Rc, 50, 99, {{0, 0}, {1, 1}, {2, 1.1}, {41, 47}, {42, 50}, {43, 51}, {98, 10000}}},
      {Valore::Xc, 30, 147, {{0, -1000}, {72, -1}, {73, 0}, {74, 1}, {108, 27}, {109, 30}, {146, 1000}}},
      {Valore::C, 40, 122, {{0, 0.1}, {62, 39}, {63, 40}, {64, 43}, {121, 10000}}},
      {Valore::lunghezza, 2, 480, {{0, 1.0 / 48}, {95, 2}, {96, 2 + 1.0 / 48}, {479, 10}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(ritocchi::nome(d, c.v));
    const std::vector<double> s = ritocchi::scala(d, c.v, c.ancora);
    ASSERT_EQ(s.size(), c.quante);
    for (const auto& [k, x] : c.a) EXPECT_EQ(s[k], x) << k;
    const std::size_t qui = ritocchi::posizione(s, ritocchi::valore(d, c.v));
    EXPECT_EQ(s[qui], ritocchi::valore(d, c.v));
    EXPECT_EQ(s[qui + 1], ritocchi::passo(d, c.v, 1));
    EXPECT_EQ(s[qui - 1], ritocchi::passo(d, c.v, -1));
  }
}

// Typed in the panel, a value goes through its prompt's rules.
TEST(Steps, TypedValuesFollowThePromptsRules) {
  DatiLinea d = senzaperdite(50, 30);
  double v = 0;
  EXPECT_EQ(ritocchi::leggi(d, Valore::F, "2,5 MHz", v), "");
  EXPECT_EQ(v, 2.5e6);
  EXPECT_EQ(ritocchi::leggi(d, Valore::Rc, "4,7 kohm", v), "");
  EXPECT_EQ(v, 4700);
  EXPECT_NE(ritocchi::leggi(d, Valore::Rc, "-5", v), "");
  EXPECT_NE(ritocchi::leggi(d, Valore::lunghezza, "11", v), "");
  EXPECT_NE(ritocchi::leggi(d, Valore::F, "40 nF", v), "");
  EXPECT_NE(ritocchi::leggi(d, Valore::Rc, "10 20", v), "");
  EXPECT_FALSE(ritocchi::cambia(d, Valore::C, 0));
  EXPECT_EQ(d.digitati.capacitak, 40);
}

// A load stepped into a short is given by its current, Ic, and gets its
// voltage back when it stops being one; the results are those of the
// values typed.
TEST(Steps, AShortIsGivenByItsCurrent) {
  DatiLinea d = senzaperdite(1, 0);
  ASSERT_TRUE(ritocchi::cambia(d, Valore::Rc, 0));
  EXPECT_TRUE(d.digitati.corto);
  EXPECT_STREQ(ritocchi::nome(d, Valore::Vc), "Ic");
  EXPECT_EQ(d.digitati.Vc, 0);
  EXPECT_EQ(d.digitati.Ic, 1);  // 100 V through Zo = 100 ohm
  EXPECT_EQ(d.risultati.onde.R, 1);
  ASSERT_TRUE(ritocchi::cambia(d, Valore::Rc, 50));
  EXPECT_FALSE(d.digitati.corto);
  EXPECT_EQ(d.digitati.Vc, 100);
  const DatiLinea fresca = senzaperdite(50, 0);
  EXPECT_EQ(d.risultati.onde.Vdcr, fresca.risultati.onde.Vdcr);
  EXPECT_EQ(d.risultati.potenze.Pin, fresca.risultati.potenze.Pin);
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::capture(&out);
    prova::reset();
    initgraph(9, 1, " ");
    tastifinestra::installa();
  }
  void TearDown() override {
    prova::piano.reset();
    setwindowkeys(nullptr, 0);
    setwindowhandler(nullptr, nullptr);
    console::capture(nullptr);
  }
  static void premi(int binding) { windowkeys::run({WindowEvent::kOwnKey, binding}); }
  std::string out;
};

// The envelope after V, + three times on R, a value typed for Xc, and V
// again is, pixel for pixel, the envelope of a pass typed with the final
// values; the probe's keys are taken only while the plots run.
TEST_F(Window, AChangedLineIsDrawnAsAFreshPassOfItsValues) {
  EXPECT_LT(windowkeys::find(PhysicalKey::kHome), 0);
  keyboard::push('x');
  prova::plotnodi(senzaperdite(50, 30));
  Piano& p = *prova::piano;
  ASSERT_GE(windowkeys::find(PhysicalKey::kHome), 0);
  EXPECT_LT(windowkeys::find(PhysicalKey::kUp), 0);  // the panel is closed
  premi(windowkeys::find('v'));
  premi(windowkeys::find('+'));  // R: 0 -> 1
  premi(windowkeys::find('+'));  // 1.1
  premi(windowkeys::find(PhysicalKey::kDown));
  premi(windowkeys::find('+'));  // C: 40 -> 43
  for (int k = 0; k < 6; ++k) premi(windowkeys::find(PhysicalKey::kDown));  // Xc
  premi(windowkeys::find(PhysicalKey::kEnter));
  for (char c : std::string("-75 ohm")) premi(windowkeys::find(c));
  premi(windowkeys::find(PhysicalKey::kEnter));
  EXPECT_FALSE(p.sopra().digita);
  premi(windowkeys::find('v'));
  EXPECT_LT(windowkeys::find(PhysicalKey::kUp), 0);
  const gfx::Page cambiata = gfx::screen().page(1);

  DatiLinea attesa = senzaperdite(50, -75);
  attesa.digitati.resistenzak = 1.1;
  attesa.digitati.capacitak = 43;
  attesa.usati = letti(attesa.digitati);
  attesa.risultati = risultati(attesa.usati);
  EXPECT_EQ(prova::sessione.linea.digitati.Xc, -75);
  EXPECT_EQ(prova::sessione.linea.digitati.resistenzak, 1.1);
  keyboard::push('x');
  prova::plotnodi(attesa);
  EXPECT_TRUE(gfx::screen().page(1) == cambiata);
}

// What the controls beside the picture were last given (showvalues).
std::string valori;
void nulla() {}
const display::Display kControlli{.show = [] { return true; }, .hide = &nulla, .shutdown = &nulla, .drawn = &nulla,
                                  .follow = &nulla, .frame = [](int) {}, .fullscreen = nullptr, .help = nullptr,
                                  .screenshot = nullptr, .pause = nullptr, .save = nullptr, .failure = nullptr,
                                  .notice = nullptr, .values = [](const std::string& t) { valori = t; }};

// The line of `nome` among the controls' lines, split at its tabs.
std::vector<std::string> riga(const std::string& nome) {
  std::istringstream righe(valori);
  for (std::string r; std::getline(righe, r);) {
    std::vector<std::string> campi;
    std::istringstream c(r);
    for (std::string f; std::getline(c, f, '\t');) campi.push_back(f);
    if (r.back() == '\t') campi.emplace_back();
    if (!campi.empty() && campi[0] == nome) return campi;
  }
  return {};
}

// A slider moved by three positions from Rc = 50 and let go, a value typed
// into Xc's field, one refused: the line is the one of the last position and
// of the value typed, drawn as a fresh pass of those values draws it; the
// controls show each value, its slider's place and the refusal.
TEST_F(Window, TheControlsBesideThePictureChangeTheLineAsThePanelDoes) {
  display::install(&kControlli);
  initgraph(9, 1, " ");
  keyboard::push('x');
  prova::plotnodi(senzaperdite(50, 30));
  Piano& p = *prova::piano;
  const auto fai = [](WindowEvent::Kind k, int v) { windowkeys::run({k, v}); };
  EXPECT_EQ(riga("Rc"), (std::vector<std::string>{"Rc", "ohm", "resistenza del carico", "50", "99", "42", ""}));
  const int rc = static_cast<int>(Valore::Rc) << 12;
  fai(WindowEvent::kSlider, rc | 43);  // 51, moving
  fai(WindowEvent::kSlider, rc | 44);  // 56
  EXPECT_EQ(prova::sessione.linea.digitati.Rc, 56);
  fai(WindowEvent::kSlider, rc | 0x800 | 45);  // 62, let go
  EXPECT_EQ(prova::sessione.linea.digitati.Rc, 62);
  const int xc = static_cast<int>(Valore::Xc) << 8;
  for (const char c : std::string("-75 ohm\r")) fai(WindowEvent::kTyped, xc | c);
  EXPECT_EQ(prova::sessione.linea.digitati.Xc, -75);
  for (const char c : std::string("abc\r")) fai(WindowEvent::kTyped, xc | c);
  EXPECT_EQ(prova::sessione.linea.digitati.Xc, -75);
  const std::vector<std::string> x = riga("Xc");
  ASSERT_EQ(x.size(), 7u);
  EXPECT_EQ(x[3], "-75");
  double nessuno = 0;
  EXPECT_EQ(x[6], ritocchi::leggi(prova::sessione.linea, Valore::Xc, "abc", nessuno));
  EXPECT_FALSE(x[6].empty());
  const gfx::Page cambiata = gfx::screen().page(1);
  EXPECT_EQ(&p, &*prova::piano);

  keyboard::push('x');
  prova::plotnodi(senzaperdite(62, -75));
  EXPECT_TRUE(gfx::screen().page(1) == cambiata);
  prova::piano.reset();
  EXPECT_EQ(valori, "");  // the plots gone, the controls hidden
  display::install(nullptr);
}

// The pointer dragged over the envelope: the probe at the column under it,
// to the nearest 2000th of the line, the ends beyond the plots.
TEST_F(Window, ThePointerBringsTheProbeUnderIt) {
  keyboard::push('x');
  prova::plotnodi(senzaperdite(50, 30));
  const std::vector<std::pair<int, int>> casi = {{64, 0}, {320, 1000}, {576, 2000}, {67, 12}, {10, 0}, {639, 2000}};
  for (const auto& [x, passo] : casi) {
    windowkeys::run({WindowEvent::kPointer, 200 << 10 | x});
    EXPECT_EQ(prova::piano->sopra().sonda, passo) << x;
  }
  EXPECT_EQ(gfx::screen().at(1, 576, 100), kCursore);  // the load's column, where 639 took it
}

// The probe: a cursor at its column over the envelope, and its box; Home
// takes it to the generator's column, End to the load's.
TEST_F(Window, TheProbesCursorStandsAtItsColumn) {
  keyboard::push('x');
  prova::plotnodi(senzaperdite(50, 30));
  const gfx::Page senza = gfx::screen().page(1);
  premi(windowkeys::find(PhysicalKey::kHome));
  EXPECT_EQ(prova::piano->sopra().sonda, 0);
  for (int y : {100, 200, 300}) EXPECT_EQ(gfx::screen().at(1, 64, y), kCursore);
  premi(windowkeys::find(PhysicalKey::kRight));
  EXPECT_EQ(prova::piano->sopra().sonda, 10);
  const int x = 67;  // 64 + 512 / 200, to the nearest pixel
  for (int y : {100, 200, 300}) EXPECT_EQ(gfx::screen().at(1, x, y), kCursore);
  premi(windowkeys::find(PhysicalKey::kEnd));
  premi(windowkeys::find(PhysicalKey::kShiftLeft));
  EXPECT_EQ(prova::piano->sopra().sonda, 1999);
  EXPECT_FALSE(gfx::screen().page(1) == senza);
}

}  // namespace
