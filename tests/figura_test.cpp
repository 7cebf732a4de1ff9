// The envelope's table and figure, which the window's S key saves: the table
// against the envelope's own points and against the line's complex voltage
// and current worked out here; the figure's caption and its numbers, which
// stay finite whatever the line.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "figura.h"
#include "formato.h"
#include "grandezze.h"
#include "console_capture.h"
#include "graphics.h"
#include "keyboard.h"
#include "inviluppo.h"
#include "plots_session.h"

namespace {

using namespace prova;
DatiLinea& datilinea = sessione.linea;

}  // namespace

namespace {

// What the student types: the line, its length and its load.
struct Linea {
  const char* nome;
  const char* tasti;  // R, C, G, L, F, wavelengths, then Rc, Xc, Vc
};

const Linea kLinee[] = {
    {"example", "10\n40\n1\n0.4\n1000\n2\nx50\n30\n100\n"},
    {"open end, lossless", "0\n50\n0\n0.35\n50000\n2.35\nx1e6\n0\n10\n"},
    {"matched", "10\n40\n1\n0.4\n100000\n1.5\nx100\n0\n50\n"},
    {"capacitive", "20\n55\n0.5\n0.3\n20000\n0.75\nx30\n-80\n230\n"},
};

class Figura : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::reset();
    console::capture(&out);
    prova::reset();
  }
  void TearDown() override { console::capture(nullptr); }

  // The report typed, then the envelope drawn; the pauses take the spare
  // keys, and the envelope's key read takes one more.
  void inviluppo(const char* tasti) {
    for (const char* k = tasti; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
    for (int k = 0; k < 12; ++k) keyboard::push('x');
    keyboard::close_input();
    costantilinea(datilinea);
    caricolinea(datilinea);
    ondecarico(datilinea);
    potenzelinea(datilinea);
    initgraph(9, 1, " ");
    plotnodi(datilinea);
  }
  // The envelope drawn, as S saves it.
  static const Inviluppo& disegnato() { return inviluppomostrato(); }
  std::string out;
};

std::vector<std::vector<std::string>> righe(const std::string& csv, std::string& intestazione) {
  std::istringstream in(csv);
  std::getline(in, intestazione);
  std::vector<std::vector<std::string>> t;
  for (std::string r; std::getline(in, r);) {
    std::vector<std::string> campi;
    std::istringstream c(r);
    for (std::string v; std::getline(c, v, ',');) campi.push_back(v);
    t.push_back(campi);
  }
  return t;
}

double numero(const std::string& s) {
  char* fine = nullptr;
  const double v = std::strtod(s.c_str(), &fine);
  EXPECT_EQ(*fine, '\0') << s;
  return v;
}

// V(d) = V+ e^(alfa + j beta) d + V- e^-(alfa + j beta) d, d from the load.
double modulo(double d, double r1, double i1, double r2, double i2) {
  const Costanti& k = datilinea.risultati.costanti;
  const std::complex<double> g(k.alfa, k.beta);
  return std::abs(std::complex<double>(r1, i1) * std::exp(g * d) + std::complex<double>(r2, i2) * std::exp(-g * d));
}

TEST_F(Figura, TableHoldsTheEnvelopesPointsAndTheLinesModuli) {
  for (const Linea& linea : kLinee) {
    SCOPED_TRACE(linea.nome);
    SetUp();
    inviluppo(linea.tasti);
    const Onde& d = datilinea.risultati.onde;
    const Costanti& c = datilinea.risultati.costanti;
    const double l = double(datilinea.usati.num_onde) * c.lambda;
    std::string intestazione;
    const auto t = righe(csvinviluppo(disegnato()), intestazione);
    EXPECT_EQ(intestazione, "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A");
    ASSERT_EQ(t.size(), 20000u);
    const auto& punti = disegnato().punti;
    ASSERT_EQ(punti.size(), 20000u);
    for (std::size_t k = 0; k < t.size(); ++k) {
      ASSERT_EQ(t[k].size(), 4u) << k;
      // Each value reads back as the very double computed.
      ASSERT_EQ(numero(t[k][1]), punti[k].distcarico) << k;
      ASSERT_EQ(numero(t[k][2]), punti[k].Vx) << k;
      ASSERT_EQ(numero(t[k][3]), punti[k].Ix) << k;
      ASSERT_EQ(numero(t[k][0]), punti[k].dagen) << k;
    }
    // The first row on the generator and the last on the load, exactly; in
    // between the points evenly spaced, l / 19999 apart, the two distances
    // adding up to l.
    EXPECT_EQ(t[0][0], "0");
    EXPECT_EQ(numero(t[0][1]), l);
    EXPECT_EQ(numero(t.back()[0]), l);
    EXPECT_EQ(t.back()[1], "0");
    const double passo = l / 19999;
    for (std::size_t k = 0; k < t.size(); ++k) {
      ASSERT_NEAR(numero(t[k][0]), double(k) * passo, l * 1e-15) << k;
      ASSERT_NEAR(numero(t[k][0]) + numero(t[k][1]), l, l * 1e-15) << k;
    }
    for (std::size_t n : {0u, 4999u, 12345u, 19999u}) {
      const double dc = punti[n].distcarico;
      const double V = modulo(dc, d.Vdcr, d.Vdci, d.Vrcr, d.Vrci);
      const double I = modulo(dc, d.Idcr, d.Idci, d.Ircr, d.Irci);
      const double scala = std::exp(c.alfa * dc) * (double(d.Vdc) + d.Vrc);  // the moduli's bound
      EXPECT_NEAR(numero(t[n][2]), V, 1e-5 * scala) << n;
      EXPECT_NEAR(numero(t[n][3]) * c.Ro, I * c.Ro, 1e-5 * scala) << n;
    }
  }
}

// The table's numbers at their edges, on a line of 1000 m (the first
// column is 1000 m less the distance from the load): each row as written out
// by hand, the shortest decimals that read back as the same double, plain
// from 1e-4 up to below 1e15 (every digit of a large whole number, which
// reads back closest), an exponent beyond; zero's sign kept.
struct RigaCsv {
  double distcarico, Vx, Ix;
  const char* testo;
};

const RigaCsv kRigheLimite[] = {
    {1000, 0, -0.0, "0,1000,0,-0"},
    {0, 5e-324, 2.2250738585072014e-308, "1000,0,5e-324,2.2250738585072014e-308"},  // the least subnormal, the least normal
    {999.5, 1e300, std::numeric_limits<double>::max(), "0.5,999.5,1e+300,1.7976931348623157e+308"},
    {1000, 1000.0000000000001, 0.010000000000000002, "0,1000,1000.0000000000001,0.010000000000000002"},  // 17 digits
    {1000, 1e-4, 9.999999999999999e-05, "0,1000,0.0001,9.999999999999999e-05"},
    {1000, 1e15, 999999999999999.875, "0,1000,1e+15,999999999999999.9"},
    {1000, 123456792.0, 16777216.0, "0,1000,123456792,16777216"},
    {1000, 0.1, std::numeric_limits<double>::infinity(), "0,1000,0.1,inf"},
};

Inviluppo inviluppolimite() {
  static DatiLinea dati{};
  dati.usati.num_onde = 1;
  dati.risultati.costanti.lambda = 1000;
  Inviluppo inv{&dati, {}};
  for (const RigaCsv& r : kRigheLimite) inv.punti.push_back({r.distcarico, 1000 - r.distcarico, r.Vx, r.Ix});
  return inv;
}

// The same double, zero's sign and all.
bool stessofloat(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

TEST(FiguraCsv, NumbersAtTheirEdgesAreTheShortestThatReadBack) {
  const Inviluppo inv = inviluppolimite();
  std::string intestazione;
  const auto t = righe(csvinviluppo(inv), intestazione);
  ASSERT_EQ(t.size(), std::size(kRigheLimite));
  for (std::size_t k = 0; k < t.size(); ++k) {
    const RigaCsv& r = kRigheLimite[k];
    SCOPED_TRACE(r.testo);
    std::string riga;
    for (const std::string& campo : t[k]) riga += (riga.empty() ? "" : ",") + campo;
    EXPECT_EQ(riga, r.testo);
    ASSERT_EQ(t[k].size(), 4u);
    const double valori[] = {1000 - r.distcarico, r.distcarico, r.Vx, r.Ix};
    for (std::size_t c = 0; c < 4; ++c) {
      EXPECT_TRUE(stessofloat(numero(t[k][c]), valori[c])) << t[k][c];
    }
  }
}

// Where the decimal separator is a comma, the table still has points (and
// commas between its fields only), the very text of the C locale.
TEST(FiguraCsv, APointWhateverTheLocale) {
  const std::string C = csvinviluppo(inviluppolimite());
  const std::string prima = std::setlocale(LC_ALL, nullptr);
  const char* locale = nullptr;
  for (const char* nome : {"de_DE.UTF-8", "it_IT.UTF-8", "de_DE.utf8", "it_IT.utf8"}) {
    locale = std::setlocale(LC_ALL, nome);
    if (locale != nullptr) break;
  }
  const bool virgola = locale != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
  const std::string quale = locale ? locale : "";
  const std::string sotto = virgola ? csvinviluppo(inviluppolimite()) : "";
  std::setlocale(LC_ALL, prima.c_str());
  if (!virgola) GTEST_SKIP() << "no locale with a decimal comma here (scripts/setup test makes de_DE.UTF-8)";
  EXPECT_EQ(sotto, C) << quale;
}

std::string cifre(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

TEST_F(Figura, CaptionNamesTheLineAndItsLoad) {
  inviluppo(kLinee[0].tasti);
  const std::string svg = svginviluppo(disegnato());
  const std::complex<double> Zc(50, 30);
  const double gamma = std::abs((Zc - 100.0) / (Zc + 100.0));
  for (const std::string& testo :
       {std::string("R = 10 Ω/km"), std::string("C = 40 nF/km"), std::string("G = 1 µS/km"),
        std::string("L = 0.4 mH/km"), std::string("F = 1 kHz"), std::string("2 λ = 500 km"),
        std::string("λ = 250 km"), std::string("Zc = 50 + j30 Ω"), std::string("Vc = 100 V"),
        "|Γ| = " + cifre(gamma), "ROS al carico = " + cifre((1 + gamma) / (1 - gamma)),
        std::string("distanza dal generatore (km)"), std::string(">generatore<"), std::string(">carico<")}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
  Inviluppo v = disegnato();
  DatiLinea dati = *v.dati;
  v.dati = &dati;
  dati.risultati.potenze.uscita.Vmin = 0;  // total reflection: an infinite ratio
  EXPECT_NE(svginviluppo(v).find("ROS al carico = ∞"), std::string::npos);
  dati.digitati.Xc = -30;
  EXPECT_NE(svginviluppo(v).find("Zc = 50 − j30 Ω"), std::string::npos);
}

// A matched lossless line at 10 MHz, one wavelength of 1/sqrt(LC) / F =
// 2.5e8 / 1e7 = 25 m: its caption reads "10 MHz" and "25 m", the distance
// axis is in metres with ticks every 5 m up to 25 (a step of 1, 2 or 5
// giving 4 to 9 ticks), and what does not reflect prints |Γ| = 0.
TEST_F(Figura, AShortLineInMetresAndNoReflectionAsZero) {
  inviluppo("0\n40\n0\n0.4\n10000000\n1\nx100\n0\n1\n");
  const std::string svg = svginviluppo(disegnato());
  for (const char* testo : {"F = 10 MHz", "1 λ = 25 m  (λ = 25 m)", "|Γ| = 0,  ROS al carico = 1",
                            ">distanza dal generatore (m)<", ">25</text>", ">5</text>"}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
  EXPECT_EQ(svg.find("(km)"), std::string::npos);
  EXPECT_EQ(svg.find("e-1"), std::string::npos);
}

// Values with the prefix that gives them an integer part from 1 to 999,
// within the units' own ranges; what the report prints as 0.000000 is 0.
TEST(FiguraFormato, PrefixesAndZeros) {
  struct Caso { double v; const char* unita; std::string testo; };
  const Caso casi[] = {
      {1e7, "Hz", formato::frequenza(1e7)},    {1000, "Hz", formato::frequenza(1000)},
      {50, "Hz", formato::frequenza(50)},      {19894.4, "Hz", formato::frequenza(19894.4)},
      {25, "m", formato::lunghezza(25)},       {3200, "m", formato::lunghezza(3200)},
      {0.0015, "m", formato::lunghezza(0.0015)}, {2.5e6, "m", formato::lunghezza(2.5e6)},
      {999.99999, "m", formato::lunghezza(999.99999)}, {0, "m", formato::lunghezza(0)},
  };
  const char* const attesi[] = {"10 MHz", "1 kHz", "50 Hz", "19.8944 kHz", "25 m",
                                "3.2 km", "1.5 mm", "2500 km", "1 km", "0 m"};
  for (std::size_t k = 0; k < std::size(casi); ++k) EXPECT_EQ(casi[k].testo, attesi[k]) << casi[k].v;
  EXPECT_EQ(formato::comeresoconto(3.60715e-12), "0");
  EXPECT_EQ(formato::comeresoconto(-4.9e-7), "0");
  EXPECT_EQ(formato::comeresoconto(0.5), "0.5");
  EXPECT_EQ(formato::comeresoconto(-137.73), "-137.73");
}

// Where the line is not low-loss at its frequency, the caption says what the
// report's notice says (the example line at 1 kHz: R/wL = 10e-3 / (2 pi 1000
// 0.4e-6) = 3.97887); at 1 MHz it says nothing of it. A short is named as
// such, with its current.
TEST_F(Figura, CaptionCarriesTheModelLimitsAndTheShort) {
  inviluppo(kLinee[0].tasti);
  std::string svg = svginviluppo(disegnato());
  for (const char* testo : {"Fuori dal modello a basse perdite: R/ωL = 3.97887", "il modello vale per F > 19.8944 kHz",
                            "Zo esatta = 159.975 − j124.233 Ω"}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
  SetUp();
  inviluppo("0\n40\n0\n0.4\n1000000\n0.25\nx0\n0\n2\n");
  svg = svginviluppo(disegnato());
  EXPECT_EQ(svg.find("Fuori dal modello"), std::string::npos);
  EXPECT_NE(svg.find("Carico: cortocircuito,  Ic = 2 A;  |Γ| = 1,  ROS al carico = ∞"), std::string::npos);
}

// The report adds 1e-10 to R, G, Rc, Xc and Vc against zero divisors; the
// caption shows what was typed.
TEST_F(Figura, CaptionShowsTheValuesAsTyped) {
  inviluppo("0\n40\n0\n0.4\n1000\n2\nx1e6\n0\n1e-10\n");
  const std::string svg = svginviluppo(disegnato());
  for (const char* testo : {"R = 0 Ω/km", "G = 0 µS/km", "Zc = 1e+06 + j0 Ω", "Vc = 1e-10 V"}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
}

// Every coordinate of the figure is a plain finite number, whatever the
// line: next to no length or no frequency, values that overflow, a short.
TEST_F(Figura, CoordinatesStayFiniteWhateverTheLine) {
  const Linea degeneri[] = {
      {"next to no length", "10\n40\n1\n0.4\n1000\n1e-30\nx50\n30\n100\n"},
      {"overflow", "1e30\n40\n1e30\n0.4\n1000\n10\nx50\n30\n1e30\n"},
      {"next to no frequency", "10\n40\n1\n0.4\n1e-30\n2\nx50\n30\n100\n"},
      {"a short", "10\n40\n1\n0.4\n1000\n2\nx0\n0\n100\n"},
  };
  for (const Linea& linea : degeneri) {
    SCOPED_TRACE(linea.nome);
    SetUp();
    inviluppo(linea.tasti);
    const std::string svg = svginviluppo(disegnato());
    int visti = 0;
    for (const char* nome : {" x=\"", " y=\"", " x1=\"", " y1=\"", " x2=\"", " y2=\"", " points=\""}) {
      for (std::size_t at = svg.find(nome); at != std::string::npos; at = svg.find(nome, at + 1), ++visti) {
        const std::size_t inizio = at + std::strlen(nome), fine = svg.find('"', inizio);
        const std::string valore = svg.substr(inizio, fine - inizio);
        ASSERT_EQ(valore.find_first_not_of("-0123456789., "), std::string::npos) << nome << valore.substr(0, 80);
      }
    }
    EXPECT_GT(visti, 50);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  }
}

// ---- With the previous pass shown (C) ----

// In both, two passes, each envelope as its own run computed it: the
// previous one the example line (500 km, enormous values at its
// generator), the current one the matched line (3.75 km).

// Four more columns: the table's rows are the current pass's points, then
// the previous pass's of the same rank, each value the double computed.
TEST_F(Figura, TableWithThePreviousPassHasItsPointsInFourMoreColumns) {
  inviluppo(kLinee[0].tasti);
  const DatiLinea lineaprecedente = datilinea;
  Inviluppo precedente = disegnato();
  precedente.dati = &lineaprecedente;  // the line it is of, kept as the session keeps it
  SetUp();
  inviluppo(kLinee[2].tasti);
  std::string intestazione;
  const auto t = righe(csvinviluppo(disegnato(), &precedente), intestazione);
  EXPECT_EQ(intestazione,
            "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A,"
            "precedente_distanza_dal_generatore_m,precedente_distanza_dal_carico_m,precedente_modulo_V_V,"
            "precedente_modulo_I_A");
  ASSERT_EQ(t.size(), 20000u);
  // 2 wavelengths of 250 km, as the line computes them.
  const double lp = lunghezza(lineaprecedente.usati, lineaprecedente.risultati.costanti);
  EXPECT_NEAR(lp, 500000, 1e-6);
  for (std::size_t k = 0; k < t.size(); ++k) {
    ASSERT_EQ(t[k].size(), 8u) << k;
    const PuntoInviluppo& a = disegnato().punti[k];
    const PuntoInviluppo& p = precedente.punti[k];
    ASSERT_EQ(numero(t[k][1]), a.distcarico) << k;
    ASSERT_EQ(numero(t[k][2]), a.Vx) << k;
    ASSERT_EQ(numero(t[k][4]), p.dagen) << k;
    ASSERT_EQ(numero(t[k][5]), p.distcarico) << k;
    ASSERT_EQ(numero(t[k][6]), p.Vx) << k;
    ASSERT_EQ(numero(t[k][7]), p.Ix) << k;
  }
  // Without it, the table as it always was.
  EXPECT_EQ(csvinviluppo(disegnato(), nullptr), csvinviluppo(disegnato()));
}

// The coordinates of every point of the polyline(s) of the group `id`.
std::vector<std::pair<double, double>> punticurva(const std::string& svg, const std::string& id) {
  std::vector<std::pair<double, double>> punti;
  const std::size_t inizio = svg.find("<g id=\"" + id + "\""), fine = svg.find("</g>", inizio);
  if (inizio == std::string::npos) return punti;
  for (std::size_t at = svg.find("points=\"", inizio); at < fine; at = svg.find("points=\"", at + 1)) {
    std::istringstream in(svg.substr(at + 8, svg.find('"', at + 8) - at - 8));
    double x = 0, y = 0;
    char virgola = 0;
    while (in >> x >> virgola >> y) punti.emplace_back(x, y);
  }
  return punti;
}

// The previous pass's two curves, dashed grey, under the current ones, all
// four within the plotting rectangle (120, 80)-(960, 460): the axes hold
// both; the legend and a caption line name it, and the page grows to hold
// them.
TEST_F(Figura, FigureWithThePreviousPassDrawsBothOnAxesThatHoldThem) {
  inviluppo(kLinee[0].tasti);
  const DatiLinea lineaprecedente = datilinea;
  Inviluppo precedente = disegnato();
  precedente.dati = &lineaprecedente;  // the line it is of, kept as the session keeps it
  SetUp();
  inviluppo(kLinee[2].tasti);
  const std::string svg = svginviluppo(disegnato(), &precedente);
  for (const char* id : {"curva-tensione-precedente", "curva-corrente-precedente", "curva-tensione", "curva-corrente"}) {
    SCOPED_TRACE(id);
    const auto punti = punticurva(svg, id);
    EXPECT_EQ(punti.size(), 20000u);
    for (const auto& [x, y] : punti) {
      ASSERT_TRUE(x >= 120 - 0.01 && x <= 960.01 && y >= 80 - 0.01 && y <= 460.01) << x << "," << y;
    }
  }
  EXPECT_LT(svg.find("curva-corrente-precedente"), svg.find("\"curva-tensione\""));  // drawn under
  EXPECT_NE(svg.find("stroke=\"#808080\" stroke-width=\"2\" stroke-dasharray="), std::string::npos);
  for (const char* testo : {">|V| precedente<", ">|I| precedente<", "height=\"200mm\"",
                            "Precedente (grigio, tratteggiato): F = 1 kHz,  2 λ = 500 km;  Zc = 50 + j30 Ω,  Vc = 100 V"}) {
    EXPECT_NE(svg.find(testo), std::string::npos) << testo;
  }
  const std::string solo = svginviluppo(disegnato());
  EXPECT_EQ(solo.find("precedente"), std::string::npos);
  EXPECT_NE(solo.find("height=\"185mm\""), std::string::npos);
}

}  // namespace

