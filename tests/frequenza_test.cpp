// The line across frequencies: at the pass's F the report itself; a
// lossless quarter-wave line, a matched load, an open and a shorted line
// against their textbook formulas worked out here; the table against the
// input impedance computed here from the primary constants; the band where
// the simplified model does not hold; the B, K and L keys on the in-memory
// screen; the Smith chart's band.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "datilinea.h"
#include "display.h"
#include "frequenza.h"
#include "graphics.h"
#include "grandezze.h"
#include "plots_session.h"
#include "screen.h"
#include "smith.h"
#include "tastifinestra.h"
#include "viste.h"
#include "windowkeys.h"

namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;

DatiLinea dati(const Ingressi& typed, Modello m = Modello::semplificato) {
  DatiLinea d{};
  d.digitati = typed;
  d.usati = letti(typed);
  d.modello = m;
  d.risultati = risultati(d.usati, m);
  return d;
}

// R, C, G, L, F, wavelengths, Rc, Xc, Vc (Ic for a short). The lossless
// line has Zo = sqrt(0.4e-3 / 40e-9) = 100 ohm and v = 1/sqrt(LC) = 2.5e8
// m/s: at 1 MHz lambda = 250 m.
const Ingressi kQuarto{0, 40, 0, 0.4, 1e6, 0.25, 50, 0, 100};
const Ingressi kQuartoReattivo{0, 40, 0, 0.4, 1e6, 0.25, 50, 30, 100};
const Ingressi kCorto{0, 40, 0, 0.4, 1e6, 0.25, 0, 0, 0, false, 1};
const Ingressi kAperto{0, 40, 0, 0.4, 1e6, 0.125, 1e12, 0, 100};
const Ingressi kPerdite{10, 40, 1, 0.4, 50000, 2, 50, 30, 100};
const Ingressi kDoppino{130, 50, 1, 0.6, 1000, 0.1, 600, 0, 0.775};

// The input impedance of a line of length l metres with propagation
// constant g and characteristic impedance Zo on the load Zc:
// Zo (Zc + Zo tanh(g l)) / (Zo + Zc tanh(g l)).
C ingresso(C Zo, C g, double l, C Zc) {
  const C t = std::tanh(g * l);
  return Zo * (Zc + Zo * t) / (Zo + Zc * t);
}

// gamma and Zo of the line `u` at f, as each model takes them, from the
// primary constants in SI units.
struct Linea {
  C Zo, gamma;
};
Linea linea(const Ingressi& u, double f, Modello m) {
  const double w = 2 * kPi * f;
  const C Z(u.resistenzak * 1e-3, w * u.induttanzak * 1e-6), Y(u.conduttanzak * 1e-9, w * u.capacitak * 1e-12);
  const C g = std::sqrt(Z * Y);
  if (m == Modello::esatto) return {std::sqrt(Z / Y), g};
  return {std::sqrt(u.induttanzak * 1e-6 / (u.capacitak * 1e-12)),
          C(g.real(), w * std::sqrt(u.induttanzak * 1e-6 * u.capacitak * 1e-12))};
}

// The same value, or both no number.
bool uguale(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// At the pass's F, on both axes and in both models, each value is the
// report's, bit for bit, and the chart's input point.
TEST(Frequenza, AtThePassFrequencyEveryValueIsTheReports) {
  struct Caso {
    const char* nome;
    DatiLinea d;
  };
  const Caso casi[] = {{"quarter wave", dati(kQuartoReattivo)},      {"lossy", dati(kPerdite)},
                       {"lossy, exact", dati(kPerdite, Modello::esatto)}, {"telephone pair", dati(kDoppino)},
                       {"telephone pair, exact", dati(kDoppino, Modello::esatto)}, {"short", dati(kCorto)}};
  for (const Caso& c : casi) {
    for (bool log : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (log ? ", log" : ", linear"));
      const frequenza::Risposta r = frequenza::risposta(c.d, log);
      EXPECT_GE(r.punti.size(), 1000u);
      const frequenza::Campione& k = r.punti[r.indiceF];
      EXPECT_EQ(k.F, c.d.usati.F);
      EXPECT_EQ(k.num_onde, c.d.usati.num_onde);
      EXPECT_TRUE(uguale(k.Zi.real(), c.d.risultati.onde.Zi.real()));  // a short a quarter wave away: no number
      EXPECT_TRUE(uguale(k.Zi.imag(), c.d.risultati.onde.Zi.imag()));
      EXPECT_EQ(k.attenuazione, c.d.risultati.potenze.attenuazlineadB);
      if (std::isfinite(k.modulo)) {
        EXPECT_EQ(k.carta, smith::carta(c.d).gammaingresso);
      }
      EXPECT_EQ(k.fuorimodello, limitimodello(c.d.usati).has_value());
    }
  }
}

// The quarter-wave transformer, by hand: at F, |Zi| = Zo^2 / |Zc| and the
// source matched there sees no reflection; at 2F the line is half a wave
// and gives the load back, Zi = Zc, and (Zc - Zi(F)) / (Zc + Zi(F)).
TEST(Frequenza, TheQuarterWaveLineByHand) {
  struct Caso {
    Ingressi typed;
    double zif, zi2f, gamma2f;  // |Zi| at F and at 2F, |Gamma| at 2F
  };
  const Caso casi[] = {
      {kQuarto, 200, 50, 0.6},                                        // 10000 / 50; (50 - 200) / (50 + 200)
      {kQuartoReattivo, 10000 / std::sqrt(3400.0), std::sqrt(3400.0),  // |50 + j30| = sqrt(3400)
       std::abs(C(50, 30) - C(10000.0 / 3400 * 50, -10000.0 / 3400 * 30)) /
           std::abs(C(50, 30) + C(10000.0 / 3400 * 50, 10000.0 / 3400 * 30))},
  };
  for (const Caso& c : casi) {
    const DatiLinea d = dati(c.typed);
    const frequenza::Risposta r = frequenza::risposta(d, false);
    const frequenza::Campione &F = r.punti[frequenza::kIndiceLineare], &F2 = r.punti[999];
    EXPECT_EQ(F2.F, 2e6);
    EXPECT_NEAR(F.modulo, c.zif, 1e-9 * c.zif);
    EXPECT_NEAR(F2.modulo, c.zi2f, 1e-9 * c.zi2f);
    EXPECT_NEAR(F.gamma, 0, 1e-12);
    EXPECT_NEAR(F2.gamma, c.gamma2f, 1e-9);
    EXPECT_TRUE(r.sorgente.adattata);
    // The transformer's band: |Gamma| grows on both sides of F.
    EXPECT_LT(r.punti[450].gamma, r.punti[400].gamma);
    EXPECT_LT(r.punti[450].gamma, r.punti[550].gamma);
  }
}

// A matched load is Zo at every frequency, reflecting nothing; a lossless
// short and open are jZo tan(beta l) and -jZo cot(beta l), with beta = 2 pi
// f / v and l the pass's metres, their poles and zeros where the tangent's
// are.
TEST(Frequenza, MatchedShortAndOpenAgainstTheirFormulas) {
  const DatiLinea adattato = dati({10, 40, 1, 0.4, 50000, 2, 100, 0, 100});
  for (const frequenza::Campione& c : frequenza::risposta(adattato, true).punti) {
    EXPECT_NEAR(std::abs(c.Zi - C(100, 0)), 0, 1e-9) << c.F;
    EXPECT_NEAR(c.gamma, 0, 1e-12) << c.F;
  }
  struct Caso {
    const char* nome;
    Ingressi typed;
    bool corto;
  };
  for (const Caso& c : {Caso{"short, l = 62.5 m", kCorto, true}, Caso{"open, l = 31.25 m", kAperto, false}}) {
    SCOPED_TRACE(c.nome);
    const double l = 250 * c.typed.num_onde;
    const frequenza::Risposta r = frequenza::risposta(dati(c.typed), false);
    for (const frequenza::Campione& k : r.punti) {
      const double t = std::tan(2 * kPi * k.F / 2.5e8 * l);
      const double X = c.corto ? 100 * t : -100 / t;
      if (!std::isfinite(k.modulo) || std::fabs(X) > 1e6) continue;  // at a pole
      EXPECT_NEAR(k.Zi.imag(), X, 1e-6 * (std::fabs(X) + 100)) << k.F;
      EXPECT_NEAR(k.Zi.real(), 0, 1e-6 * (std::fabs(X) + 100)) << k.F;
    }
  }
  // The short a quarter wave long at F: a pole there, a zero at 2F (a half
  // wave), a pole at 3F; the open an eighth long: -jZo at F, a zero at 2F.
  const frequenza::Risposta corto = frequenza::risposta(dati(kCorto), false);
  EXPECT_GT(corto.punti[499].modulo, 1e8);
  EXPECT_LT(corto.punti[999].modulo, 1e-6);
  EXPECT_GT(corto.punti[1499].modulo, 1e8);
  const frequenza::Risposta aperto = frequenza::risposta(dati(kAperto), false);
  EXPECT_NEAR(aperto.punti[499].Zi.imag(), -100, 1e-6);
  EXPECT_LT(aperto.punti[999].modulo, 1e-3);
}

std::vector<std::vector<std::string>> righe(const std::string& csv) {
  std::vector<std::vector<std::string>> t;
  std::istringstream in(csv);
  for (std::string riga; std::getline(in, riga);) {
    std::vector<std::string> campi;
    std::istringstream r(riga);
    for (std::string c; std::getline(r, c, ',');) campi.push_back(c);
    t.push_back(campi);
  }
  return t;
}

// The table, row by row, against Zi computed here with tanh from the
// primary constants, each model's way; |Zi|, its phase, |Gamma| and the
// return loss against that Zi; the attenuation as 20 log10 e^(alfa l).
TEST(Frequenza, TheTableAgainstTheLineComputedHere) {
  for (Modello m : {Modello::semplificato, Modello::esatto}) {
    for (const Ingressi& typed : {kPerdite, kDoppino, kQuartoReattivo}) {
      SCOPED_TRACE(typed.F);
      const DatiLinea d = dati(typed, m);
      const frequenza::Risposta r = frequenza::risposta(d, true);
      const auto t = righe(frequenza::csv(r));
      ASSERT_EQ(t.size(), r.punti.size() + 1);
      const std::string modello = m == Modello::esatto ? ",modello" : "";
      EXPECT_EQ(t[0].size(), m == Modello::esatto ? 9u : 8u);
      EXPECT_EQ(t[0][0], "frequenza_Hz");
      const double l = d.usati.num_onde * d.risultati.costanti.lambda;
      const C Zs = std::conj(d.risultati.onde.Zi);
      for (std::size_t k = 1; k < t.size(); k += 37) {
        const double f = std::strtod(t[k][0].c_str(), nullptr);
        const Linea li = linea(typed, f, m);
        const C Zi = ingresso(li.Zo, li.gamma, l, C(typed.Rc, typed.Xc));
        const C letto(std::strtod(t[k][1].c_str(), nullptr), std::strtod(t[k][2].c_str(), nullptr));
        ASSERT_NEAR(std::abs(letto - Zi), 0, 1e-7 * std::abs(Zi)) << f;
        EXPECT_NEAR(std::strtod(t[k][3].c_str(), nullptr), std::abs(Zi), 1e-7 * std::abs(Zi));
        EXPECT_NEAR(std::strtod(t[k][4].c_str(), nullptr), std::arg(Zi) * 180 / kPi, 1e-6);
        const double g = std::abs((Zi - std::conj(Zs)) / (Zi + Zs));
        EXPECT_NEAR(std::strtod(t[k][5].c_str(), nullptr), g, 1e-7);
        if (g > 1e-6) {
          EXPECT_NEAR(std::strtod(t[k][6].c_str(), nullptr), -20 * std::log10(g), 1e-5);
        }
        EXPECT_NEAR(std::strtod(t[k][7].c_str(), nullptr), 20 * li.gamma.real() * l / std::log(10.0), 1e-9);
        if (m == Modello::esatto) {
          EXPECT_EQ(t[k][8], "esatto");
        }
      }
    }
  }
}

// R/wL = 0.2 at F = R / (0.4 pi L) = 0.01 / (0.4 pi 0.4e-6) = 19894.4 Hz
// (G/wC is far smaller): the band below is out of the simplified model,
// shaded on the screen's plots; the exact model shades nothing.
TEST(Frequenza, TheBandOutOfTheSimplifiedModelIsShaded) {
  const double Fmin = 0.01 / (0.4 * kPi * 0.4e-6);
  const DatiLinea d = dati(kPerdite);
  const frequenza::Risposta r = frequenza::risposta(d, true);
  for (const frequenza::Campione& c : r.punti) {
    if (std::fabs(c.F / Fmin - 1) > 1e-9) {
      EXPECT_EQ(c.fuorimodello, c.F < Fmin) << c.F;
    }
  }
  // The log axis puts F/100 = 500 Hz at column 64, 100 F at 575: Fmin at
  // 64 + 511 (log10(Fmin / 50000) + 2) / 4.
  const int x = int(64 + 511 * (std::log10(Fmin / 50000) + 2) / 4);
  auto grigi = [](int x0, int x1, const gfx::Screen& s) {
    int n = 0;
    for (int px = x0; px <= x1; ++px) {
      for (int y = 40; y < 100; ++y) n += s.at(s.active_page(), px, y) == 8;
    }
    return n;
  };
  for (Modello m : {Modello::semplificato, Modello::esatto}) {
    gfx::Screen s;
    s.reset();
    frequenza::disegna(s, frequenza::risposta(dati(kPerdite, m), true), false);
    SCOPED_TRACE(int(m));
    if (m == Modello::semplificato) {
      EXPECT_GT(grigi(70, x - 3, s), 200);
    } else {
      EXPECT_EQ(grigi(70, x - 3, s), 0);
    }
    EXPECT_EQ(grigi(x + 3, 570, s), 0);
  }
}

// The figure: the three plots' frames, a curve a quantity, the caption with
// the line as typed and the source, well formed enough to count.
TEST(Frequenza, TheFigureHoldsItsPlotsAndCaption) {
  const DatiLinea d = dati(kQuarto);
  const std::string svg = frequenza::svg(frequenza::risposta(d, false), false);
  auto conta = [&](const std::string& s) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(s); at != std::string::npos; at = svg.find(s, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conta("<rect id=\"cornice\""), 3u);
  EXPECT_EQ(conta("<g id=\"curva\""), 5u);  // |Zi| and phase, |Gamma| and return loss, attenuation
  EXPECT_EQ(conta("<svg"), 1u);
  EXPECT_EQ(conta("</svg>"), 1u);
  EXPECT_TRUE(std::regex_search(svg, std::regex("Zs = Zi\\(F\\)\\* = 200 [+−] j0 Ω")));
  EXPECT_NE(svg.find("Linea: R = 0 Ω/km,  C = 40 nF/km"), std::string::npos);
  EXPECT_NE(svg.find("F = 1 MHz"), std::string::npos);
  EXPECT_NE(svg.find("width=\"270mm\" height=\"210mm\""), std::string::npos);
  const std::string parti = frequenza::svg(frequenza::risposta(d, false), true);
  EXPECT_NE(parti.find("Ri (rosso) e Xi"), std::string::npos);
}

// B holds the band's picture and gives the animation back as it was; K and
// L draw it anew; on the Smith chart B draws the band over the chart and
// gives the chart back, Enter then the animation.
TEST(Frequenza, BKAndLInTheWindow) {
  prova::reset();
  tastifinestra::installa();
  const auto premi = [](char c) { windowkeys::run({WindowEvent::kOwnKey, windowkeys::find(c)}); };
  const auto invio = [] { windowkeys::run({WindowEvent::kHeldKey, 13}); };
  Piano& piano = prova::passata(dati(kQuarto), nullptr);
  setactivepage(0);
  setvisualpage(0);
  line(0, 0, 300, 100);
  const gfx::Page prima = gfx::screen().page(0);
  const gfx::Screen& s = gfx::screen();
  premi('b');
  ASSERT_EQ(piano.tenuta(), &viste::frequenza());
  int quanti = 0;
  const SaveFile* offerti = display::offered(quanti);
  ASSERT_EQ(quanti, 2);
  EXPECT_STREQ(offerti[0].suffix, "-frequenza.svg");
  EXPECT_STREQ(offerti[1].suffix, "-frequenza.csv");
  const gfx::Page lineare = s.page(1);
  // S's files are the band as the picture shows it: linear here, then
  // logarithmic once L is pressed.
  EXPECT_EQ(offerti[0].content(), frequenza::svg(frequenza::risposta(prova::sessione.linea, false), false));
  EXPECT_EQ(offerti[1].content(), frequenza::csv(frequenza::risposta(prova::sessione.linea, false)));
  EXPECT_EQ(tastifinestra::resoconto({{"/w/a-frequenza.svg", "/w/a-frequenza.csv"}, "", ""}, viste::frequenza().salvata,
                                     viste::frequenza().nonsalvata),
            "Risposta in frequenza salvata:\n/w/a-frequenza.svg\n/w/a-frequenza.csv\n");
  premi('L');
  EXPECT_TRUE(prova::sessione.impostazioni.logaritmica);
  EXPECT_FALSE(s.page(1) == lineare);
  EXPECT_EQ(piano.tenuta(), &viste::frequenza());
  offerti = display::offered(quanti);
  EXPECT_EQ(offerti[1].content(), frequenza::csv(frequenza::risposta(prova::sessione.linea, true)));
  const gfx::Page logaritmica = s.page(1);
  premi('k');
  EXPECT_FALSE(s.page(1) == logaritmica);
  premi('K');
  premi('l');
  EXPECT_TRUE(s.page(1) == lineare);
  premi('B');
  EXPECT_EQ(piano.tenuta(), nullptr);
  EXPECT_EQ(s.visual_page(), 0);
  EXPECT_TRUE(s.page(0) == prima);
  premi('z');
  ASSERT_EQ(piano.tenuta(), &viste::smith());
  const gfx::Page carta = s.page(1);
  premi('b');
  ASSERT_EQ(piano.tenuta(), &viste::smithbanda());
  EXPECT_FALSE(s.page(1) == carta);
  premi('b');
  EXPECT_EQ(piano.tenuta(), &viste::smith());
  EXPECT_TRUE(s.page(1) == carta);
  premi('b');
  invio();
  EXPECT_EQ(piano.tenuta(), &viste::smith());
  EXPECT_TRUE(s.page(1) == carta);
  invio();
  EXPECT_EQ(piano.tenuta(), nullptr);
  EXPECT_TRUE(s.page(0) == prima);
  prova::reset();
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// Without plots B, K and L are ordinary keys; with them, the window's.
TEST(Frequenza, BKAndLAreTheWindowsWhilePlotsRun) {
  prova::reset();
  tastifinestra::installa();
  for (char c : {'b', 'B', 'k', 'K', 'l', 'L'}) EXPECT_EQ(windowkeys::find(c), -1) << c;
  EXPECT_GE(windowkeys::find('z'), 0);
  {
    prova::passata(dati(kQuarto), nullptr);
    for (char c : {'b', 'B', 'k', 'K', 'l', 'L'}) {
      EXPECT_GE(windowkeys::find(c), 0) << c;
      EXPECT_TRUE(windowkeys::ends_pause(windowkeys::find(c))) << c;
    }
    EXPECT_FALSE(windowkeys::ends_pause(windowkeys::find('t')));
  }
  prova::reset();
  for (char c : {'b', 'k', 'l'}) EXPECT_EQ(windowkeys::find(c), -1) << c;
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
}

// The chart's band on a lossless line lies on the ROS circle, |Gamma(f)| =
// |Gamma|, and passes through the input's point at F; drawn in green.
TEST(Frequenza, TheChartsBandOnALosslessLine) {
  const DatiLinea d = dati(kQuartoReattivo);
  const double g = (std::abs(C(50, 30) - 100.0)) / std::abs(C(50, 30) + 100.0);
  const frequenza::Risposta r = frequenza::risposta(d, false);
  for (const frequenza::Campione& c : r.punti) EXPECT_NEAR(std::abs(c.carta), g, 1e-9) << c.F;
  gfx::Screen s;
  s.reset();
  prova::reset();
  prova::sessione.linea = d;
  viste::smithbanda().disegna(s, d, prova::sessione.impostazioni);
  int verdi = 0;
  for (int k = 0; k < 2000; k += 50) {
    const smith::Pixel p = smith::pixelgamma(r.punti[std::size_t(k)].carta);
    bool trovato = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) trovato = trovato || s.at(s.active_page(), p.x + dx, p.y + dy) == 10;
    }
    verdi += trovato;
  }
  EXPECT_GE(verdi, 15);  // the red locus of Gamma(d), half the circle, lies over the rest
}

}  // namespace
