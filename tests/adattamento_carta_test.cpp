// The chart's aids and the matches on it, read as a student would: the
// rim's scale where d / lambda toward the generator puts it, the admittance
// grid on its equations, the chosen match's point and path in green with
// its line of the list, the session record's values; and the keys that are
// the window's only on the chart and the envelope.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "datilinea.h"
#include "display.h"
#include "font8x8.h"
#include "graphics.h"
#include "grandezze.h"
#include "host.h"
#include "keyboard.h"
#include "plots_session.h"
#include "screen.h"
#include "smith.h"
#include "tastifinestra.h"
#include "viste.h"
#include "windowkeys.h"
#include "passata_prova.h"

namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr int kGrigio = 7, kVerde = 10, kMagenta = 13;
constexpr double kCx = 216, kCy = 182, kRy = 140, kRx = 140.0 * 480 / 350;

// 120 - j80 ohm on a lossless 50 ohm line (sqrt(0.4 mH / 160 nF)), 0.6
// wavelengths at 1 MHz: the classic exercise.
const Ingressi kEsercizio = {0, 160, 0, 0.4f, 1e6f, 0.6f, 120, -80, 100};

using prova::dati;

bool vicino(double x, double y, int colour) {
  const int cx = int(std::lround(x)), cy = int(std::lround(y));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (gfx::screen().at(1, cx + dx, cy + dy) == colour) return true;
    }
  }
  return false;
}

// `n` characters in `colour` from (x, y), read back against the font.
std::string leggi(int x, int y, int colour, std::size_t n) {
  std::string t;
  for (std::size_t k = 0; k < n; ++k, x += 8) {
    char letto = '?';
    for (int c = 32; c < 127 && letto == '?'; ++c) {
      bool uguale = true;
      for (int r = 0; r < 8 && uguale; ++r) {
        for (int b = 0; b < 8 && uguale; ++b) {
          const bool ink = font8x8::row(static_cast<unsigned char>(c), r) & (0x80 >> b);
          uguale = ink == (gfx::screen().at(1, x + b, y + r) == colour);
        }
      }
      if (uguale) letto = static_cast<char>(c);
    }
    t += letto;
  }
  return t;
}

void disegna(const Impostazioni& v) {
  initgraph(9, 1, " ");
  setactivepage(1);
  smith::disegna(gfx::screen(), smith::carta(dati(kEsercizio)), v);
}

// A tick every 0.01 lambda just outside the rim, at the angle pi - 4 pi
// d / lambda (Gamma turns by 2 beta d); "0.25" right of Gamma = 1, centred
// 4 columns a character plus 14 beyond the rim, a row up 4.
TEST(CartaAiuti, TheRimsScaleOfWavelengths) {
  disegna(Impostazioni{});
  for (int k = 0; k < 50; ++k) {
    SCOPED_TRACE(k);
    const double t = kPi - 4 * kPi * k / 100, r = 1.03;
    EXPECT_TRUE(vicino(kCx + kRx * r * std::cos(t), kCy - kRy * r * std::sin(t), kGrigio));
  }
  EXPECT_EQ(leggi(int(kCx + kRx) + 4 * 4 + 14 - 16, int(kCy) - 4, kGrigio, 4), "0.25");
}

// Y: the circle g = 1, centre Gamma = -1/2 and radius 1/2, in magenta; none
// without it.
TEST(CartaAiuti, YDrawsTheAdmittanceGrid) {
  disegna(Impostazioni{});
  int magenta = 0;
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < 440; ++x) magenta += gfx::screen().at(1, x, y) == kMagenta ? 1 : 0;
  }
  EXPECT_EQ(magenta, 0);
  Impostazioni v;
  v.ammettenze = true;
  disegna(v);
  for (int gradi = 30; gradi < 360; gradi += 30) {
    if (gradi == 180) continue;  // the centre, under the real axis's values
    SCOPED_TRACE(gradi);
    const C g = -0.5 + std::polar(0.5, gradi * kPi / 180);
    EXPECT_TRUE(vicino(kCx + kRx * g.real(), kCy - kRy * g.imag(), kMagenta));
  }
}

// M with stub 1: its point at Gamma e^(-j 4 pi 0.140061) and the centre in
// green, the path along the circle g = 1 between them; the list's line of
// stub 1 in green, the transformer's in yellow.
TEST(CartaAiuti, MDrawsTheChosenMatch) {
  Impostazioni v;
  v.adattamento = true;
  disegna(v);
  const C gamma0 = (C(120, -80) - 50.0) / (C(120, -80) + 50.0);
  const C g1 = gamma0 * std::polar(1.0, -4 * kPi * 0.140061);
  EXPECT_TRUE(vicino(kCx + kRx * g1.real(), kCy - kRy * g1.imag(), kVerde));
  EXPECT_TRUE(vicino(kCx, kCy, kVerde));
  for (double b : {0.3, 0.7, 1.0}) {  // y = 1 + j b, on the way to the centre
    const C g = (1.0 - C(1, b)) / (1.0 + C(1, b));
    EXPECT_TRUE(vicino(kCx + kRx * g.real(), kCy - kRy * g.imag(), kVerde)) << b;
  }
  // Under the caption (its last line at row 166, then 18), a row of 10 each.
  EXPECT_EQ(leggi(448, 194, 14, 24), "ADATTAMENTO, d in lambda");
  EXPECT_EQ(leggi(448, 204, 14, 15), "Q max d 0.4672 ");
  EXPECT_EQ(leggi(448, 244, kVerde, 20), "1 d 0.1401 b +1.3723");
  EXPECT_EQ(leggi(448, 254, kVerde, 22), "   cc 0.1002 ca 0.3502");
}

// The session record's lines: the hand values of the exercise, in
// wavelengths and metres (lambda = 125 m at 1 MHz on this line: v = 1 / sqrt(LC) = 1.25e8 m/s).
TEST(CartaAiuti, TheRecordsLinesHoldTheValues) {
  const std::vector<std::string> r = smith::resoconto(smith::carta(dati(kEsercizio)));
  ASSERT_EQ(r.size(), 5u);
  EXPECT_NE(r[1].find("al primo massimo, d = 0.467204 λ = "), std::string::npos) << r[1];
  EXPECT_NE(r[2].find("Zt = √(Zo·R) = 26.3303 Ω"), std::string::npos) << r[2];
  EXPECT_NE(r[3].find("stub 1, d = 0.140061 λ = 17.5076 m"), std::string::npos) << r[3];
  EXPECT_NE(r[3].find("in corto 0.100222 λ"), std::string::npos) << r[3];
  EXPECT_NE(r[4].find("aperto 0.149778 λ"), std::string::npos) << r[4];
}

void premi(char c) { windowkeys::run({WindowEvent::kOwnKey, windowkeys::find(c)}); }

// Y, M, 1, 2 and Q are the window's while the chart is held, not over the
// animation, where they stay keys as any other; Q takes the transformer
// nearer the load (the minimum, 0.2172 lambda), Q again the other.
TEST(CartaAiuti, ItsKeysAreTheChartsAlone) {
  initgraph(9, 1, " ");
  prova::reset();
  tastifinestra::installa();
  Piano& piano = prova::passata(dati(kEsercizio), nullptr);
  for (char c : {'y', 'Y', 'm', '1', '2', 'q'}) EXPECT_LT(windowkeys::find(c), 0) << c;
  piano.tieni(viste::smith());
  for (char c : {'y', 'M', '1', '2', 'Q'}) EXPECT_GE(windowkeys::find(c), 0) << c;
  const Impostazioni& v = prova::sessione.impostazioni;
  premi('y');
  EXPECT_TRUE(v.ammettenze);
  premi('2');
  EXPECT_TRUE(v.adattamento);
  EXPECT_EQ(v.soluzione, adattamento::Soluzione::stub2);
  premi('q');
  EXPECT_EQ(v.soluzione, adattamento::Soluzione::minimo);
  premi('Q');
  EXPECT_EQ(v.soluzione, adattamento::Soluzione::massimo);
  premi('m');
  EXPECT_FALSE(v.adattamento);
  EXPECT_TRUE(vicino(kCx, kCy - kRy, 14));  // still the chart, drawn again
  piano.tieni(viste::smith());
  EXPECT_LT(windowkeys::find('y'), 0);
  prova::reset();
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// B over the chart keeps the chart's keys, which draw on it with the band;
// the line across frequencies is no chart: there they are ordinary keys,
// and B, K and L the window's.
TEST(CartaAiuti, TheBandOverTheChartKeepsItsKeys) {
  initgraph(9, 1, " ");
  prova::reset();
  tastifinestra::installa();
  Piano& piano = prova::passata(dati(kEsercizio), nullptr);
  piano.tieni(viste::smith());
  premi('b');
  ASSERT_EQ(piano.tenuta(), &viste::smithbanda());
  for (char c : {'y', 'm', '1', 'b', 'l'}) EXPECT_GE(windowkeys::find(c), 0) << c;
  premi('y');
  premi('q');
  const Impostazioni& v = prova::sessione.impostazioni;
  EXPECT_TRUE(v.ammettenze);
  EXPECT_TRUE(v.adattamento);
  EXPECT_EQ(piano.tenuta(), &viste::smithbanda());  // drawn again, the band still over it
  EXPECT_TRUE(vicino(kCx, kCy - kRy, 14));
  premi('b');
  EXPECT_EQ(piano.tenuta(), &viste::smith());
  piano.tieni(viste::smith());
  piano.tieni(viste::frequenza());
  ASSERT_EQ(piano.tenuta(), &viste::frequenza());
  for (char c : {'y', 'm', '1', '2', 'q'}) EXPECT_LT(windowkeys::find(c), 0) << c;
  for (char c : {'b', 'k', 'l'}) EXPECT_GE(windowkeys::find(c), 0) << c;
  prova::reset();
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// A binding that is off, pressed by name (a page's button), is its first
// character typed: it reaches the keyboard as the key it is elsewhere.
TEST(CartaAiuti, AKeyOffIsTypedByItsButton) {
  keyboard::reset();
  const WindowKeyBinding legami[] = {{.key = PhysicalKey::kNone, .chars = "yY", .off = true}};
  setwindowkeys(legami, 1);
  setwindowhandler([](void*, const WindowEvent&) {}, nullptr);
  host::Host core;
  core.show();
  EXPECT_EQ(core.own(0), host::Routed::kKeyboard);
  ASSERT_EQ(keyboard::waiting(), 1);
  EXPECT_EQ(keyboard::take(), 'y');
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
  keyboard::reset();
}

}  // namespace
