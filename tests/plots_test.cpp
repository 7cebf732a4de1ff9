// The plots on the in-memory screen: the two frames against their tables of
// pixel positions, the envelope and the travelling waves against lines whose
// behaviour is worked out by hand, and the inputs that turn the arithmetic
// into infinities and NaNs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "datilinea.h"
#include "console_capture.h"
#include "display.h"
#include "graphics.h"
#include "keyboard.h"
#include "screen.h"
#include "animazione.h"
#include "confronto.h"
#include "cornici.h"
#include "etichette.h"
#include "figura.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "piano.h"
#include "plots_session.h"
#include "sessione.h"
#include "tastifinestra.h"
#include "windowkeys.h"

namespace {

using namespace prova;
DatiLinea& datilinea = sessione.linea;

constexpr int kLeft = 64, kTop = 70;  // the viewport's corner on the screen
constexpr int kRosso = 12, kVerde = 10, kGiallo = 14, kCiano = 11, kBianco = 15;

// Grid positions, relative to the viewport.
constexpr int kColonne[21] = {0,   25,  51,  76,  102, 128, 153, 179, 204, 230, 256,
                              281, 307, 332, 358, 384, 409, 435, 460, 486, 512};
constexpr int kRighe[21] = {0,   12,  24,  36,  49,  61,  73,  85,  98,  110, 122,
                            134, 147, 159, 171, 183, 196, 208, 220, 232, 245};

struct Didascalia {
  const char* testo;
  int x, y;
};

const std::vector<Didascalia> kDidascalie1 = {
    {"O", 0, 240},
    {"X", 496, 63},
    {"X", 496, 185},
    {">", 504, 59},
    {">", 504, 181},
    {"^", 0, 2},
    {"Y tensione diretta : rosso", 0, 14},
    {"  tensione riflessa: verde", 0, 30},
    {"O", 0, 53},
    {"O", 0, 175},
    {"Y corrente diretta : rosso", 0, 136},
    {"  corrente riflessa: verde", 0, 152},
    {"  Premere INVIO per continuare, e per uscire", 0, 50},
};

const std::vector<Didascalia> kDidascalie2 = {
    {"O", 0, 234},
    {"X", 496, 238},
    {">", 504, 238},
    {"^", 0, 2},
    {"Y tensione: rosso", 0, 14},
    {"  corrente: verde", 0, 26},
    {"  Premere PAUSA/INVIO per continuare, e per uscire", 0, 50},
};

// The frame as its tables describe it, drawn on a page of its own: line pair
// by line pair (a later line covers an earlier one where they cross), the
// vertical lines down to row 244, then the captions in yellow.
std::unique_ptr<gfx::Screen> cornice(bool animazione, const std::vector<Didascalia>& testi) {
  auto s = std::make_unique<gfx::Screen>();
  s->reset();
  s->setviewport(kLeft, kTop, 576, 315, 1);
  for (int k = 0; k <= 20; ++k) {
    const bool bordo = k == 0 || k == 20;
    const int y = kRighe[k];
    const bool assi = y == 61 || y == 122 || y == 183;  // zero lines, divider
    s->setcolor(bordo ? kGiallo : kCiano);
    s->line(kColonne[k], 0, kColonne[k], 244);
    s->setcolor(bordo || (animazione && assi) ? kGiallo : kCiano);
    s->line(0, y, 512, y);
  }
  s->setcolor(kGiallo);
  for (const Didascalia& d : testi) {
    s->moveto(d.x, d.y);
    s->outtext(d.testo);
  }
  return s;
}

// Empty when the pages agree; else how many pixels differ and the first one.
std::string differenze(const gfx::Page& got, const gfx::Page& want) {
  int count = 0;
  std::string first;
  for (std::size_t k = 0; k < got.size(); ++k) {
    if (got[k] == want[k]) continue;
    if (count++ == 0) {
      first = " first at (" + std::to_string(k % gfx::kWidth) + ", " +
              std::to_string(k / gfx::kWidth) + "): " + std::to_string(got[k]) +
              " instead of " + std::to_string(want[k]);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

int pixel_at(int page, int x, int y) { return gfx::screen().at(page, kLeft + x, kTop + y); }

int conta(int page, int colour) {
  int n = 0;
  for (std::uint8_t p : gfx::screen().page(page)) n += p == colour;
  return n;
}

// A line of Ro = 100 ohm with 1000 m wavelengths, the load Zc seeing
// Vc = 100 V, and the report's quantities worked out by hand: Ic = Vc / Zc,
// V+ = (Vc + Ro Ic) / 2, V- = (Vc - Ro Ic) / 2, I+ = V+ / Ro, I- = -V- / Ro;
// at the generator the moduli grow and shrink by e^(alfa l). The phases are
// those of the complex values, in degrees.
DatiLinea lineadiprova(std::complex<double> Zc, float num_onde, double nepers = 0) {
  DatiLinea linea{};
  Costanti& k = linea.risultati.costanti;
  Onde& d = linea.risultati.onde;
  k.lambda = 1000;
  k.beta = float(2 * M_PI / 1000);
  linea.usati.num_onde = num_onde;
  k.alfa = nepers == 0 ? 0 : float(nepers / (num_onde * 1000.0));
  k.Ro = 100;
  k.Zo = 100;
  const std::complex<double> Ic = 100.0 / Zc, Vd = (100.0 + 100.0 * Ic) / 2.0,
                             Vr = (100.0 - 100.0 * Ic) / 2.0;
  d.Vdcr = float(Vd.real()), d.Vdci = float(Vd.imag());
  d.Vrcr = float(Vr.real()), d.Vrci = float(Vr.imag());
  d.Idcr = float(Vd.real() / 100), d.Idci = float(Vd.imag() / 100);
  d.Ircr = float(-Vr.real() / 100), d.Irci = float(-Vr.imag() / 100);
  linea.risultati.potenze.uscita.Vmax = float(std::abs(Vd) + std::abs(Vr));
  d.Vdg = float(std::abs(Vd) * std::exp(nepers));
  d.Vrg = float(std::abs(Vr) * std::exp(-nepers));
  d.Idg = d.Vdg / 100;
  d.Irg = d.Vrg / 100;
  auto gradi = [](std::complex<double> z) { return float(std::arg(z) * 180 / M_PI); };
  d.argVdc = gradi(Vd), d.argVrc = gradi(Vr);
  d.argIdc = gradi(Vd), d.argIrc = gradi(-Vr);
  return linea;
}

class Plots : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::capture(&out);
    prova::reset();
    initgraph(9, 1, " ");
  }
  void TearDown() override {
    piano.reset();
    console::capture(nullptr);
  }

  // The line of lineadiprova() as the program-wide line.
  static void impostalinea(std::complex<double> Zc, float num_onde, double nepers = 0) {
    datilinea = lineadiprova(Zc, num_onde, nepers);
  }

  std::string out;
};

TEST_F(Plots, AnimationFrameMatchesItsTables) {
  setviewport(kLeft, kTop, 576, 315, 1);  // as the animation leaves it
  gestwindow1();
  EXPECT_EQ(differenze(gfx::screen().page(0), cornice(true, kDidascalie1)->page(0)), "");
  EXPECT_EQ(gfx::screen().background(), 0);
  EXPECT_EQ(gfx::screen().colour(), kGiallo);
  // Spot checks of the tables themselves: a vertical line stops at row 244.
  EXPECT_EQ(pixel_at(0, 25, 244), kCiano);
  EXPECT_EQ(pixel_at(0, 25, 246), 0);
  EXPECT_EQ(pixel_at(0, 25, 61), kGiallo);  // the zero line crosses it
}

TEST_F(Plots, EnvelopeFrameClearsItsPageAndMatchesItsTables) {
  setactivepage(1);
  putpixel(5, 5, kRosso);  // left over from an earlier pass
  putpixel(300, 200, kRosso);
  gestwindow2();
  EXPECT_EQ(differenze(gfx::screen().page(1), cornice(false, kDidascalie2)->page(0)), "");
  const gfx::Viewport& v = gfx::screen().viewport();
  EXPECT_EQ(v.left, 64);
  EXPECT_EQ(v.top, 70);
  EXPECT_EQ(v.right, 576);
  EXPECT_EQ(v.bottom, 315);
  EXPECT_TRUE(v.clip);
  EXPECT_EQ(gfx::screen().background(), 0);
  EXPECT_EQ(gfx::screen().colour(), kGiallo);
  EXPECT_EQ(pixel_at(1, 25, 61), kCiano);  // only the border is yellow
}

// Total reflection on a lossless line 2.35 wavelengths long. An open end
// (Rc = 1 Mohm) gives |V| = 2 Vd |cos(beta d)|: voltage nodes a quarter wave
// from the load and every half wave on, d = (k + 1/2) pi / beta, where the
// current peaks; at d = k pi / beta the voltage peaks at full scale and the
// current vanishes. An inductive load Xc = Ro reflects with a phase of 90
// degrees, |V| = 2 |Vd| |cos(beta d - pi/4)|: the pattern moves an eighth of
// a wave away from the load.
TEST_F(Plots, EnvelopeOfTotalReflectionHasNodesEveryHalfWave) {
  struct Caso { const char* nome; std::complex<double> Zc; double primonodo; };
  const Caso casi[] = {{"open", {1e6, 0}, 0.5}, {"inductive", {0, 100}, 0.75}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    impostalinea(c.Zc, 2.35f);
    keyboard::push('x');
    plotnodi(datilinea);
    const double l = 2350, mezza = 500;  // half wave, m
    for (int k = 0; k < 4; ++k) {
      const int nodo = int(512 * (l - (c.primonodo + k) * mezza) / l);
      const int ventre = int(512 * (l - (c.primonodo + k + 0.5) * mezza) / l);
      SCOPED_TRACE(k);
      EXPECT_EQ(pixel_at(1, nodo, 244), kRosso);
      EXPECT_EQ(pixel_at(1, nodo, 0), kVerde);
      EXPECT_EQ(pixel_at(1, ventre, 0), kRosso);
      EXPECT_EQ(pixel_at(1, ventre, 244), kVerde);
    }
    // 20000 points from the generator to the load, the last one within a
    // step or two of it (each distance is rounded), and the key taken.
    const std::vector<PuntoInviluppo>& punti = inviluppomostrato().punti;
    ASSERT_EQ(punti.size(), 20000u);
    EXPECT_EQ(punti.front().distcarico, double(2.35f) * 1000);
    EXPECT_LE(std::fabs(punti.back().distcarico), 2 * l / 20000);
    EXPECT_EQ(keyboard::waiting(), 0u);
    EXPECT_EQ(gfx::screen().visual_page(), 1);
  }
}

// A matched load on a line of ln 2 nepers: |V| = |I| Ro = Vd e^(alfa d), one
// curve, green over red, from full scale at the generator down to half of it
// at the load (row 244 - trunc(245 / 2) = 122); mid-line it is 1/sqrt(2) of
// full scale, row 244 - trunc(245 * 0.7071) = 71.
TEST_F(Plots, EnvelopeOfAMatchedLineIsOneDecayingCurve) {
  impostalinea(100, 1, std::log(2.0));
  keyboard::push('x');
  plotnodi(datilinea);
  EXPECT_EQ(conta(1, kRosso), 0);
  EXPECT_EQ(pixel_at(1, 0, 0), kVerde);
  EXPECT_EQ(pixel_at(1, 511, 122), kVerde);
  for (int y = 0; y <= 245; ++y) {
    if (y != 71) {
      EXPECT_NE(pixel_at(1, 256, y), kVerde) << y;
    }
  }
  EXPECT_EQ(pixel_at(1, 256, 71), kVerde);
}

// Half the wave reflected (Rc = 300 ohm: R = 0.5) on a line one wavelength
// of 1000 m long, frame at shift = 1.57 rad, a quarter period. At x metres
// from the generator the direct waves are sin(k (l - x) + 1.57) = cos(k x),
// spanning 61 rows around their zero rows (61, 183); the reflected voltage
// 0.5 sin(k (x - l) + 1.57) = 0.5 cos(k x), in step with it since a load above
// Zo reflects in phase, and the reflected current of the opposite sign; all
// scaled by the direct wave at the generator. On a line of ln 2 nepers the
// direct wave there doubles and the reflected one halves, so the reflected
// traces shrink to an eighth at the generator, a quarter at the load. Point n
// lies at n * 0.5 m, column trunc(0.256 n).
TEST_F(Plots, AnimationFrameAtAGivenShift) {
  struct Punto { int x, Vd, Id, Vr, Ir; };
  struct Caso { double nepers; std::vector<Punto> punti; };
  const Caso casi[] = {
      {0,
       {{0, 61 - 61, 183 - 61, 61 - 30, 183 + 30},      // generator: +1, +0.5
        {64, 61 - 43, 183 - 43, 61 - 21, 183 + 21},     // lambda/8: +0.707, +0.354
        {256, 61 + 61, 183 + 61, 61 + 30, 183 - 30},    // lambda/2: -1, -0.5
        {320, 61 + 43, 183 + 43, 61 + 21, 183 - 21}}},  // 5 lambda/8
      {std::log(2.0),
       {{0, 61 - 61, 183 - 61, 61 - 7, 183 + 7},         // +1, +0.125
        {256, 61 + 43, 183 + 43, 61 + 10, 183 - 10},     // -0.707, -0.177
        {511, 61 - 30, 183 - 30, 61 - 15, 183 + 15}}},   // near the load: +0.5, +0.25
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nepers);
    SetUp();
    impostalinea(300, 1, c.nepers);
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    setcolor(kVerde);
    gestwindow1();
    a.dirette(1.57f, kRosso);
    a.riflesse(1.57f, kVerde);
    for (const Punto& p : c.punti) {
      SCOPED_TRACE(p.x);
      EXPECT_EQ(pixel_at(0, p.x, p.Vd), kRosso);
      EXPECT_EQ(pixel_at(0, p.x, p.Id), kRosso);
      EXPECT_EQ(pixel_at(0, p.x, p.Vr), kVerde);
      EXPECT_EQ(pixel_at(0, p.x, p.Ir), kVerde);
    }
    // Erasing passes over the very same points.
    a.dirette(1.57f, 0);
    a.riflesse(1.57f, 0);
    EXPECT_EQ(conta(0, kRosso) + conta(0, kVerde), 0);
  }
}

// A frame erases by plotting the points it drew once more in colour 0: the
// page must end as if every point were computed again (both waves evaluated
// once more), on a lossy line and at a shift far from zero.
TEST_F(Plots, FrameErasesTheSamePointsAsComputingThemAgain) {
  impostalinea(300, 1, 3.0);
  datilinea.risultati.onde.argVdc = -25.5f;
  datilinea.risultati.onde.argIrc = 61.25f;
  auto after = [](bool recompute) {
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    const float shift = 12345.678f;
    if (!recompute) {
      EXPECT_FALSE(a.fotogramma(shift, sessione.impostazioni));
    } else {
      setcolor(kVerde);
      gestwindow1();
      a.dirette(shift, kRosso);
      a.riflesse(shift, kVerde);
      a.dirette(shift, 0);
      a.riflesse(shift, 0);
    }
    return gfx::screen().page(0);
  };
  const gfx::Page replayed = after(false);
  EXPECT_EQ(differenze(replayed, after(true)), "");
  EXPECT_GT(std::count(replayed.begin(), replayed.end(), kCiano), 1000);  // the grid is there
}

// A key already waiting: the frame stops after the first pair of erased
// reflected points, the rest of the reflected traces stay, the key stays.
TEST_F(Plots, KeyStopsTheFrameAfterTheFirstErasedPair) {
  impostalinea(300, 1);
  animazione::impostazione();
  animazione::Animazione a(datilinea);
  keyboard::push('x');
  EXPECT_TRUE(a.fotogramma(1.57f, sessione.impostazioni));
  EXPECT_EQ(keyboard::waiting(), 1u);
  EXPECT_EQ(pixel_at(0, 0, 31), 0);           // the first reflected point, erased
  EXPECT_EQ(pixel_at(0, 256, 91), kVerde);    // reflected voltage at lambda/2
  EXPECT_EQ(pixel_at(0, 256, 153), kVerde);   // reflected current there
  EXPECT_EQ(pixel_at(0, 256, 122), 0);        // direct wave erased, grid with it
  EXPECT_EQ(conta(0, kRosso), 0);
}

TEST_F(Plots, AnimationHandsTheKeyToTheEnvelope) {
  impostalinea(300, 1);
  keyboard::push('e');
  keyboard::push('y');
  ondeplot(datilinea);
  ASSERT_EQ(keyboard::waiting(), 1u);  // 'e' taken by the envelope's read,
  EXPECT_EQ(keyboard::take(), 'y');    // the next one left for the decision
  EXPECT_EQ(gfx::screen().visual_page(), 1);
  EXPECT_EQ(conta(0, 0), gfx::kWidth * gfx::kHeight);  // the animation cleared
  EXPECT_GT(conta(1, kVerde), 0);
}

// What a voltmeter would read: over one period (48 frames) the direct and
// reflected voltages drawn at a point add up, at their largest, to the
// envelope's |V| there, for loads that put nodes and antinodes in different
// places, on a lossless and on a lossy line; and the total current alike.
TEST_F(Plots, AnimatedWavesAddUpToTheEnvelope) {
  struct Caso { const char* nome; std::complex<double> Zc; float num_onde; double nepers; };
  const Caso casi[] = {
      {"200 ohm", 200, 2, 0},         {"50 ohm", 50, 2, 0},
      {"50 + j30 ohm", {50, 30}, 2.125f, 0}, {"0 + j100 ohm", {1e-10, 100}, 1.3f, 0},
      {"200 ohm, lossy", 200, 2, 1.0}, {"30 - j80 ohm, lossy", {30, -80}, 0.7f, 0.5},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    impostalinea(c.Zc, c.num_onde, c.nepers);
    const animazione::Animazione a(datilinea);
    const Onde& o = datilinea.risultati.onde;
    const double l = c.num_onde * 1000.0;
    for (double x : {0.0, 0.1 * l, 0.37 * l, 0.5 * l, 0.81 * l, 0.999 * l}) {
      SCOPED_TRACE(x);
      double Vmax = 0, Imax = 0;
      for (int f = 0; f < 48; ++f) {
        const float shift = float(f * 2 * M_PI / 48);
        const animazione::Istante d = a.diretta(float(x), shift);
        const animazione::Istante r = a.riflessa(float(x), shift);
        Vmax = std::max(Vmax, std::fabs(double(d.tensione) + r.tensione));
        Imax = std::max(Imax, std::fabs(double(d.corrente) + r.corrente));
      }
      // |V(d)| with d = l - x from the load, from the load's phasors.
      const double gl = c.nepers / l * (l - x);
      const std::complex<double> ejbd = std::polar(1.0, 2 * M_PI / 1000 * (l - x));
      const std::complex<double> V = std::complex<double>(o.Vdcr, o.Vdci) * std::exp(gl) * ejbd +
                                     std::complex<double>(o.Vrcr, o.Vrci) * std::exp(-gl) / ejbd;
      const std::complex<double> I = std::complex<double>(o.Idcr, o.Idci) * std::exp(gl) * ejbd +
                                     std::complex<double>(o.Ircr, o.Irci) * std::exp(-gl) / ejbd;
      // Within one pixel of the envelope's scale, S / 244 volts.
      const double pixelV = datilinea.risultati.potenze.uscita.Vmax * std::exp(c.nepers) / 244;
      EXPECT_NEAR(Vmax, std::abs(V), pixelV);
      EXPECT_NEAR(Imax, std::abs(I), pixelV / 100);
    }
  }
}

// ---- Which way the waves travel ----

// From one frame to the next the phase advances by 2 pi / 48, and a wave
// travels a 48th of a wavelength, 1000 / 48 m: the direct wave toward the
// load (what it was at x it is next frame at x + 1000 / 48), the reflected
// one back toward the generator (at x - 1000 / 48), each fading by
// e^(-alfa 1000 / 48) on the way.
TEST(WaveDirection, EachWaveIsNextFrameAFortyEighthOfAWavelengthOnItsWay) {
  struct Caso { const char* nome; std::complex<double> Zc; float num_onde; double nepers; };
  const Caso casi[] = {
      {"300 ohm, lossless", 300, 1, 0},
      {"50 + j30 ohm, low-loss", {50, 30}, 2.125f, 0.2},
      {"0 + j100 ohm, lossless", {1e-10, 100}, 1.3f, 0},
  };
  constexpr double kPasso = 1000.0 / 48;  // m a frame
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const DatiLinea d = lineadiprova(c.Zc, c.num_onde, c.nepers);
    const animazione::Animazione a(d);
    const double l = c.num_onde * 1000.0, svanisce = std::exp(-c.nepers / l * kPasso);
    const double Vd = d.risultati.onde.Vdg, Id = d.risultati.onde.Idg;
    for (const float shift : {0.0f, 1.3f, 100.7f}) {
      const float dopo = reale(shift + animazione::kAvanzamento);
      for (const double x : {0.1 * l, 0.37 * l, 0.5 * l, 0.81 * l}) {
        SCOPED_TRACE(std::to_string(shift) + " rad, " + std::to_string(x) + " m");
        const animazione::Istante ora = a.diretta(float(x), shift), poi = a.diretta(float(x + kPasso), dopo);
        EXPECT_NEAR(poi.tensione, svanisce * ora.tensione, 1e-4 * Vd);
        EXPECT_NEAR(poi.corrente, svanisce * ora.corrente, 1e-4 * Id);
        const animazione::Istante r = a.riflessa(float(x), shift), rpoi = a.riflessa(float(x - kPasso), dopo);
        EXPECT_NEAR(rpoi.tensione, svanisce * r.tensione, 1e-4 * Vd);
        EXPECT_NEAR(rpoi.corrente, svanisce * r.corrente, 1e-4 * Id);
      }
    }
  }
}

// The pages the paced frames show: the animation's, then the envelope's
// drawing.
std::vector<gfx::Page> quadrimostrati;

// Each frame's page kept; after the second, a key stops the animation.
void mostraedue(int) {
  quadrimostrati.push_back(gfx::screen().page(gfx::screen().visual_page()));
  if (quadrimostrati.size() == 2) keyboard::push('x');
}

// The centre column of the crest of the voltage trace in `colour` (the
// columns where it reaches its highest row in the voltage half) nearest
// column `vicino`.
double cresta(const gfx::Page& pagina, int colour, double vicino) {
  std::vector<int> righe(513, 122);
  auto riga = [&righe](int x) -> int& { return righe[static_cast<std::size_t>(x)]; };
  for (int x = 0; x <= 512; ++x) {
    for (int y = 0; y < 122 && riga(x) == 122; ++y) {
      if (pagina[gfx::pixel_index(kLeft + x, kTop + y)] == colour) riga(x) = y;
    }
  }
  const int alta = *std::min_element(righe.begin(), righe.end());
  double migliore = -1000;
  for (int x = 0; x <= 512; ++x) {
    if (riga(x) != alta) continue;
    const int inizio = x;
    while (x + 1 <= 512 && riga(x + 1) == alta) ++x;
    const double centro = (inizio + x) / 2.0;
    if (std::fabs(centro - vicino) < std::fabs(migliore - vicino)) migliore = centro;
  }
  return migliore;
}

// The same in the pictures the program shows: on a line one wavelength long
// (512 columns) a frame moves each crest 512 / 48 = 10.67 columns, the red
// one right, toward the load, the green one left. Rc = 300 ohm reflects
// half the wave in phase: at a phase advance of 0 the direct voltage is
// sin(k (l - x)) = -sin(k x), its crest at x = 3/4 of the line (column
// 384), the reflected one's, 0.5 sin(k x), at 1/4 (column 128).
TEST_F(Plots, CrestsMoveRedTowardTheLoadGreenTowardTheGenerator) {
  const display::Display finestra{+[] { return true; }, +[] {}, +[] {}, +[] {}, +[] {}, &mostraedue,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  display::install(&finestra);
  const std::unique_ptr<const display::Display, void (*)(const display::Display*)> via(
      &finestra, [](const display::Display*) { display::install(nullptr); });
  for (const double nepers : {0.0, 0.1}) {
    SCOPED_TRACE(std::to_string(nepers) + " nepers");
    SetUp();
    quadrimostrati.clear();
    ondeplot(lineadiprova(300, 1, nepers));
    ASSERT_GE(quadrimostrati.size(), 2u);
    const double rosso = cresta(quadrimostrati[0], kRosso, 384), verde = cresta(quadrimostrati[0], kVerde, 128);
    EXPECT_NEAR(rosso, 384, 2);
    EXPECT_NEAR(verde, 128, 2);
    EXPECT_NEAR(cresta(quadrimostrati[1], kRosso, rosso) - rosso, 512.0 / 48, 1.5);
    EXPECT_NEAR(cresta(quadrimostrati[1], kVerde, verde) - verde, -512.0 / 48, 1.5);
  }
}

// Whether the window was ever asked to show the envelope's page blank.
bool mostratavuota = false;

void guardavuota() {
  const gfx::Screen& g = gfx::screen();
  const gfx::Page& p = g.page(1);
  if (g.visual_page() == 1 && std::all_of(p.begin(), p.end(), [](std::uint8_t c) { return c == 0; })) {
    mostratavuota = true;
  }
}

// The key that stops the animation shows the envelope's page once its frame
// is drawn: never the page just cleared, a black flash before the picture.
TEST_F(Plots, TheEnvelopeIsShownWithItsFrameNeverBlank) {
  const display::Display finestra{+[] { return true; }, +[] {}, +[] {}, &guardavuota, +[] {},
                                  +[](int) {
                                    guardavuota();
                                    keyboard::push('x');
                                  },
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  display::install(&finestra);
  const std::unique_ptr<const display::Display, void (*)(const display::Display*)> via(
      &finestra, [](const display::Display*) { display::install(nullptr); });
  mostratavuota = false;
  ondeplot(lineadiprova(300, 1));
  EXPECT_FALSE(mostratavuota);
}

// Lengths and frequencies that make the arithmetic divide by zero or overflow
// still end both plots at the key.
TEST_F(Plots, DegenerateLinesRunToTheKey) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Caso { const char* nome; float num_onde, lambda, beta, alfa; bool niente; };
  const Caso casi[] = {
      {"length 0", 0, 1000, 0.00628f, 0, true},
      {"F = 0", 1, inf, 0, 0, false},
      {"1000 nepers", 1, 1000, 0.00628f, 1, false},
      {"length 0, F = 0", 0, inf, 0, 0, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    impostalinea(300, c.num_onde);
    Costanti& k = datilinea.risultati.costanti;
    Onde& o = datilinea.risultati.onde;
    k.lambda = c.lambda;
    k.beta = c.beta;
    k.alfa = c.alfa;
    o.Vdg = o.Vdcr * std::exp(c.alfa * c.num_onde * c.lambda);
    o.Idg = o.Vdg / 100;
    keyboard::push('x');
    keyboard::push('y');
    ondeplot(datilinea);
    ASSERT_EQ(keyboard::waiting(), 1u);
    EXPECT_EQ(keyboard::take(), 'y');
    if (c.niente) {
      EXPECT_EQ(conta(1, kRosso) + conta(1, kVerde), 0);
    }
  }
}

// ---- The precomputed frames against the formulas evaluated point by point ----

// The animation evaluated point by point as its formulas read, in double,
// left to right: at x
// metres from the generator, with k = 2 pi / lambda and l = num_onde lambda,
//   direct     Vdg e^(-alfa x) sin((l - x) k + shift + phase), Idg alike,
//   reflected  Vrg e^(alfa x) sin((x - l) k + shift + phase), Irg alike,
//   total      direct + reflected,
// in column trunc(W x / l), row zero - trunc(value A / full scale), the
// points stepping by l / 2000 from 0, plotted on a page of its own
// clipped to the viewport (64, 70)-(576, 315). The full scale is the direct
// wave at the generator; with the total shown, the largest peak along the
// line of the direct, the reflected and the total wave (the modulus of the
// two waves' phasors added), so that the total stays within its half.
class Modello {
 public:
  Modello(const gfx::Page& dopogriglia, float shift, bool totale = false)
      : pagina(dopogriglia), shift_(shift) {
    scalaV_ = totale ? picco(&Onde::Vdg, &Onde::Vrg, &Onde::argVdc, &Onde::argVrc) : onde().Vdg;
    scalaI_ = totale ? picco(&Onde::Idg, &Onde::Irg, &Onde::argIdc, &Onde::argIrc) : onde().Idg;
  }

  void dirette(int colore) { traccia(&Modello::diretto, colore, n()); }
  void riflesse(int colore, int quante) { traccia(&Modello::riflesso, colore, quante); }
  void totali(int colore) {
    double x = 0;
    for (int p = 0; p < n(); ++p) {
      const Punto d = diretto(x), r = riflesso(x);
      plotta(d.colonna, riga(zeroV, d.V + r.V, scalaV_), colore);
      plotta(d.colonna, riga(zeroI, d.I + r.I, scalaI_), colore);
      x = avanti(x);
    }
  }

  gfx::Page pagina;

 private:
  struct Punto {
    int colonna;
    double V, I;
  };

  static const Costanti& costanti() { return datilinea.risultati.costanti; }
  static const Onde& onde() { return datilinea.risultati.onde; }
  static int n() { return 2000; }
  static double avanti(double x) { return x + l() / 2000; }
  static double l() { return double(datilinea.usati.num_onde) * costanti().lambda; }
  static double fase(double gradi) { return gradi * M_PI / 180; }

  // The largest peak along the line of the direct wave (amplitude `g` at
  // the generator), the reflected one (`r` there) and their sum.
  static double picco(double Onde::*g, double Onde::*r, double Onde::*fd, double Onde::*fr) {
    const Onde& o = onde();
    const double k = 2 * M_PI / costanti().lambda, a = costanti().alfa;
    double massimo = 0;
    double x = 0;
    for (int p = 0; p < n(); ++p, x = avanti(x)) {
      const double d = o.*g * std::exp(-a * x), b = o.*r * std::exp(a * x);
      const std::complex<double> somma =
          std::polar(d, (l() - x) * k + fase(o.*fd)) + std::polar(b, (x - l()) * k + fase(o.*fr));
      massimo = std::max({massimo, d, b, std::abs(somma)});
    }
    return massimo;
  }
  static int colonna(double x) { return int(640 * 0.8 * x / l()); }
  static int riga(int zero, double valore, double scala) {
    return zero - int(valore * (350 * 0.7 / 4) / scala);
  }

  Punto diretto(double x) const {
    const Onde& d = onde();
    const double e = std::exp(-double(costanti().alfa) * x), k = 2 * M_PI / costanti().lambda;
    return {colonna(x), (d.Vdg * e * std::sin((l() - x) * k + shift_ + fase(d.argVdc))),
            (d.Idg * e * std::sin((l() - x) * k + shift_ + fase(d.argIdc)))};
  }

  Punto riflesso(double x) const {
    const Onde& d = onde();
    const double e = std::exp(double(costanti().alfa) * x), k = 2 * M_PI / costanti().lambda;
    return {colonna(x), (d.Vrg * e * std::sin((x - l()) * k + shift_ + fase(d.argVrc))),
            (d.Irg * e * std::sin((x - l()) * k + shift_ + fase(d.argIrc)))};
  }

  void plotta(int x, int y, int colore) {
    if (kLeft + x >= kLeft && kLeft + x <= 576 && kTop + y >= kTop && kTop + y <= 315) {
      pagina[gfx::pixel_index(kLeft + x, kTop + y)] = static_cast<std::uint8_t>(colore);
    }
  }

  // `quante` pairs of the direct or the reflected wave.
  void traccia(Punto (Modello::*onda)(double) const, int colore, int quante) {
    double x = 0;
    for (int p = 0; p < quante; ++p) {
      const Punto v = (this->*onda)(x);
      plotta(v.colonna, riga(zeroV, v.V, scalaV_), colore);
      plotta(v.colonna, riga(zeroI, v.I, scalaI_), colore);
      x = avanti(x);
    }
  }

  float shift_;
  double scalaV_, scalaI_;
  static constexpr int zeroV = 61, zeroI = 183;
};

// Frame after frame of six lines (lossless and lossy, short and long, loads
// in every quadrant, the shift from 0 and from far away), with and without
// the total: after every drawing and erasing step the page is that of the
// formulas evaluated point by point, and a key waiting
// stops the reflected erasing after its first pair, as before.
// A line animated from the phase advance `shift`, with the total or not.
struct LineaAnimata {
  std::complex<double> Zc;
  float num_onde;
  double nepers;
  float shift;
  bool totale;
};

TEST_F(Plots, PrecomputedFramesAreThePlainFormulas) {
  const LineaAnimata casi[] = {
      {300, 1, 0, 0, false},         {{50, 30}, 2.125f, 0, 0, true},
      {{1e-10, 100}, 0.3f, 0, 12345.678f, true}, {{30, -80}, 9.7f, 1.0, 3, false},
      {{20, -5}, 2, 3.0, 1000.5f, true},       {100, 4, 0.5, 0, false},
  };
  constexpr int kQuadri = 50;
  for (const LineaAnimata& c : casi) {
    SCOPED_TRACE(std::to_string(c.Zc.real()) + std::to_string(c.Zc.imag()) + " j, n " +
                 std::to_string(c.num_onde));
    SetUp();
    impostalinea(c.Zc, c.num_onde, c.nepers);
    settotalwave(c.totale);
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    a.mostratotale(c.totale);
    float shift = c.shift;
    for (int f = 0; f < kQuadri; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      setcolor(kVerde);
      gestwindow1();
      Modello m(gfx::screen().page(0), shift, c.totale);
      auto uguali = [&m](const char* passo) {
        EXPECT_EQ(differenze(gfx::screen().page(0), m.pagina), "") << passo;
      };
      a.dirette(shift, kRosso), m.dirette(kRosso);
      uguali("direct drawn");
      a.riflesse(shift, kVerde), m.riflesse(kVerde, 2000);
      uguali("reflected drawn");
      if (c.totale) {
        a.totali(kBianco), m.totali(kBianco);
        uguali("total drawn");
      }
      a.cancelladirette(), m.dirette(0);
      uguali("direct erased");
      if (c.totale) {
        a.cancellatotali(), m.totali(0);
        uguali("total erased");
      }
      const bool tasto = f % 7 == 3;
      if (tasto) keyboard::push('x');
      a.cancellariflesse(), m.riflesse(0, tasto ? 1 : 2000);
      uguali(tasto ? "reflected erased up to the key" : "reflected erased");
      if (tasto) keyboard::take();
      shift = reale(shift + animazione::kAvanzamento);
    }
  }
}

// The page a paced frame shows, copied as the window would take it.
gfx::Page quadromostrato;

void mostra(int) { quadromostrato = gfx::screen().page(gfx::screen().visual_page()); }

// Whole frames as the program runs them, five periods from each starting
// phase, the phase advanced in float as the animation advances it: the page
// each frame shows is the grid with the plain formulas' traces over it, and
// once the frame is over, the grid with those traces erased.
TEST_F(Plots, FivePeriodsOfWholeFramesAreThePlainFormulas) {
  const display::Display finestra{+[] { return true; }, +[] {}, +[] {}, +[] {}, +[] {}, &mostra,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  const LineaAnimata casi[] = {{{50, 30}, 2.125f, 0, 0, false},
                               {{30, -80}, 9.7f, 1.0, 99999.5f, false},
                               {{20, -5}, 2, 3.0, 1000.5f, true}};
  constexpr int kQuadri = 5 * 48;
  display::install(&finestra);
  // Uninstalled however the test ends.
  const std::unique_ptr<const display::Display, void (*)(const display::Display*)> via(
      &finestra, [](const display::Display*) { display::install(nullptr); });
  for (const LineaAnimata& c : casi) {
    SCOPED_TRACE(std::to_string(c.num_onde) + " wavelengths");
    SetUp();
    impostalinea(c.Zc, c.num_onde, c.nepers);
    settotalwave(c.totale);
    animazione::impostazione();
    setcolor(kVerde);
    gestwindow1();
    const gfx::Page griglia = gfx::screen().page(0);
    animazione::Animazione a(datilinea);
    float shift = c.shift;
    for (int f = 0; f < kQuadri; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      ASSERT_FALSE(a.fotogramma(shift, sessione.impostazioni));
      Modello m(griglia, shift, c.totale);
      m.dirette(kRosso), m.riflesse(kVerde, 2000);
      if (c.totale) m.totali(kBianco);
      ASSERT_EQ(differenze(quadromostrato, m.pagina), "") << "shown";
      m.dirette(0);
      if (c.totale) m.totali(0);
      m.riflesse(0, 2000);
      ASSERT_EQ(differenze(gfx::screen().page(0), m.pagina), "") << "erased";
      shift = reale(shift + animazione::kAvanzamento);
    }
  }
}

// ---- The total wave ----

// With the total shown, each half's caption gains "  totale: bianco" in
// yellow, 10 rows under its second line (rows 40 and 162); hidden again, the
// next frame is the frame that never showed it.
TEST_F(Plots, TotalCaptionComesAndGoesWithTheTotal) {
  setviewport(kLeft, kTop, 576, 315, 1);
  std::vector<Didascalia> testi = kDidascalie1;
  testi.push_back({"  totale: bianco", 0, 40});
  testi.push_back({"  totale: bianco", 0, 162});
  settotalwave(true);
  gestwindow1();
  EXPECT_EQ(differenze(gfx::screen().page(0), cornice(true, testi)->page(0)), "");
  settotalwave(false);
  gestwindow1();
  EXPECT_EQ(differenze(gfx::screen().page(0), cornice(true, kDidascalie1)->page(0)), "");
}

// A whole frame with the total hidden is the same steps with none drawn;
// shown, the total is drawn in white after the waves and erased with them:
// once the next frame's grid is drawn (the total hidden again), the page is
// that of the frame without it.
TEST_F(Plots, TotalIsErasedWithTheWaves) {
  auto quadro = [](bool totale) {
    impostalinea({50, 30}, 2.125f, 0.4);
    settotalwave(totale);
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    setcolor(kVerde);
    gestwindow1();
    a.dirette(2.5f, kRosso);
    a.riflesse(2.5f, kVerde);
    if (totale) a.totali(kBianco);
    const gfx::Page mostrata = gfx::screen().page(0);
    a.cancelladirette();
    a.cancellatotali();
    a.cancellariflesse();
    settotalwave(false);
    gestwindow1();
    return std::make_pair(mostrata, gfx::screen().page(0));
  };
  const auto senza = quadro(false);
  impostalinea({50, 30}, 2.125f, 0.4);
  animazione::impostazione();
  animazione::Animazione a(datilinea);
  EXPECT_FALSE(a.fotogramma(2.5f, sessione.impostazioni));
  gestwindow1();
  EXPECT_EQ(differenze(gfx::screen().page(0), senza.second), "");
  const auto con = quadro(true);
  const gfx::Page& mostrata = con.first;
  EXPECT_EQ(std::count(senza.first.begin(), senza.first.end(), kBianco), 0);
  EXPECT_GT(std::count(mostrata.begin(), mostrata.end(), kBianco), 1000);
  EXPECT_EQ(differenze(con.second, senza.second), "");
}

// A period of 48 frames with the total shown, drawn step by step from a
// phase advance of 0; `vede` is given each frame's number and the total's
// points while they are drawn.
template <class Vede>
void periodocontotale(animazione::Animazione& a, Vede vede) {
  a.mostratotale(true);
  float shift = 0;
  for (int f = 0; f < 48; ++f) {
    setcolor(kVerde);
    gestwindow1();
    a.dirette(shift, kRosso);
    a.riflesse(shift, kVerde);
    a.totali(kBianco);
    vede(f, a.righetotali());
    a.cancelladirette();
    a.cancellatotali();
    a.cancellariflesse();
    shift = reale(shift + animazione::kAvanzamento);
  }
}

// What a voltmeter reads swings within the standing wave: over one period
// (48 frames) the total voltage drawn at each column stays within the
// envelope's rows there, and reaches them, within one pixel. The envelope's
// rows come from its own drawing, with the current's curve sent off the plot
// (Zo huge) so that none of the voltage's pixels hides under it.
// An envelope pixel is S / H volts, S the envelope's full scale; the
// animation's, with the total shown, is 4 / H of its full scale.
TEST_F(Plots, TotalVoltageStaysWithinTheEnvelope) {
  struct Caso { const char* nome; std::complex<double> Zc; float num_onde; double nepers; };
  const Caso casi[] = {
      {"200 ohm", 200, 2, 0},           {"50 + j30 ohm", {50, 30}, 2.125f, 0},
      {"0 + j100 ohm", {1e-10, 100}, 1.3f, 0}, {"30 - j80 ohm, lossy", {30, -80}, 0.7f, 0.5},
      {"matched, lossy", 100, 3, 1.0},  {"near short", {1, 0}, 0.8f, 0.05},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    impostalinea(c.Zc, c.num_onde, c.nepers);
    Costanti& k = datilinea.risultati.costanti;
    const std::complex<double> Zo = k.Zo;
    k.Zo = -1e30;
    keyboard::push('x');
    plotnodi(datilinea);
    k.Zo = Zo;
    std::vector<int> alto(512, 1000), basso(512, -1);  // envelope rows per column
    for (std::size_t x = 0; x < 512; ++x) {
      for (int y = 0; y <= 245; ++y) {
        if (pixel_at(1, int(x), y) != kRosso) continue;
        alto[x] = std::min(alto[x], y);
        basso[x] = std::max(basso[x], y);
      }
      ASSERT_GE(basso[x], 0) << "no envelope at column " << x;
    }
    const double l = c.num_onde * 1000.0;
    const double S = datilinea.risultati.potenze.uscita.Vmax * std::exp(double(k.alfa) * l);
    settotalwave(true);
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    a.mostratotale(true);
    const double scala = S / (4 * double(a.scala().V));  // an envelope pixel in the animation's
    std::vector<int> massimo(512, -1);
    periodocontotale(a, [&](int f, const std::vector<animazione::Coppia>& totale) {
      for (const animazione::Coppia& r : totale) {
        ASSERT_TRUE(r.x >= 0 && r.x < 512) << r.x;
        const auto x = static_cast<std::size_t>(r.x);
        const int scarto = std::abs(61 - r.tensione);
        EXPECT_LE(scarto, (245 - alto[x]) * scala + 1) << "frame " << f << ", column " << r.x;
        massimo[x] = std::max(massimo[x], scarto);
      }
    });
    // 48 frames catch the crest within cos(pi / 48) of it.
    for (std::size_t x = 0; x < 512; ++x) {
      EXPECT_GE(massimo[x], (244 - basso[x]) * scala * std::cos(3.1416 / 48) - 1) << "column " << x;
    }
  }
}

// With the total shown, over a period, the total voltage stays in the upper
// half (rows 0 to 122 around its zero row 61) and the total current in the
// lower one (122 to 244 around 183): on an open end the total is twice the
// direct wave, on a quarter-wave line its peak is at the load; on the direct
// wave's scale both would leave their half.
TEST_F(Plots, TotalStaysInItsHalf) {
  struct Caso { const char* nome; std::complex<double> Zc; float num_onde; double nepers; };
  const Caso casi[] = {{"open end", 1e9, 2, 0}, {"quarter wave", 1e9, 0.25f, 0}, {"quarter wave, short", 1e-4, 0.25f, 0},
                       {"open end, lossy", 1e9, 1.5f, 0.3}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    impostalinea(c.Zc, c.num_onde, c.nepers);
    settotalwave(true);
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    int alto = 1000, basso = -1;  // the highest and lowest voltage rows drawn
    periodocontotale(a, [&](int f, const std::vector<animazione::Coppia>& totale) {
      for (const animazione::Coppia& r : totale) {
        ASSERT_TRUE(r.tensione >= 0 && r.tensione <= 122) << "frame " << f << ": row " << r.tensione;
        ASSERT_TRUE(r.corrente >= 122 && r.corrente <= 244) << "frame " << f << ": row " << r.corrente;
        alto = std::min<int>(alto, r.tensione);
        basso = std::max<int>(basso, r.tensione);
      }
    });
    // And the largest total fills its half: its crest reaches the edge.
    EXPECT_LE(alto, 2);
    EXPECT_GE(basso, 120);
  }
}

// Whether page `pagina` holds "valori fuori scala" at the plot's top right:
// yellow in the 8x8 font from column 368 of row 2 of the plot.
bool scrittofuoriscala(int pagina) {
  gfx::Screen s;
  s.reset();
  s.setviewport(kLeft, kTop, 576, 315, 1);
  s.setcolor(kGiallo);
  s.moveto(368, 2);
  s.outtext("valori fuori scala");
  for (int y = 2; y < 10; ++y) {
    for (int x = 368; x < 512; ++x) {
      if (s.at(0, kLeft + x, kTop + y) == kGiallo && pixel_at(pagina, x, y) != kGiallo) return false;
    }
  }
  return true;
}

// A line whose generator values are beyond the calculation's range draws
// no wave: the animation and the envelope say so at the plot's top right,
// "valori fuori scala" in the 8x8 font from column 368 of row 2; a line
// within range does not.
TEST_F(Plots, OutOfRangeIsSaid) {
  const auto scritta = &scrittofuoriscala;
  for (bool fuori : {true, false}) {
    SCOPED_TRACE(fuori ? "out of range" : "in range");
    SetUp();
    impostalinea(300, 1, fuori ? 900 : 0);
    Onde& o = datilinea.risultati.onde;
    if (fuori) o.Vdg = o.Idg = std::numeric_limits<double>::infinity();
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    EXPECT_EQ(a.fuoriscala(), fuori);
    keyboard::push('x');
    EXPECT_TRUE(a.fotogramma(0, sessione.impostazioni));
    EXPECT_EQ(scritta(0), fuori);
    if (fuori) datilinea.risultati.potenze.uscita.Vmax = std::numeric_limits<double>::infinity();
    plotnodi(datilinea);
    EXPECT_EQ(scritta(1), fuori);
  }
}

// ---- The previous pass's envelope (C) and the values on the axes (A) ----

// A line's envelope as its points give it, on the full scale S, plotted on
// `pagina` clipped to the plot: column trunc(W (l - d) / l), rows
// 244 - trunc(H |V| / S) and 244 - trunc(H |I| Ro / S), W = 512 and
// H = 350 * 0.7, l the line's length.
void inviluppoatteso(gfx::Page& pagina, const Inviluppo& inv, double S, int cv, int ci) {
  const double l = double(inv.dati->usati.num_onde) * inv.dati->risultati.costanti.lambda;
  const double Ro = inv.dati->risultati.costanti.Ro;
  auto plotta = [&pagina](int x, int y, int colore) {
    if (x >= 0 && x <= 512 && y >= 0 && y <= 245) {
      pagina[gfx::pixel_index(kLeft + x, kTop + y)] = static_cast<std::uint8_t>(colore);
    }
  };
  for (const PuntoInviluppo& p : inv.punti) {
    const int x = int(640 * 0.8 * (l - p.distcarico) / l);
    plotta(x, 244 - int(350 * 0.7 * p.Vx / S), cv);
    plotta(x, 244 - int(350 * 0.7 * p.Ix * Ro / S), ci);
  }
}

// The envelope's full scale, the load end's Vmax carried to the generator.
double fondoscala(const DatiLinea& d) {
  const double l = double(d.usati.num_onde) * d.risultati.costanti.lambda;
  return d.risultati.potenze.uscita.Vmax * std::exp(double(d.risultati.costanti.alfa) * l);
}

// `testi` in the 8x8 font and `colore`, on `pagina`, in screen coordinates.
void scritte(gfx::Page& pagina, const std::vector<Didascalia>& testi, int colore) {
  gfx::Screen s;
  s.reset();
  s.setcolor(colore);
  for (const Didascalia& d : testi) {
    s.moveto(d.x, d.y);
    s.outtext(d.testo);
  }
  for (std::size_t k = 0; k < pagina.size(); ++k) {
    if (s.page(0)[k] != 0) pagina[k] = s.page(0)[k];
  }
}

// Two loads on lines Ro = 100 ohm: a matched one on a line of ln 2 nepers,
// full scale 2 x 100 V = 200 V at the generator, ROS 1; and 300 ohm on a
// lossless line 1.5 wavelengths long, full scale Vmax = |V+| + |V-| =
// 66.7 + 33.3 = 100 V, ROS 3.
struct Passata {
  std::complex<double> Zc;
  float num_onde;
  double nepers;
  float Vmin;  // at the load
  double S;    // the full scale, by hand
};
const Passata kAdattato{100, 1, std::log(2.0), 100, 200};
const Passata kMeta{300, 1.5f, 0, float(100.0 / 3), 100};

// Each load after the other, the previous drawn in grey under the current
// one, both on the larger scale, 200 V: the page is the frame, the caption
// of the previous load under the two of the envelope, the points of the
// previous pass's envelope in grey, and over them those of the current
// pass's, as each pass alone computed them, on that scale. C again, the
// envelope shown, brings back the page of the current pass alone.
TEST_F(Plots, PreviousEnvelopeInGreyUnderTheCurrentOnTheLargerScale) {
  struct Caso { const char* nome; Passata prima, poi; const char* didascalia; };
  const Caso casi[] = {
      {"the previous larger", kAdattato, kMeta, "  precedente: grigio (Rc 100, Xc 0, ROS 1)"},
      {"the current larger", kMeta, kAdattato, "  precedente: grigio (Rc 300, Xc 0, ROS 3)"},
  };
  auto imposta = [](const Passata& p) {
    impostalinea(p.Zc, p.num_onde, p.nepers);
    datilinea.digitati.Rc = float(p.Zc.real());
    datilinea.digitati.Xc = float(p.Zc.imag());
    datilinea.risultati.potenze.uscita.Vmin = p.Vmin;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    imposta(c.prima);
    EXPECT_NEAR(fondoscala(datilinea), c.prima.S, 1e-3);
    keyboard::push('x');
    plotnodi(datilinea);
    Inviluppo prima = inviluppomostrato();  // a copy: the next pass draws anew
    const DatiLinea precedente = datilinea;
    prima.dati = &precedente;  // the line it is of, kept as the session keeps it
    imposta(c.poi);
    EXPECT_NEAR(fondoscala(datilinea), c.poi.S, 1e-3);
    keyboard::push('x');
    plotnodi(datilinea, &precedente);  // C not pressed: the current pass alone
    const gfx::Page solo = gfx::screen().page(1);
    const Inviluppo poi = calcolainviluppo(datilinea);  // its points, computed again
    EXPECT_EQ(inviluppoconfrontato(), nullptr);

    setcomparison(true);
    keyboard::push('x');
    plotnodi(datilinea, &precedente);
    std::vector<Didascalia> testi = kDidascalie2;
    testi.push_back({c.didascalia, 0, 38});
    gfx::Page atteso = cornice(false, testi)->page(0);
    const double S = std::max(fondoscala(precedente), fondoscala(datilinea));
    inviluppoatteso(atteso, prima, S, 7, 7);  // light grey, 9:1 on black
    inviluppoatteso(atteso, poi, S, kRosso, kVerde);
    EXPECT_EQ(differenze(gfx::screen().page(1), atteso), "");
    ASSERT_NE(inviluppoconfrontato(), nullptr);  // what S saves
    EXPECT_EQ(inviluppoconfrontato()->punti.size(), prima.punti.size());

    setcomparison(false);
    ridisegnainviluppo();
    EXPECT_EQ(differenze(gfx::screen().page(1), solo), "");
  }
}

// C is a window key: pressed over the envelope shown it draws the previous
// pass's at once, pressed again it takes it away; in the first pass there
// is nothing to compare with, which it says, and it changes nothing.
TEST_F(Plots, CKeyOverTheEnvelope) {
  tastifinestra::installa();
  impostalinea(300, 1);
  keyboard::push('x');
  plotnodi(datilinea);
  const gfx::Page solo = gfx::screen().page(1);
  testing::internal::CaptureStderr();
  windowkeys::run({WindowEvent::kOwnKey, windowkeys::find('c')});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Nessuna simulazione precedente da confrontare\n");
  EXPECT_FALSE(comparison());
  EXPECT_EQ(differenze(gfx::screen().page(1), solo), "");

  const DatiLinea precedente = datilinea;
  impostalinea(50, 1);
  keyboard::push('x');
  plotnodi(datilinea, &precedente);
  const gfx::Page secondo = gfx::screen().page(1);
  windowkeys::run({WindowEvent::kOwnKey, windowkeys::find('c')});
  EXPECT_TRUE(comparison());
  EXPECT_GT(conta(1, confronto::kGrigio), 500);
  windowkeys::run({WindowEvent::kOwnKey, windowkeys::find('c')});
  EXPECT_FALSE(comparison());
  EXPECT_EQ(differenze(gfx::screen().page(1), secondo), "");
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// A line as the student types it, computed as the report computes it.
DatiLinea lineadigitata(double R, double F, double num_onde, double Vc) {
  DatiLinea d{};
  d.digitati = {R, 40, 1, 0.4, F, num_onde, 50, 30, Vc};
  d.usati = letti(d.digitati);
  d.risultati = risultati(d.usati);
  return d;
}
// The prompt's own R = 100000 ohm/km at 50 kHz over ten wavelengths: about
// 1250 nepers, e^1250 beyond any floating-point format; and the ordinary
// line of the same frequency, R = 10, at 100 V and at 1e6 V.
DatiLinea fuoriportata() { return lineadigitata(100000, 50000, 10, 100); }
DatiLinea ordinaria(float Vc = 100) { return lineadigitata(10, 50000, 2, Vc); }


// The line the prompt suggests, beyond the calculation's range near its
// generator, says so in all three: the envelope's caption at the plot's top
// right, the figure's text at its top right, and the table's last column,
// "nota", on the rows whose values are no finite number (the generator's),
// not on those that are (the load's). The ordinary line says nothing.
TEST_F(Plots, ALineBeyondRangeSaysSoInTheEnvelopeItsFigureAndItsTable) {
  for (bool fuori : {true, false}) {
    SCOPED_TRACE(fuori ? "beyond range" : "ordinary");
    SetUp();
    keyboard::push('x');
    plotnodi(fuori ? fuoriportata() : ordinaria());
    EXPECT_EQ(scrittofuoriscala(1), fuori);
    const Inviluppo& inv = inviluppomostrato();
    EXPECT_EQ(fuoriscala(inv), fuori);
    const std::string svg = svginviluppo(inv);
    EXPECT_EQ(svg.find("id=\"fuori-scala\"") != std::string::npos, fuori);
    EXPECT_EQ(svg.find(">valori fuori scala") != std::string::npos, fuori);
    const std::string csv = csvinviluppo(inv);
    std::vector<std::string> righe;
    for (std::size_t at = 0, fine; (fine = csv.find('\n', at)) != std::string::npos; at = fine + 1) {
      righe.push_back(csv.substr(at, fine - at));
    }
    ASSERT_EQ(righe.size(), 20001u);
    const std::string intestazione = "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A";
    EXPECT_EQ(righe.front(), fuori ? intestazione + ",nota" : intestazione);
    auto finisce = [](const std::string& r, const std::string& coda) {
      return r.size() >= coda.size() && r.compare(r.size() - coda.size(), coda.size(), coda) == 0;
    };
    EXPECT_EQ(finisce(righe[1], ",valori fuori scala"), fuori) << righe[1];
    EXPECT_EQ(std::count(righe.back().begin(), righe.back().end(), ','), fuori ? 4 : 3) << righe.back();
    EXPECT_FALSE(finisce(righe.back(), "scala")) << righe.back();
  }
}

// C beside a pass it cannot share a scale with: one beyond the calculation's
// range, before or now, or one whose full scale is more than a hundred times
// the other's. C says why on standard error and in the window, the setting
// stays hidden, and the envelope is the current pass's alone, its values on
// the axes (A) its own; with C already set, the same page, and S writes no
// previous envelope.
std::vector<std::string> avvisi;  // what the window's box was given
TEST_F(Plots, CBesideAPassItCannotShareAScaleWith) {
  tastifinestra::installa();
  display::Display finestra{};
  finestra.notice = [](const std::string& text) { avvisi.push_back(text); };
  struct Caso { const char* nome; DatiLinea prima, poi; const char* detto; };
  const Caso casi[] = {
      {"the previous beyond range", fuoriportata(), ordinaria(), confronto::kPrecedenteFuoriScala},
      {"the current beyond range", ordinaria(), fuoriportata(), confronto::kAttualeFuoriScala},
      {"a million volts before a hundred", ordinaria(1e6f), ordinaria(), confronto::kScaleLontane},
      {"a hundred volts before a million", ordinaria(), ordinaria(1e6f), confronto::kScaleLontane},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    avvisi.clear();
    setaxisvalues(true);
    keyboard::push('x');
    plotnodi(c.poi);
    const gfx::Page solo = gfx::screen().page(1);
    keyboard::push('x');
    plotnodi(c.poi, &c.prima);
    EXPECT_EQ(differenze(gfx::screen().page(1), solo), "");
    testing::internal::CaptureStderr();
    display::install(&finestra);
    windowkeys::run({WindowEvent::kOwnKey, windowkeys::find('c')});
    display::install(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.detto) + "\n");
    EXPECT_EQ(avvisi, std::vector<std::string>{c.detto});
    EXPECT_FALSE(comparison());
    EXPECT_EQ(differenze(gfx::screen().page(1), solo), "");
    setcomparison(true);  // set in an earlier pass
    keyboard::push('x');
    plotnodi(c.poi, &c.prima);
    EXPECT_EQ(differenze(gfx::screen().page(1), solo), "");
    EXPECT_EQ(inviluppoconfrontato(), nullptr);
  }
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// Under the grid, for a line of 2 wavelengths, 2/20 of a wavelength a
// column from the generator, even columns on row 318, odd ones on 328, each
// centred on its column; the two ends and the unit on row 340.
std::vector<Didascalia> distanzedue() {
  static const char* const kValori[21] = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                          "0.7", "0.8", "0.9", "1",   "1.1", "1.2", "1.3",
                                          "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2"};
  std::vector<Didascalia> d;
  for (int k = 0; k <= 20; ++k) {
    const int larghezza = 8 * int(std::string(kValori[k]).size());
    d.push_back({kValori[k], kLeft + kColonne[k] - larghezza / 2, k % 2 ? 328 : 318});
  }
  d.push_back({"generatore", 64, 340});
  d.push_back({"distanza dal generatore in lambda", 320 - 33 * 4, 340});
  d.push_back({"carico", 577 - 6 * 8, 340});
  return d;
}

// A 300 ohm load seeing 100 V reflects half: V+ = (Vc + Ro Ic) / 2 = 66.7 V
// and I+ = V+ / Ro = 0.667 A at the load, the same at the generator of a
// lossless line, and the animation's halves are scaled to them: the top line
// of each stands for them, written right-aligned against the plot's left
// edge (column 62) on rows 66 and 188, around rows 70 and 192 where those
// lines are. With the total shown the halves are scaled to its peak, V+ + V-
// = 100 V and 1 A. Everything else is the frame without A; hidden again,
// the frame is the one that never showed them.
TEST_F(Plots, AnimationValuesOnTheAxesAreItsScales) {
  struct Caso { bool totale; const char* V; const char* I; };
  const Caso casi[] = {{false, "66.7 V", "667 mA"}, {true, "100 V", "1 A"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.totale);
    auto quadro = [](animazione::Animazione& a, bool valori) {
      setaxisvalues(valori);
      EXPECT_FALSE(a.fotogramma(1.0f, sessione.impostazioni));
      return gfx::screen().page(0);
    };
    std::vector<Didascalia> testi = distanzedue();
    testi.push_back({c.V, 63 - 8 * int(std::strlen(c.V)), 66});
    testi.push_back({c.I, 63 - 8 * int(std::strlen(c.I)), 188});
    SetUp();
    impostalinea(300, 2);
    settotalwave(c.totale);
    animazione::impostazione();
    const gfx::Page senza = [&] {
      animazione::Animazione mai(datilinea);
      return quadro(mai, false);
    }();
    animazione::impostazione();
    animazione::Animazione a(datilinea);
    quadro(a, true);
    gfx::Page atteso = senza;
    scritte(atteso, testi, etichette::kColore);
    EXPECT_EQ(differenze(gfx::screen().page(0), atteso), "");
    setaxisvalues(false);
    EXPECT_FALSE(a.fotogramma(1.0f, sessione.impostazioni));
    EXPECT_EQ(differenze(gfx::screen().page(0), senza), "");
  }
}

// The envelope's full scale S at the top line: in volts on the left, S / Ro
// in amperes on the right, from column 578, row 66: 100 V and 1 A for the
// 300 ohm load alone; with the previous pass (a line of 200 V) shown, the
// scale both are drawn on, 200 V and 2 A.
TEST_F(Plots, EnvelopeValuesOnTheAxesAreItsScale) {
  const DatiLinea precedente = [] {
    impostalinea(kAdattato.Zc, 2, kAdattato.nepers);
    return datilinea;
  }();
  struct Caso { bool confronto; const char* V; const char* I; };
  const Caso casi[] = {{false, "100 V", "1 A"}, {true, "200 V", "2 A"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.confronto);
    SetUp();
    impostalinea(300, 2);
    setcomparison(c.confronto);
    keyboard::push('x');
    plotnodi(datilinea, &precedente);
    const gfx::Page senza = gfx::screen().page(1);
    setaxisvalues(true);
    ridisegnainviluppo();
    std::vector<Didascalia> testi = distanzedue();
    testi.push_back({c.V, 63 - 8 * int(std::strlen(c.V)), 66});
    testi.push_back({c.I, 578, 66});
    gfx::Page atteso = senza;
    scritte(atteso, testi, etichette::kColore);
    EXPECT_EQ(differenze(gfx::screen().page(1), atteso), "");
    setaxisvalues(false);
    ridisegnainviluppo();
    EXPECT_EQ(differenze(gfx::screen().page(1), senza), "");
  }
}

// The labels' numbers: three significant digits and the prefix that puts
// them between 1 and 999; distances in six characters at most.
TEST(AxisValues, NumbersAndPrefixes) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso { double v; const char* testo; };
  const Caso valori[] = {
      {194.920364, "195 V"}, {2.395949, "2.4 V"},  {0.0234, "23.4 mV"}, {1500, "1.5 kV"},
      {999.7, "1 kV"},       {0.9996, "1 V"},      {0, "0 V"},          {4.2e-7, "420 nV"},
      {1e-20, "1e-20 V"},    {3e30, "3e30 V"}, {inf, ""},         {std::nan(""), ""},
      {-3, ""},
  };
  for (const Caso& c : valori) EXPECT_EQ(etichette::valore(c.v, "V"), c.testo) << c.v;
  const Caso distanze[] = {{0, "0"},          {0.5, "0.5"},     {10, "10"},          {0.035, "0.035"},
                           {0.1234, "0.123"}, {0.000123, "0.0001"}, {1.23e-5, "1e-05"}, {9.87654, "9.88"}};
  for (const Caso& c : distanze) EXPECT_EQ(etichette::lunghezzaonde(c.v), c.testo) << c.v;
}

// At the edges of the prefixes: the largest, T, up to what rounds to
// 999 T, then the exponent form; the smallest, p, down to what rounds to
// 1 p. The exponent form rounds to one digit ("3e15" for 2.99e15), and
// leaves out the space only where the exponent has three digits and a sign.
// Whatever the value, each label of either plot lies inside its margin:
// the left ones from column 0 to 62, the right one from 578 to 639.
TEST(AxisValues, BeyondThePrefixesAndInsideTheMargins) {
  struct Caso { double v; const char* testo; };
  const Caso casi[] = {
      {999.4e12, "999 TV"}, {999.6e12, "1e15 V"}, {1e15, "1e15 V"},     {2.99e15, "3e15 V"},
      {1.14e99, "1e99 V"},  {1.2e111, "1e111 V"}, {1.7e308, "2e308 V"}, {1e-12, "1 pV"},
      {0.9996e-12, "1 pV"}, {0.9994e-12, "1e-12 V"}, {4.2e-13, "4e-13 V"}, {1e-99, "1e-99 V"},
      {3e-200, "3e-200V"},  {5e-324, "5e-324V"},
  };
  for (const Caso& c : casi) EXPECT_EQ(etichette::valore(c.v, "V"), c.testo) << c.v;
  for (int k = 0; k <= 1263; ++k) {  // 3e-324 up to 1e308, by factors of 3.16
    const double v = std::pow(10.0, k / 2.0 - 323.5);
    for (const auto& scritte : {etichette::inviluppo(v, 100, 2), etichette::inviluppo(v, 1e-3, 2),
                                etichette::animazione(v, v / 100, 2)}) {
      for (const etichette::Scritta& e : scritte) {
        if (e.y > 200) continue;  // the distances, under the grid
        const int fine = e.x + 8 * int(e.testo.size()) - 1;
        EXPECT_TRUE((e.x >= 0 && fine <= 62) || (e.x >= 578 && fine <= 639)) << v << ": '" << e.testo << "'";
      }
    }
  }
}

// Two full scales can be shared while the larger is at most a hundred
// times the smaller and neither line is beyond the calculation's range;
// otherwise, the first reason that holds, the previous pass's range first.
TEST(Comparison, WhenTwoScalesCanBeShared) {
  const double nan = std::nan("");
  struct Caso { double attuale; bool attualefuori; double precedente; bool precedentefuori; const char* perche; };
  const Caso casi[] = {
      {100, false, 200, false, nullptr},
      {100, false, 1e4, false, nullptr},
      {1e4, false, 100, false, nullptr},
      {100, false, 1.0001e4, false, confronto::kScaleLontane},
      {1.0001e4, false, 100, false, confronto::kScaleLontane},
      {100, false, nan, false, confronto::kScaleLontane},
      {100, false, 1e111, true, confronto::kPrecedenteFuoriScala},
      {1e111, true, 100, false, confronto::kAttualeFuoriScala},
      {1e111, true, 1e111, true, confronto::kPrecedenteFuoriScala},
  };
  for (const Caso& c : casi) {
    const char* perche = confronto::ostacolo(c.attuale, c.attualefuori, c.precedente, c.precedentefuori);
    EXPECT_STREQ(perche, c.perche) << c.attuale << " " << c.precedente;
  }
}

// Both envelopes on the larger full scale; a previous line beyond the
// calculation's range (no finite scale) drew nothing and leaves the current
// one on its own; a current one beyond it stays so, and draws nothing.
// The caption gives the previous load as typed, inf at total reflection.
TEST(Comparison, TheLargerFiniteScaleAndTheCaption) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Caso { double attuale, precedente, comune; };
  const Caso casi[] = {{100, 200, 200}, {200, 100, 200}, {100, inf, 100}, {100, nan, 100}, {inf, 100, inf}};
  for (const Caso& c : casi) {
    EXPECT_EQ(confronto::scalacomune(c.attuale, c.precedente), c.comune) << c.attuale << " " << c.precedente;
  }
  DatiLinea d{};
  d.digitati.Rc = 0;
  d.digitati.Xc = 0;
  d.risultati.potenze.uscita = {10, 0, 1, 0};  // a short: no minimum
  EXPECT_EQ(confronto::didascalia(d), "  precedente: grigio (Rc 0, Xc 0, ROS inf)");
  d.digitati.Rc = 1e6f;
  d.digitati.Xc = -30;
  d.risultati.potenze.uscita = {181.171188f, 81.171188f, 0, 0};
  EXPECT_EQ(confronto::didascalia(d), "  precedente: grigio (Rc 1e+06, Xc -30, ROS 2.23)");
}

}  // namespace

