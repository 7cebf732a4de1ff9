// The four report pages, driven by typed keys as a student types them, their
// output captured: the values the line's physics gives, worked out here by
// hand, and a report that runs to its end through every arithmetic fault.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "ondecarico.h"
#include "pagina.h"
#include "potenzelinea.h"
#include "console.h"
#include "console_capture.h"
#include "keyboard.h"

namespace {

// The record the pages of each test fill, as a pass fills the session's.
DatiLinea datilinea{};

}  // namespace

namespace {

// What the student types, in the order the pages ask for it.
struct Dati {
  const char* R;  // ohm/km
  const char* C;  // nF/km
  const char* G;  // uS/km
  const char* L;  // mH/km
  const char* F;  // Hz
  const char* lunghezza;  // wavelengths
  const char* Rc;
  const char* Xc;
  const char* Vc;
};

// The example line: Ro = sqrt(0.4e-3 / 40e-9) = 100 ohm, v = 1/sqrt(LC) = 2.5e8 m/s.
constexpr Dati kEsempio = {"10", "40", "1", "0.4", "1000", "2", "50", "30", "100"};
constexpr double kRo = 100;
constexpr double kGradi = 180 / M_PI;  // radians to degrees

// A read that would wait for a key nobody typed fails the test, instead of
// ending the program (end of input) or hanging.
struct TastoMancante {};
void nessuntasto() { throw TastoMancante{}; }
void niente() {}
const keyboard::Waiter kTastiFiniti = {nessuntasto, niente, true};

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::reset();
    keyboard::set_waiter(&kTastiFiniti);
    datilinea = DatiLinea{};
    out.clear();
    console::capture(&out);
  }
  void TearDown() override {
    console::capture(nullptr);
    keyboard::set_waiter(nullptr);
  }

  void type(const std::string& keys) {
    for (char k : keys) keyboard::push(static_cast<unsigned char>(k));
  }
  void number(const char* typed) { type(std::string(typed) + "\n"); }

  // The four pages, on the keys typed so far.
  void pagine() {
    ASSERT_NO_THROW({
      costantilinea(datilinea);
      caricolinea(datilinea);
      ondecarico(datilinea);
      ultimo = potenzelinea(datilinea);
    });
  }

  // One whole report: the numbers each with Enter, a key at every pause and
  // `e` at the last prompt.
  void report(const Dati& d) {
    for (const char* v : {d.R, d.C, d.G, d.L, d.F, d.lunghezza}) number(v);
    type("x");
    for (const char* v : {d.Rc, d.Xc, d.Vc}) number(v);
    type("xxxxxe");
    pagine();
    EXPECT_EQ(ultimo, 'e');
    EXPECT_EQ(keyboard::waiting(), 0u);
    const std::string last = "  PREMERE INVIO PER CONTINUARE, e PER USCIRE";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
  }

  // The word printed right after the k-th occurrence of `label`.
  std::string word(const std::string& label, int k = 0) {
    std::size_t at = out.find(label);
    while (at != std::string::npos && k-- > 0) at = out.find(label, at + 1);
    if (at == std::string::npos) return "(no " + label + ")";
    at += label.size();
    return out.substr(at, out.find_first_of(" \n", at) - at);
  }
  // The number after `label`, in its base unit: a voltage, current or
  // power below 1 is printed in the sub-unit after it, " (mA)" say.
  double value(const std::string& label, int k = 0) {
    const double v = std::strtod(word(label, k).c_str(), nullptr);
    std::size_t at = out.find(label);
    while (at != std::string::npos && k-- > 0) at = out.find(label, at + 1);
    if (at == std::string::npos) return v;
    const std::size_t dopo = out.find_first_of(" \n", at + label.size());
    const std::string unita = out.substr(dopo, 5);
    if (unita.starts_with(" (m") && unita[3] != ')') return v * 1e-3;  // not metres
    if (unita.starts_with(" (µ")) return v * 1e-6;
    if (unita.starts_with(" (n")) return v * 1e-9;
    return v;
  }
  bool has(const std::string& text) { return out.find(text) != std::string::npos; }

  std::string out;
  int ultimo = -1;  // the key the last page returned
};

const char kRos[] = "ROS = Vmax/Vmin =Imax/Imin :";
const char kArgOnda[] = "RISPETTO A Vc:";  // incident V, reflected V, incident I, reflected I

TEST_F(Report, ValuesOfTheExampleLine) {
  report(kEsempio);
  EXPECT_TRUE(has("  LA VELOCITA' DI FASE VALE V = 1/√(LC) 250000.000000 (km/s)\n"));
  // beta = 2 pi 1000 / 2.5e8 = 2.513274e-05; alfa = Re sqrt((R + jwL)(G + jwC)).
  EXPECT_TRUE(has("  LA COSTANTE DI ATTENUAZIONE ALFA VALE 3.138312e-05 (/m):\n"));
  EXPECT_TRUE(has("  LA COSTANTE DI FASE BETA VALE 2.513274e-05 (rad/m)\n"));
  EXPECT_TRUE(has("  LA LUNGHEZZA D'ONDA LAMBDA VALE:250000.000000 (m)\n"));
  EXPECT_TRUE(has("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 100.000000 (OHM)\n"));
  EXPECT_EQ(datilinea.risultati.costanti.Ro, 100.0f);
}

TEST_F(Report, PureInductanceDrawsALaggingCurrent) {
  Dati d = kEsempio;
  d.Rc = "0", d.Xc = "100", d.Vc = "10";
  report(d);
  // Ic = 10 / (j 100) = -j 0.1 A: a quarter period behind Vc.
  EXPECT_NEAR(datilinea.risultati.carico.Icr, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(datilinea.risultati.carico.Ici, -0.1);
  EXPECT_TRUE(has("  IN QUADRATURA CON LA TENSIONE Vc :-100.000000 (mA)\n"));
  EXPECT_NEAR(datilinea.risultati.carico.argIc, -90, 1e-4);
}

// An angle printed in degrees against the argument of a complex value, to
// the printed digits (and the float the report stores), as points on the
// circle.
void stessafase(double stampata, std::complex<double> z) {
  const double a = std::remainder(stampata - std::arg(z) * kGradi, 360);
  EXPECT_NEAR(a, 0.0, 1e-6 + 1.2e-7 * std::fabs(stampata)) << stampata << " against " << z;
}

// Loads on a lossless and on a low-loss line at 1 MHz (Zo = 100 ohm, lambda =
// 250 m), against complex arithmetic: Gamma = (Zc - Zo) / (Zc + Zo); at the
// load V+ = (Vc + Zo Ic) / 2, V- = (Vc - Zo Ic) / 2, I+ = V+ / Zo,
// I- = -V- / Zo; at the generator, l metres away, V = V+ e^(gamma l) +
// V- e^(-gamma l) and I alike, gamma = alfa + j beta; each wave carries
// |V|^2 / Zo; the standing-wave ratio is (1 + |G|) / (1 - |G|) with |G| =
// |Gamma| at the load and |Gamma| e^(-2 alfa l) at the input, infinite at
// total reflection.
TEST_F(Report, LoadsAgainstComplexArithmetic) {
  struct Carico { const char* nome; const char* Rc; const char* Xc; const char* Vc; };
  const Carico carichi[] = {
      {"below Zo, inductive", "50", "30", "100"},   {"below Zo, resistive", "50", "0", "100"},
      {"Zo, capacitive", "100", "-100", "10"},      {"above Zo, inductive", "200", "80", "100"},
      {"above Zo, capacitive", "300", "-50", "50"}, {"near short", "0.1", "0", "10"},
      {"near open", "100000", "0", "100"},          {"pure reactance", "0", "50", "10"},
      {"pure capacitance", "0", "-200", "10"},      {"1 V", "50", "30", "1"},
  };
  const char* const lunghezze[] = {"2", "2.125", "2.25"};
  for (const char* R : {"0", "10"}) {
    for (const Carico& k : carichi) {
      for (const char* n : lunghezze) {
        SCOPED_TRACE(std::string("R ") + R + ", " + k.nome + ", n " + n);
        SetUp();
        report({R, "40", R, "0.4", "1000000", n, k.Rc, k.Xc, k.Vc});
        const Costanti& d = datilinea.risultati.costanti;
        const Potenze& p = datilinea.risultati.potenze;
        const bool perdite = std::string(R) != "0";
        ASSERT_EQ(d.alfa > 1e-6, perdite);

        const double Vc = std::atof(k.Vc);
        const std::complex<double> Zc(std::atof(k.Rc), std::atof(k.Xc) + 1e-10);
        const std::complex<double> Ic = Vc / Zc, gamma = (Zc - kRo) / (Zc + kRo);
        const std::complex<double> Vd = (Vc + kRo * Ic) / 2.0, Vr = (Vc - kRo * Ic) / 2.0;
        const std::complex<double> Id = Vd / kRo, Ir = -Vr / kRo;
        stessafase(value("RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:"), Ic);
        stessafase(value("FASE DEL COEFFICIENTE DI RIFLESSIONE "), gamma);
        stessafase(value(kArgOnda, 0), Vd);
        stessafase(value(kArgOnda, 1), Vr);
        stessafase(value(kArgOnda, 2), Id);
        stessafase(value(kArgOnda, 3), Ir);

        const double l = std::atof(n) * d.lambda;
        const std::complex<double> gl(double(d.alfa) * l, double(d.beta) * l);
        const std::complex<double> Vg = Vd * std::exp(gl) + Vr * std::exp(-gl);
        const std::complex<double> Ig = Id * std::exp(gl) + Ir * std::exp(-gl);
        const double scala = (std::abs(Vd) + std::abs(Vr)) * std::exp(gl.real());
        EXPECT_NEAR(value("ALLA LINEA:"), std::abs(Vg), 1e-5 * scala + 5e-7);
        EXPECT_NEAR(value("EROGATA DAL GENERATORE:"), std::abs(Ig), 1e-5 * scala / kRo + 5e-7);

        const double Prg = std::norm(Vr) * std::exp(-2 * gl.real()) / kRo;
        EXPECT_NEAR(value("D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:"), Prg, 1e-5 * Prg + 1e-6);
        const double G[2] = {std::abs(gamma) * std::exp(-2 * gl.real()), std::abs(gamma)};
        for (int estremo : {0, 1}) {
          SCOPED_TRACE(estremo == 0 ? "input" : "load");
          if (G[estremo] > 0.99999) {
            EXPECT_EQ(word(kRos, estremo), "inf");
          } else {
            const double ros = (1 + G[estremo]) / (1 - G[estremo]);
            EXPECT_NEAR(value(kRos, estremo), ros, 2e-4 * ros * ros);
          }
        }
        if (!perdite) {
          EXPECT_NEAR(value("PERDITE OHMICHE DELLA LINEA:"), 0.0, 1e-6 * p.Pdg);
          // The net power is the difference of the waves' powers, each
          // rounded to single precision: close to total reflection it keeps
          // few exact digits.
          const double netta = 1 - std::norm(gamma);
          if (netta > 1e-5) {
            EXPECT_NEAR(p.perditelineadB, 0.0, 5e-6 / netta);
          }
          EXPECT_NEAR(p.attenuazlineadB, 0.0, 1e-5);
        } else if (std::abs(gamma) > 0.99999) {
          EXPECT_EQ(word("E L'USCITA DELLA LINEA:"), "inf");  // all reflected, some lost
        }
      }
    }
  }
}

// A capacitance or an inductance that is not a finite number above zero has
// no physical line behind it (the report would be all nan): it is refused
// like a word, the rest of its line with it, and asked for again.
TEST_F(Report, CapacitanceAndInductanceMustBePositive) {
  for (const char* v : {"10", "0", "-40 55", "1e999", "40", "1", "-0.4", "0,4"}) number(v);
  for (const char* v : {"1000", "2"}) number(v);
  type("x");
  for (const char* v : {"50", "30", "100"}) number(v);
  type("xxxxxe");
  pagine();
  const std::string rifiuto = "\n  VALORE NON VALIDO, REINSERIRE:";
  EXPECT_TRUE(has("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):" + rifiuto + rifiuto + rifiuto +
                  "\n  CONDUTTANZA"));
  EXPECT_TRUE(has("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):" + rifiuto + "\n\n"));
  EXPECT_EQ(datilinea.digitati.capacitak, 40.0f);
  EXPECT_EQ(datilinea.digitati.induttanzak, 0.4);
  EXPECT_TRUE(has("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 100.000000 (OHM)\n"));
  EXPECT_EQ(out.find("nan"), std::string::npos);
}

// With R = G = 0 the two terms under alfa's root cancel; at many
// frequencies rounding leaves a tiny negative radicand. A line without
// loss has alfa = 0 and a report without NaN: the generator sees the load's
// waves turned by beta l, the loss is 0 dB.
TEST_F(Report, LosslessLineAtAnyFrequency) {
  struct Caso { const char* C; const char* L; const char* F; };
  const Caso casi[] = {{"40", "0.4", "12345"}, {"40", "0.4", "39730"}, {"60", "0.5", "286"},
                       {"40", "0.4", "1000000"}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.F);
    SetUp();
    report({"0", k.C, "0", k.L, k.F, "2", "50", "30", "100"});
    EXPECT_LT(datilinea.risultati.costanti.alfa, 1e-9);
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_NEAR(datilinea.risultati.potenze.perditelineadB, 0.0, 1e-4);
  }
}

// The line seen from the generator, V/I there, on a lossless line (Zo = 100
// ohm, lambda = 250 m at 1 MHz) against the textbook input impedance
// Zo (Zc + j Zo tan(beta l)) / (Zo + j Zc tan(beta l)): a quarter wave turns
// Zc into Zo^2 / Zc, a half wave and a whole wave give Zc back; to the
// printed digits but the last (the report's phasors are floats).
TEST_F(Report, InputImpedanceOfALosslessLine) {
  struct Caso { const char* Rc; const char* Xc; const char* n; };
  const Caso casi[] = {
      {"50", "30", "0.25"}, {"200", "0", "0.25"}, {"50", "30", "0.5"},  {"20", "-70", "0.5"},
      {"50", "30", "1"},    {"300", "-50", "1"},  {"50", "30", "0.1"},  {"10", "80", "2.375"},
  };
  const std::string etichetta = "  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:";
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string(k.Rc) + " " + k.Xc + " j, n " + k.n);
    SetUp();
    report({"0", "40", "0", "0.4", "1000000", k.n, k.Rc, k.Xc, "100"});
    const std::complex<double> Zc(std::atof(k.Rc), std::atof(k.Xc));
    const std::complex<double> j(0, 1);
    const Costanti& c = datilinea.risultati.costanti;
    const double t = std::tan(double(c.beta) * std::atof(k.n) * c.lambda);
    const std::complex<double> Zi = kRo * (Zc + j * kRo * t) / (kRo + j * Zc * t);
    // The line ends with the two parts, "re +im j (OHM)", right after the
    // generator's current.
    const std::size_t at = out.find(etichetta);
    ASSERT_NE(at, std::string::npos);
    const std::string prima = "  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:";
    EXPECT_EQ(out.compare(out.rfind('\n', at - 2) + 1, prima.size(), prima), 0);
    double re = 0, im = 0;
    char resto[16] = {};
    ASSERT_EQ(std::sscanf(out.c_str() + at + etichetta.size(), "%lf %lf %15[^\n]", &re, &im, resto), 3);
    EXPECT_STREQ(resto, "j (OHM)");
    EXPECT_NEAR(re, Zi.real(), 5e-5 + 1e-7 * std::abs(Zi));
    EXPECT_NEAR(im, Zi.imag(), 5e-5 + 1e-7 * std::abs(Zi));
  }
}

// The model's real Zo and lossless beta hold while R is small beside wL and
// G beside wC (w = 6.28 F). The example line at 1 kHz is not low-loss: the
// notice gives the ratios, the exact Zo = sqrt((R + jwL)/(G + jwC)) and beta
// = Im sqrt((R + jwL)(G + jwC)), and the frequency from which both ratios
// are at most 0.2. At 1 MHz it says nothing.
TEST_F(Report, NoticeOfTheModelsLimits) {
  const std::string beta = "  LA COSTANTE DI FASE BETA VALE 2.513274e-05 (rad/m)\n";
  const std::string attenzione = "  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n";
  report(kEsempio);
  // On the constants page, where the frequency was just typed, before the
  // wavelength; not on the load page any more.
  ASSERT_TRUE(has(beta + attenzione + "  (R/ωL = 3.98, G/ωC = 0.00398)\n  Zo ESATTA = "));
  EXPECT_TRUE(has(" Hz\n\n  LA LUNGHEZZA D'ONDA LAMBDA VALE:"));
  EXPECT_TRUE(has("(OHM)\n\n  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):"));
  const double w = 2 * M_PI * 1000;
  const std::complex<double> serie(10e-3, w * 0.4e-6), parallelo(1e-9, w * 40e-12);
  const std::complex<double> Zo = std::sqrt(serie / parallelo);
  EXPECT_NEAR(Zo.real(), 159.97, 0.05);
  EXPECT_NEAR(Zo.imag(), -124.23, 0.05);
  EXPECT_NEAR(value("Zo ESATTA = "), Zo.real(), 1e-5);
  EXPECT_NEAR(std::strtod(word("Zo ESATTA = " + word("Zo ESATTA = ") + " ").c_str(), nullptr),
              Zo.imag(), 1e-5);
  EXPECT_NEAR(value("BETA ESATTA = "), std::sqrt(serie * parallelo).imag(), 1e-11);
  // R/wL = 0.01 / (2 pi F 0.4e-6) falls to 0.2 at F = 19894 Hz.
  EXPECT_TRUE(has(" (rad/m)\n  IL MODELLO SEMPLIFICATO VALE PER F > 1.99e+04 Hz\n\n"));
  // No line of the notice is wider than 78 columns.
  for (std::size_t at = out.find(attenzione); at < out.find("LAMBDA VALE"); at = out.find('\n', at) + 1) {
    const std::string riga = out.substr(at, out.find('\n', at) - at);
    std::size_t colonne = 0;
    for (char c : riga) colonne += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8: a column a character
    EXPECT_LE(colonne, 78u) << riga;
  }

  SetUp();
  Dati mega = kEsempio;
  mega.F = "1000000";
  report(mega);
  EXPECT_TRUE(has("  LA COSTANTE DI FASE BETA VALE 2.513274e-02 (rad/m)\n\n  LA LUNGHEZZA D'ONDA"));
  EXPECT_FALSE(has("ATTENZIONE"));
}

// Zero divisors, square roots and logarithms of negatives, values that
// overflow: the report still runs to its last prompt and prints what IEEE
// arithmetic gives.
TEST_F(Report, ArithmeticFaults) {
  struct Atteso { const char* label; int k; const char* word; };  // word "nan" takes either sign
  struct Caso { const char* nome; Dati dati; std::vector<Atteso> attesi; };
  const Caso casi[] = {
      // exp(888) is beyond even double precision ...
      {"888 nepers", {"100000", "40", "1", "0.4", "1000", "1", "50", "30", "100"},
       {{"ALLA LINEA:", 0, "inf"}, {"EROGATA DAL GENERATORE:", 0, "inf"},
        {"ONDA DIRETTA:", 0, "inf"}, {kRos, 0, "nan"}, {"E L'USCITA DELLA LINEA:", 0, "inf"}}},
      // ... exp(178) is not: the input's values are huge but finite, and
      // its reflected wave is lost beside the incident one.
      {"178 nepers", {"100000", "40", "1", "0.4", "1000", "0.2", "50", "30", "100"},
       {{kRos, 0, "1.000000"}}},
      // A reactive load returns all the power it receives: Pdc - Prc = 0,
      // while the line takes some in and loses it all: an infinite loss.
      {"total reflection", {"10", "40", "1", "0.4", "1000", "2", "0", "100", "10"},
       {{"E L'USCITA DELLA LINEA:", 0, "inf"}, {kRos, 1, "inf"}}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    SetUp();
    report(k.dati);
    for (const Atteso& a : k.attesi) {
      const std::string w = word(a.label, a.k);
      if (std::string(a.word) == "nan") {
        EXPECT_TRUE(w == "nan" || w == "-nan") << a.label << w;
      } else {
        EXPECT_EQ(w, a.word) << a.label;
      }
    }
    // The load end knows nothing of the line: Gamma = (-50 + 30j) / (150 + 30j)
    // gives a ratio of 2.231967 whatever happened at the input.
    if (std::string(k.dati.Rc) == "50") {
      EXPECT_NEAR(value(kRos, 1), 2.231967, 1e-4);
    }
    // Beyond the calculation's range the generator's voltage comes with the
    // reason: alfa l nepers, l = length in wavelengths times 2.5e5 m.
    const bool oltre = std::string(k.dati.lunghezza) == "1";
    const std::string np = "888";
    EXPECT_EQ(has("  ALLA LINEA:inf (V)\n  ATTENZIONE: ATTENUAZIONE TOTALE alfa·l = " + np +
                  " Np: I VALORI ALL'INGRESSO SUPERANO LA SCALA DEL CALCOLO\n"
                  "  (RIDURRE R O G, LA LUNGHEZZA, O AUMENTARE LA FREQUENZA)\n\n"),
              oltre);
    EXPECT_EQ(has("SUPERANO LA SCALA"), oltre);
  }
}

// What no line can have is refused at its prompt like a word that is not a
// number, the rest of its line with it, and asked for again; the report then
// goes on exactly as if only the accepted value had been typed.
TEST_F(Report, NonsenseIsRefused) {
  struct Caso { const char* nome; int campo; std::vector<const char*> rifiutati; };
  const Caso casi[] = {
      {"R", 0, {"-1", "nan", "inf", "1e39", "-0.5 10"}},
      {"G", 2, {"-1e-4", "nan"}},
      {"F", 4, {"0", "-1000", "inf", "nan"}},
      {"length", 5, {"0", "-2", "10.5", "11", "inf"}},
      {"Rc", 6, {"-50", "nan", "-inf"}},
      {"Xc", 7, {"inf", "-inf", "nan"}},
      {"Vc", 8, {"0", "-100", "inf", "1e39"}},
  };
  const char* const buoni[9] = {"10", "40", "1", "0.4", "1000", "2", "50", "30", "100"};
  std::string atteso;
  report({buoni[0], buoni[1], buoni[2], buoni[3], buoni[4], buoni[5], buoni[6], buoni[7], buoni[8]});
  atteso = out;
  const std::string rifiuto = "\n  VALORE NON VALIDO, REINSERIRE:";
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    std::vector<std::string> valori(buoni, buoni + 9);
    std::string prima;
    for (const char* r : c.rifiutati) prima += std::string(r) + "\n";
    valori[static_cast<std::size_t>(c.campo)] = prima + buoni[c.campo];
    for (std::size_t k = 0; k < 9; ++k) {
      type(valori[k] + "\n");
      if (k == 5) type("x");
    }
    type("xxxxxe");
    pagine();
    std::string senza = out;
    std::size_t visti = 0;
    for (std::size_t at; (at = senza.find(rifiuto)) != std::string::npos; ++visti) senza.erase(at, rifiuto.size());
    EXPECT_EQ(visti, c.rifiutati.size());
    EXPECT_EQ(senza, atteso);
  }
  // Ten wavelengths, the prompt's own limit, are taken.
  SetUp();
  Dati dieci = kEsempio;
  dieci.lunghezza = "10";
  report(dieci);
  EXPECT_FALSE(has("NON VALIDO"));
}

// Rc = Xc = 0 is a short: its voltage is 0, so it is given by its current,
// which is the phase reference then. On a lossless line of Zo = 100 ohm at 1
// MHz (lambda 250 m): V+ = Zo Ic / 2, V- = -Zo Ic / 2, I+ = I- = Ic / 2,
// Gamma = -1, and l metres away |V| = Zo |Ic| |sin(beta l)|, |I| = |Ic|
// |cos(beta l)|.
TEST_F(Report, ShortCircuit) {
  for (const char* n : {"0.25", "1.3", "2.125"}) {
    SCOPED_TRACE(n);
    SetUp();
    report({"0", "40", "0", "0.4", "1000000", n, "0", "0", "2"});
    EXPECT_TRUE(has("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):\n"
                    "  CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A):\n"));
    EXPECT_FALSE(has("TENSIONE (VALORE EFFICACE)"));
    EXPECT_TRUE(has("  SI ASSUME COME VETTORE DI RIFERIMENTO LA CORRENTE Ic\n"));
    EXPECT_FALSE(has("RISPETTO A Vc"));
    EXPECT_EQ(word("IN FASE CON LA CORRENTE Ic:"), "2.000000");
    EXPECT_FALSE(has("CON Vc"));
    EXPECT_FALSE(has("TENSIONE Vc"));
    EXPECT_FALSE(has("-0.000000"));
    EXPECT_EQ(word("(0 <= R <= 1):"), "1.000000");
    EXPECT_NEAR(std::fabs(value("FASE DEL COEFFICIENTE DI RIFLESSIONE ")), 180, 1e-5);
    const char* const moduli[4] = {"MODULO DELLA TENSIONE INCIDENTE SUL CARICO:",
                                   "MODULO DELLA TENSIONE RIFLESSA DAL CARICO:",
                                   "MODULO DELLA CORRENTE INCIDENTE SUL CARICO:",
                                   "MODULO DELLA CORRENTE RIFLESSA DAL CARICO:"};
    const double attesi[4] = {100, 100, 1, 1};
    const double fasi[4] = {0, 180, 0, 0};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(value(moduli[k]), attesi[k], 1e-5) << moduli[k];
      EXPECT_NEAR(std::fabs(value("RISPETTO A Ic:", k)), fasi[k], 1e-5) << k;
    }
    const double bl = 2 * M_PI * std::atof(n);
    EXPECT_NEAR(value("ALLA LINEA:"), 100 * 2 * std::fabs(std::sin(bl)), 2e-4);
    EXPECT_NEAR(value("EROGATA DAL GENERATORE:"), 2 * std::fabs(std::cos(bl)), 2e-6);
    EXPECT_EQ(word(kRos, 1), "inf");
  }
}

// A phasor of modulus 0.000000 has no phase: a matched load prints 0 for the
// reflection coefficient's and the reflected waves' phases.
TEST_F(Report, ZeroPhasorsHavePhaseZero) {
  Dati adattato = kEsempio;
  adattato.Rc = "100", adattato.Xc = "0";
  report(adattato);
  EXPECT_TRUE(has("  MODULO DEL COEFFICIENTE DI RIFLESSIONE (0 <= R <= 1):0.000000\n"
                  "  FASE DEL COEFFICIENTE DI RIFLESSIONE 0.000000:°\n"));
  EXPECT_EQ(word("MODULO DELLA TENSIONE RIFLESSA DAL CARICO:"), "0.000000");
  EXPECT_EQ(word(kArgOnda, 1), "0.000000");
  EXPECT_EQ(word(kArgOnda, 3), "0.000000");
}

// Divisors that come out exactly zero without harm: a phasor on the
// imaginary axis is at +-90 degrees (90.05 with 3.14 for pi).
TEST_F(Report, ExactZeroDivisors) {
  // Rc = Ro: the reflection coefficient's first ratio is 1e-10 / 0, and the
  // reflected voltage's in-phase part Vc - Ro Vc / Rc is 0.
  Dati adattato = kEsempio;
  adattato.Rc = "100", adattato.Xc = "0";
  report(adattato);
  EXPECT_EQ(word("(0 <= R <= 1):"), "0.000000");
  EXPECT_EQ(datilinea.risultati.onde.Vrcr, 0.0f);
  EXPECT_EQ(out.find("nan"), std::string::npos);
  EXPECT_EQ(out.find("inf"), std::string::npos);

  // Rc^2 + Xc^2 = Ro Rc: Ic = 100 / (50 + 50j) = 1 - j, so Ro Icr = Vc and
  // the reflected wave has no in-phase part: V- = +50j, I- = -V- / Ro = -0.5j,
  // at +90 and -90 degrees.
  SetUp();
  report({"10", "40", "1", "0.4", "1000", "2", "50", "50", "100"});
  EXPECT_EQ(datilinea.risultati.onde.Vrcr, 0.0f);
  EXPECT_EQ(datilinea.risultati.onde.Ircr, 0.0f);
  EXPECT_NEAR(value(kArgOnda, 1), 90, 1e-5);
  EXPECT_NEAR(value(kArgOnda, 3), -90, 1e-5);

  // A line of a whole number of wavelengths without loss: the generator sees
  // the load's waves turned by whole turns.
  SetUp();
  report({"0", "40", "0", "0.4", "1000000", "1", "50", "30", "100"});
  EXPECT_NEAR(value("ALLA LINEA:"), 100, 1e-4);
  EXPECT_EQ(word("TRA L'INGRESSO E L'USCITA DELLA LINEA:"), "0.000000");
  EXPECT_EQ(out.find("nan"), std::string::npos);
}

// A value stored in a field rounds to nearest; past the largest float the
// rounding goes to infinity from the halfway point 2^128 - 2^103 on, and a
// NaN keeps its sign (printed "-nan" or "nan").
TEST(Reale, StoresLikeTheHardwareWithoutOverflow) {
  const float inf = std::numeric_limits<float>::infinity();
  const float max = std::numeric_limits<float>::max();
  struct Caso { double v; float want; };
  const Caso casi[] = {
      {0.1, 0.1f},           {-1e-50, -0.0f},       {0x1.fffffep127, max},
      {0x1.fffffefp127, max}, {0x1.ffffffp127, inf}, {-0x1.ffffffp127, -inf},
      {1e39, inf},           {-1e300, -inf},        {std::numeric_limits<double>::infinity(), inf},
  };
  for (const Caso& k : casi) {
    const float got = reale(k.v);
    EXPECT_EQ(got, k.want) << k.v;
    EXPECT_EQ(std::signbit(got), std::signbit(k.want)) << k.v;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(reale(nan)) && !std::signbit(reale(nan)));
  EXPECT_TRUE(std::isnan(reale(-nan)) && std::signbit(reale(-nan)));
}

}  // namespace

namespace {

// ---- Values with their digits and units ----

// Where a value below 1 lands: the prefix that gives it an integer part
// from 1 to 999, nano at the least; what prints as zero even in nano is 0
// in the base unit, without its sign.
TEST(Misura, SubUnitsWorkedOutByHand) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  struct Caso { double v; double valore; const char* unita; };
  const Caso casi[] = {
      {2.5, 2.5, "V"},         {1, 1, "V"},           {0.5, 500, "mV"},      {-0.25, -250, "mV"},
      {0.001, 1, "mV"},        {0.000999, 999, "µV"}, {3.2e-6, 3.2, "µV"},   {1e-9, 1, "nV"},
      {4e-13, 0.0004, "nV"},   {1e-17, 0, "V"},       {-1e-17, 0, "V"},      {-0.0, 0, "V"},
  };
  for (const Caso& c : casi) {
    const pagina::Misura m = pagina::misura(c.v, "V");
    EXPECT_EQ(m.unita, c.unita) << c.v;
    EXPECT_NEAR(m.valore, c.valore, std::fabs(c.valore) * 1e-12) << c.v;
    EXPECT_FALSE(std::signbit(m.valore) && m.valore == 0) << c.v;
  }
  EXPECT_EQ(pagina::misura(-inf, "W").valore, -inf);
  EXPECT_EQ(pagina::misura(-inf, "W").unita, "W");
  EXPECT_TRUE(std::isnan(pagina::misura(nan, "A").valore));
  EXPECT_EQ(pagina::misura(nan, "A").unita, "A");
}

// The lines each value gains, against values worked out by hand.
// A lossless line of Zo = sqrt(0.36 mH / 1 nF) = 600 ohm, a matched load
// at 0.774597 V (sqrt(0.6)): 1 mW, 0 dBm, as the telephone courses have
// it; the current 0.774597 / 600 = 1.290995 mA; the incident wave the
// whole voltage, the reflected one nothing. A quarter wave at 1 MHz of
// lambda = 1/(F sqrt(LC)) = 1/(1e6 x 6e-10) = 1666.67 m is 416.67 m;
// alfa 0 dB/km; Zi = Zo = 600 ohm at 0 degrees, nothing reflected.
TEST_F(Report, MatchedTelephoneLevelOfZeroDbm) {
  report({"0", "1", "0", "0.36", "1000000", "0.25", "600", "0", "0.774597"});
  EXPECT_TRUE(has("  PARI A 0.000000 (dB/km)\n"));
  EXPECT_NEAR(value("LA LUNGHEZZA DELLA LINEA VALE "), 1e6 / 6e5 / 4 * 1000, 1e-6);
  EXPECT_TRUE(has("  MODULO DELLA CORRENTE DI CARICO:1.290995 (mA)\n"));
  EXPECT_TRUE(has("  MODULO DELLA TENSIONE INCIDENTE SUL CARICO:774.597000 (mV)\n"));
  EXPECT_TRUE(has("  MODULO DELLA TENSIONE RIFLESSA DAL CARICO:0.000000 (V)\n"));
  EXPECT_TRUE(has("  MODULO DI Zi 600.000000 (OHM), FASE DI Zi 0.000000 °\n"));
  EXPECT_TRUE(has("  PERDITA DI RITORNO ALL'INGRESSO (Zi RISPETTO A Zo): NESSUNA RIFLESSIONE\n"));
  // 0.774597^2 / 600 = 1.00000087 mW: 10 log10 of it, 0.0000038 dBm.
  EXPECT_TRUE(has("  POTENZA FORNITA AL CARICO:1.000001 (mW)\n     LIVELLO ASSOLUTO: 0.000004 dBm\n"));
  EXPECT_TRUE(has("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:0.000000 (W)\n"
                  "     LIVELLO ASSOLUTO: NESSUNA POTENZA\n"));
  EXPECT_TRUE(has("  USCITA LINEA  :Vmax = 774.597000 (mV) ;Vmin = 774.597000 (mV);\n"));
}

// A lossy line at 1 MHz, where alfa is close to R / 2Zo = 0.01 / 200 =
// 5e-5 /m: 20 log10 e^(5e-5 x 1000) = 0.434 dB/km. Its load of 300 ohm
// reflects a half, -20 log10 0.5 = 6.0206 dB of return loss at the load;
// at the input the reflection has travelled the 250 m twice, 2 x 250 x
// 5e-5 x 8.6859 = 0.2171 dB more: 6.2377 dB. The power at the load, 100^2
// / 300 = 33.33 W, is 10 log10 33333 = 45.229 dBm.
TEST_F(Report, DecibelsAKilometreAndTheReturnLoss) {
  report({"10", "40", "0", "0.4", "1000000", "1", "300", "0", "100"});
  EXPECT_NEAR(value("  PARI A "), 0.4343, 2e-4);
  EXPECT_NEAR(value("LA LUNGHEZZA DELLA LINEA VALE "), 250, 1e-6);
  EXPECT_NEAR(value("PERDITA DI RITORNO ALL'INGRESSO (Zi RISPETTO A Zo):"), 6.2377, 1e-3);
  EXPECT_NEAR(value("POTENZA FORNITA AL CARICO:"), 100.0 * 100 / 300, 1e-5);
  const std::size_t at = out.find("POTENZA FORNITA AL CARICO:");
  ASSERT_NE(at, std::string::npos);
  const std::string livello = "LIVELLO ASSOLUTO: ";
  const std::size_t l = out.find(livello, at);
  ASSERT_NE(l, std::string::npos);
  EXPECT_NEAR(std::strtod(out.c_str() + l + livello.size(), nullptr), 45.2288, 1e-4);
  // A whole wave turns the reflection by whole turns and shrinks it by
  // e^(-2 alfa l) = e^(-0.025): Zi = Zo (1 + G) / (1 - G), G = 0.5 e^(-0.025).
  const double G = 0.5 * std::exp(-0.025);
  EXPECT_NEAR(value("MODULO DI Zi "), 100 * (1 + G) / (1 - G), 0.05);
}

// No line the new values add is longer than 78 columns, whatever their
// values (counted in characters, µ and ° one each).
TEST_F(Report, NewLinesFitSeventyEightColumns) {
  for (const Dati& d : {kEsempio, Dati{"100000", "40", "1", "0.4", "1000", "10", "1e6", "-1e6", "1e30"},
                        Dati{"0", "40", "0", "0.4", "1e9", "10", "1e-30", "1e-30", "1e-30"}}) {
    SetUp();
    report(d);
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = out.find('\n', inizio)) != std::string::npos; inizio = fine + 1) {
      const std::string riga = out.substr(inizio, fine - inizio);
      bool nuova = false;
      for (const char* t : {"LIVELLO ASSOLUTO", "PARI A", "LUNGHEZZA DELLA LINEA VALE", "MODULO DI Zi", "DI RITORNO"}) {
        nuova = nuova || riga.find(t) != std::string::npos;
      }
      std::size_t colonne = 0;
      for (char c : riga) colonne += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      if (nuova) {
        EXPECT_LE(colonne, 78u) << riga;
      }
    }
  }
}

}  // namespace
