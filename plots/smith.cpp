#include "smith.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "colours.h"
#include "formato.h"
#include "grandezze.h"
#include "screen.h"

namespace smith {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kGriglia = gfx::kLightCyan;  // circles of constant r and x, their values, the ROS circle
constexpr int kBordo = gfx::kYellow;       // the unit circle (r = 0), the real axis, the caption
constexpr int kLuogo = gfx::kLightRed;     // Gamma(d): the voltage's colour
constexpr int kPunto = gfx::kWhite;        // the load and input points

constexpr double kResistenze[] = {0.2, 0.5, 1, 2, 5};  // r = 0 is the unit circle
constexpr double kReattanze[] = {0.2, 0.5, 1, 2, 5};   // each with its -x

constexpr int kColonnaDidascalia = 448;  // 24 characters to the page's edge

std::int16_t arrotonda(double v) { return pixel(std::floor(v + 0.5)); }

bool disegnabile(Pixel p) { return p.x != INT16_MIN && p.y != INT16_MIN; }

// A polyline through the pixels of `punti`, skipping what cannot be drawn;
// dashed: 4 pixels drawn, 4 left, along its length.
void polilinea(gfx::Screen& g, const std::vector<Complesso>& punti, int colore, bool tratteggio = false) {
  g.setcolor(colore);
  double lunghezza = 0;
  for (std::size_t k = 1; k < punti.size(); ++k) {
    const Pixel a = pixelgamma(punti[k - 1]), b = pixelgamma(punti[k]);
    if (!disegnabile(a) || !disegnabile(b)) continue;
    if (!tratteggio || std::fmod(lunghezza, 8.0) < 4) g.line(a.x, a.y, b.x, b.y);
    lunghezza += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  }
}

// A curve Gamma(t), t from t0 to t1 in n steps.
template <typename Curva>
void curva(gfx::Screen& g, Curva gamma, double t0, double t1, int n, int colore, bool tratteggio = false) {
  std::vector<Complesso> punti;
  punti.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) punti.push_back(gamma(t0 + (t1 - t0) * k / n));
  polilinea(g, punti, colore, tratteggio);
}

// The circle of centre c and radius rho, in Gamma's units.
void cerchio(gfx::Screen& g, Complesso c, double rho, int colore, bool tratteggio = false) {
  curva(g, [=](double t) { return c + std::polar(rho, t); }, 0, 2 * kPi, 720, colore, tratteggio);
}

// The arc of constant reactance x inside the unit circle: z = r + jx for r
// from 0 to infinity, r = tan t.
void arco(gfx::Screen& g, double x, int colore) {
  curva(g, [=](double t) { return t >= kPi / 2 ? Complesso(1) : dazeta({std::tan(t), x}); }, 0, kPi / 2, 400,
        colore);
}

void testo(gfx::Screen& g, double x, double y, const std::string& t) {
  g.moveto(arrotonda(x), arrotonda(y));
  g.outtext(t.c_str());
}

// A value as a chart's label: 0.2, 1, 5.
std::string etichetta(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// `t` on a black ground, so that the grid's lines it crosses do not hide it.
void testosufondo(gfx::Screen& g, double x, double y, const std::string& t) {
  g.setcolor(gfx::kBlack);
  for (int riga = -1; riga <= 8; ++riga) {
    g.line(arrotonda(x) - 1, arrotonda(y) + riga, arrotonda(x) + 8 * int(t.size()), arrotonda(y) + riga);
  }
  g.setcolor(kGriglia);
  testo(g, x, y, t);
}

// Each r written just above the real axis, right of its circle's crossing;
// each x outside the rim, where its arc meets it.
void valori(gfx::Screen& g) {
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    testosufondo(g, pixelgamma(dazeta({r, 0})).x + 2, kCentroY - 10, etichetta(r));
  }
  g.setcolor(kGriglia);
  for (double x : kReattanze) {
    for (double segno : {1.0, -1.0}) {
      const std::string t = etichetta(segno * x);
      const Complesso gg = dazeta({0, segno * x});
      const double meta = 4.0 * double(t.size());
      const Pixel p = pixelgamma(gg);
      testo(g, p.x + gg.real() * (meta + 4) - meta, p.y - gg.imag() * 10 - 4, t);
    }
  }
}

void griglia(gfx::Screen& g) {
  for (double r : kResistenze) cerchio(g, {r / (1 + r), 0}, 1 / (1 + r), kGriglia);
  for (double x : kReattanze) {
    arco(g, x, kGriglia);
    arco(g, -x, kGriglia);
  }
  cerchio(g, 0, 1, kBordo);
  g.setcolor(kBordo);
  const Pixel sinistra = pixelgamma(-1), destra = pixelgamma(1);
  g.line(sinistra.x, sinistra.y, destra.x, destra.y);
  valori(g);
}

// A point of the line, a square (the load) or a cross (the input) around
// it, with its name beside it, `dy` rows from it.
void punto(gfx::Screen& g, Complesso gamma, bool quadrato, int dy, const char* nome) {
  const Pixel p = pixelgamma(gamma);
  if (!disegnabile(p)) return;
  g.setcolor(kPunto);
  if (quadrato) {
    g.line(p.x - 4, p.y - 3, p.x + 4, p.y - 3);
    g.line(p.x + 4, p.y - 3, p.x + 4, p.y + 3);
    g.line(p.x + 4, p.y + 3, p.x - 4, p.y + 3);
    g.line(p.x - 4, p.y + 3, p.x - 4, p.y - 3);
  } else {
    g.line(p.x - 4, p.y - 3, p.x + 4, p.y + 3);
    g.line(p.x - 4, p.y + 3, p.x + 4, p.y - 3);
  }
  testo(g, p.x + 7, p.y + dy, nome);
}

// A value for the caption: `decimali` decimals, an exponent from 1e5 up.
std::string numero(double v, int decimali) { return formato::decimali(v, decimali); }

std::string quattro(double v) { return formato::decimali(v, 4); }

std::string rettangolare(Complesso z) { return formato::rettangolare(z, quattro, " - j"); }

void didascalia(gfx::Screen& g, const Carta& c) {
  g.setcolor(kBordo);
  testo(g, 8, 6, "CARTA DI SMITH");
  const double x = kColonnaDidascalia;
  const std::string righe[] = {"Carico, d = 0:",
                               " zc = Zc/Zo =",
                               "  " + rettangolare(c.zc),
                               "Ingresso, d = l:",
                               " zi = Zi/Zo =",
                               "  " + rettangolare(c.zi),
                               "Coeff. di riflessione:",
                               " modulo " + numero(std::abs(c.gamma), 4),
                               " fase   " + numero(std::arg(c.gamma) * 180 / kPi, 2) + " gradi",
                               "ROS al carico    " + numero(c.roscarico, 4),
                               "ROS all'ingresso " + numero(c.rosingresso, 4)};
  double y = 40;
  for (const std::string& r : righe) {
    testo(g, x, y, r);
    y += r.back() == ':' || r[0] == ' ' ? 12 : 18;
  }
  g.setcolor(kLuogo);
  testo(g, x, y + 12, "luogo: carico-generatore");
  g.setcolor(kGriglia);
  testo(g, x, y + 26, "tratteggio: cerchio ROS");
  g.setcolor(kBordo);
  testo(g, x, 330, "Z o INVIO per tornare");
}

}  // namespace

Complesso dazeta(Complesso z) { return (z - 1.0) / (z + 1.0); }

Pixel pixelgamma(Complesso gamma) {
  return {arrotonda(kCentroX + kRaggioX * gamma.real()), arrotonda(kCentroY - kRaggioY * gamma.imag())};
}

Complesso gammad(const Carta& c, double d) { return c.gamma * std::exp(Complesso(-2 * c.alfa * d, -2 * c.beta * d)); }

Carta carta(const DatiLinea& d) {
  const Risultati& r = d.risultati;
  const double Ro = r.costanti.Ro;
  Carta c{};
  c.gamma = std::polar(double(r.onde.R), r.onde.argR * kPi / 180);
  c.alfa = r.costanti.alfa;
  c.beta = r.costanti.beta;
  c.l = lunghezza(d.usati, r.costanti);
  c.zc = Complesso(d.digitati.Rc, d.digitati.Xc) / Ro;
  c.zi = r.onde.Zi / Ro;
  c.roscarico = ros(r.potenze.uscita);
  c.rosingresso = ros(r.potenze.ingresso);
  c.luogo.reserve(kPunti);
  for (int k = 0; k < kPunti; ++k) c.luogo.push_back(gammad(c, c.l * k / (kPunti - 1)));
  c.gammaingresso = dazeta(c.zi);
  // An input seen as an open circuit (Zi beyond the range) is the locus's end.
  if (!std::isfinite(std::abs(c.gammaingresso))) c.gammaingresso = c.luogo.back();
  return c;
}

void disegna(gfx::Screen& g, const Carta& c) {
  g.setviewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, 1);
  g.cleardevice();
  griglia(g);
  cerchio(g, 0, std::abs(c.gamma), kGriglia, true);
  punto(g, c.gamma, true, -11, "carico");
  punto(g, c.gammaingresso, false, 4, "ingresso");
  didascalia(g, c);
  polilinea(g, c.luogo, kLuogo);  // last, from the load to the generator: nothing hides it
}


}  // namespace smith
