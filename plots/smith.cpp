#include "smith.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "colours.h"
#include "figurasmith.h"
#include "graphics.h"
#include "grandezze.h"
#include "screen.h"
#include "tastifinestra.h"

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
void polilinea(const std::vector<Complesso>& punti, int colore, bool tratteggio = false) {
  setcolor(colore);
  double lunghezza = 0;
  for (std::size_t k = 1; k < punti.size(); ++k) {
    const Pixel a = pixelgamma(punti[k - 1]), b = pixelgamma(punti[k]);
    if (!disegnabile(a) || !disegnabile(b)) continue;
    if (!tratteggio || std::fmod(lunghezza, 8.0) < 4) line(a.x, a.y, b.x, b.y);
    lunghezza += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  }
}

// A curve Gamma(t), t from t0 to t1 in n steps.
template <typename Curva>
void curva(Curva gamma, double t0, double t1, int n, int colore, bool tratteggio = false) {
  std::vector<Complesso> punti;
  punti.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) punti.push_back(gamma(t0 + (t1 - t0) * k / n));
  polilinea(punti, colore, tratteggio);
}

// The circle of centre c and radius rho, in Gamma's units.
void cerchio(Complesso c, double rho, int colore, bool tratteggio = false) {
  curva([=](double t) { return c + std::polar(rho, t); }, 0, 2 * kPi, 720, colore, tratteggio);
}

// The arc of constant reactance x inside the unit circle: z = r + jx for r
// from 0 to infinity, r = tan t.
void arco(double x, int colore) {
  curva([=](double t) { return t >= kPi / 2 ? Complesso(1) : dazeta({std::tan(t), x}); }, 0, kPi / 2, 400,
        colore);
}

void testo(double x, double y, const std::string& t) {
  moveto(arrotonda(x), arrotonda(y));
  outtext(t.c_str());
}

// A value as a chart's label: 0.2, 1, 5.
std::string etichetta(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// `t` on a black ground, so that the grid's lines it crosses do not hide it.
void testosufondo(double x, double y, const std::string& t) {
  setcolor(gfx::kBlack);
  for (int riga = -1; riga <= 8; ++riga) {
    line(arrotonda(x) - 1, arrotonda(y) + riga, arrotonda(x) + 8 * int(t.size()), arrotonda(y) + riga);
  }
  setcolor(kGriglia);
  testo(x, y, t);
}

// Each r written just above the real axis, right of its circle's crossing;
// each x outside the rim, where its arc meets it.
void valori() {
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    testosufondo(pixelgamma(dazeta({r, 0})).x + 2, kCentroY - 10, etichetta(r));
  }
  setcolor(kGriglia);
  for (double x : kReattanze) {
    for (double segno : {1.0, -1.0}) {
      const std::string t = etichetta(segno * x);
      const Complesso g = dazeta({0, segno * x});
      const double meta = 4.0 * double(t.size());
      const Pixel p = pixelgamma(g);
      testo(p.x + g.real() * (meta + 4) - meta, p.y - g.imag() * 10 - 4, t);
    }
  }
}

void griglia() {
  for (double r : kResistenze) cerchio({r / (1 + r), 0}, 1 / (1 + r), kGriglia);
  for (double x : kReattanze) {
    arco(x, kGriglia);
    arco(-x, kGriglia);
  }
  cerchio(0, 1, kBordo);
  setcolor(kBordo);
  const Pixel sinistra = pixelgamma(-1), destra = pixelgamma(1);
  line(sinistra.x, sinistra.y, destra.x, destra.y);
  valori();
}

// A point of the line, a square (the load) or a cross (the input) around
// it, with its name beside it, `dy` rows from it.
void punto(Complesso g, bool quadrato, int dy, const char* nome) {
  const Pixel p = pixelgamma(g);
  if (!disegnabile(p)) return;
  setcolor(kPunto);
  if (quadrato) {
    line(p.x - 4, p.y - 3, p.x + 4, p.y - 3);
    line(p.x + 4, p.y - 3, p.x + 4, p.y + 3);
    line(p.x + 4, p.y + 3, p.x - 4, p.y + 3);
    line(p.x - 4, p.y + 3, p.x - 4, p.y - 3);
  } else {
    line(p.x - 4, p.y - 3, p.x + 4, p.y + 3);
    line(p.x - 4, p.y + 3, p.x + 4, p.y - 3);
  }
  testo(p.x + 7, p.y + dy, nome);
}

// A value for the caption: `decimali` decimals, an exponent from 1e5 up.
std::string numero(double v, int decimali) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char b[32];
  if (std::fabs(v) >= 1e5) std::snprintf(b, sizeof b, "%.3e", v);
  else std::snprintf(b, sizeof b, "%.*f", decimali, v);
  return b;
}

std::string rettangolare(Complesso z) {
  return numero(z.real(), 4) + (std::signbit(z.imag()) ? " - j" : " + j") + numero(std::fabs(z.imag()), 4);
}

void didascalia(const Carta& c) {
  setcolor(kBordo);
  testo(8, 6, "CARTA DI SMITH");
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
    testo(x, y, r);
    y += r.back() == ':' || r[0] == ' ' ? 12 : 18;
  }
  setcolor(kLuogo);
  testo(x, y + 12, "luogo: carico-generatore");
  setcolor(kGriglia);
  testo(x, y + 26, "tratteggio: cerchio ROS");
  setcolor(kBordo);
  testo(x, 330, "Z o INVIO per tornare");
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

void disegna(const Carta& c) {
  setviewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, 1);
  cleardevice();
  griglia();
  cerchio(0, std::abs(c.gamma), kGriglia, true);
  punto(c.gamma, true, -11, "carico");
  punto(c.gammaingresso, false, 4, "ingresso");
  didascalia(c);
  polilinea(c.luogo, kLuogo);  // last, from the load to the generator: nothing hides it
}

// ---- The Z key ----

namespace {

// The screen's state that drawing the chart changes, kept to be given back.
struct Schermo {
  int attiva, visibile, colore, sfondo, x, y;
  gfx::Viewport viewport;
  const SaveFile* file;  // what S saved, `quanti` of them
  int quanti;
};

struct Stato {
  DatiLinea linea{};        // the line of the plots shown
  bool conlinea = false;
  bool aperta = false;      // the chart was put on the screen and not taken off
  bool disegno = false;     // being drawn: a Z meanwhile does nothing
  int pagina = 0;           // the page it is on
  std::uint64_t versione = 0;  // that page's version once drawn
  Schermo prima{};          // the screen as it was
  Carta carta{};            // what it shows
};

Stato& stato() {
  static Stato s;
  return s;
}

Schermo com_era() {
  const gfx::Screen& g = gfx::screen();
  int quanti = 0;
  const SaveFile* file = savefilesoffered(quanti);
  return {g.active_page(), g.visual_page(), g.colour(), g.background(), g.pos_x(), g.pos_y(), g.viewport(),
          file, quanti};
}

// What the drawing calls of the picture interrupted need to go on as if
// nothing happened: their page, viewport, colour and position.
void riprendi(const Schermo& s) {
  setactivepage(s.attiva);
  const gfx::Viewport& v = s.viewport;
  setviewport(v.left, v.top, v.right, v.bottom, v.clip ? 1 : 0);
  setcolor(s.colore);
  moveto(s.x, s.y);
}

// What S saves while the chart shows.
const SaveFile kFile[] = {{"-smith.svg", [] { return svgsmith(stato().carta); }}};

void chiudi() {
  Stato& s = stato();
  s.aperta = false;
  tastifinestra::tieni(nullptr);
  setsavefiles(s.prima.file, s.prima.quanti);
  setbkcolor(s.prima.sfondo);
  setvisualpage(s.prima.visibile);
}

// A key pressed in the window while the chart is held: Enter takes it off.
void tasto(int codice) {
  if (codice != 13 || stato().disegno) return;
  if (mostrata()) chiudi();
  else tastifinestra::tieni(nullptr);  // the program has moved on: nothing to give back
}

void apri() {
  Stato& s = stato();
  s.disegno = true;
  s.prima = com_era();
  tastifinestra::tieni(tasto);  // from now: the keys typed while it is drawn are the chart's
  s.pagina = 1 - s.prima.visibile;
  s.carta = carta(s.linea);
  setactivepage(s.pagina);
  setbkcolor(gfx::kBlack);
  disegna(s.carta);
  riprendi(s.prima);
  s.versione = gfx::screen().version(s.pagina);
  s.aperta = true;
  setsavefiles(kFile, 1);
  setvisualpage(s.pagina);
  s.disegno = false;
}

}  // namespace

void mostralinea(const DatiLinea& d) {
  stato().linea = d;
  stato().conlinea = true;
}

bool mostrata() {
  const Stato& s = stato();
  const gfx::Screen& g = gfx::screen();
  return s.aperta && g.visual_page() == s.pagina && g.version(s.pagina) == s.versione;
}

void tastoz() {
  const Stato& s = stato();
  if (s.disegno || !s.conlinea) return;
  if (mostrata()) chiudi();
  else apri();
}

}  // namespace smith
