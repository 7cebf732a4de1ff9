#include "smith.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "adattamento.h"
#include "colours.h"
#include "disegno.h"
#include "formato.h"
#include "grandezze.h"
#include "screen.h"
#include "svg.h"

namespace smith {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kGriglia = gfx::kLightCyan;  // circles of constant r and x, their values, the ROS circle
constexpr int kBordo = gfx::kYellow;       // the unit circle (r = 0), the real axis, the caption
constexpr int kLuogo = gfx::kLightRed;     // Gamma(d): the voltage's colour
constexpr int kPunto = gfx::kWhite;        // the load and input points
constexpr int kBanda = gfx::kLightGreen;   // the input's Gamma over a band of frequencies
constexpr int kScala = gfx::kLightGray;    // the rim's scale of wavelengths
constexpr int kAmmettenza = gfx::kLightMagenta;  // the admittance grid and its values (Y)
constexpr int kAdattamento = gfx::kLightGreen;   // the chosen match: its path, points and lines (M)

constexpr double kResistenze[] = {0.2, 0.5, 1, 2, 5};  // r = 0 is the unit circle
constexpr double kReattanze[] = {0.2, 0.5, 1, 2, 5};   // each with its -x

constexpr int kColonnaDidascalia = 448;  // 24 characters to the page's edge
constexpr double kColonnaFigura = 730;   // the figure's caption

using disegno::Ancora;
using disegno::FineGruppo;
using disegno::Gruppo;
using disegno::Mezzo;
using disegno::Testo;
using disegno::Tratto;

// The figure's own: its page as the envelope's, the unit circle on it.
constexpr double kLarghezza = 1080, kAltezza = 740;
constexpr double kFiguraX = 380, kFiguraY = 390, kFiguraR = 300;

constexpr disegno::Mappa kSchermo{kCentroX, kCentroY, kRaggioX, kRaggioY};

// How each part is drawn: on the screen its palette colour, in the figure
// its stroke (the grid's is its group's).
constexpr Tratto kTrattoGriglia{.colore = kGriglia};
constexpr Tratto kTrattoBordo{.colore = kBordo, .rgb = "#000000", .spessore = 1.5};
constexpr Tratto kTrattoLuogo{.colore = kLuogo, .rgb = "#b00000", .spessore = 2.5};
constexpr Tratto kTrattoBanda{.colore = kBanda, .rgb = "#006400", .spessore = 2, .trattini = "9 5"};
constexpr Tratto kTrattoAmmettenza{.colore = kAmmettenza};
constexpr Tratto kTrattoAdattamento{.colore = kAdattamento, .rgb = "#007a00", .spessore = 2.5};
constexpr Tratto kTrattoRos{.colore = kGriglia, .rgb = "#606060", .spessore = 1.5, .trattini = "8 5"};

disegno::Punto punto(Complesso g) { return {g.real(), g.imag()}; }

Testo testo(double x, double y, std::string t, int colore = kBordo) {
  return {.at = {x, y}, .testo = std::move(t), .colore = colore};
}

// The arc of constant reactance x inside the unit circle: z = r + jx for r
// from 0 to infinity, r = tan t, in `passi` steps.
disegno::Polilinea arco(double x, int passi) {
  disegno::Polilinea a{.tratto = kTrattoGriglia, .piano = true};
  a.punti.reserve(static_cast<std::size_t>(passi) + 1);
  for (int k = 0; k <= passi; ++k) {
    const double t = kPi / 2 * k / passi;
    a.punti.push_back(punto(t >= kPi / 2 ? Complesso(1) : dazeta({std::tan(t), x})));
  }
  return a;
}

void ammettenze(disegno::Figura& f, Mezzo m);

// The impedance grid, the admittance grid with `ammettenze`, then the rim
// and the real axis over both.
void griglia(disegno::Figura& f, Mezzo m, bool conammettenze) {
  f << Gruppo{.id = "griglia", .riempimento = "none", .tratto = {.rgb = "#a0a0a0", .spessore = 1}};
  for (double r : kResistenze) f << disegno::Cerchio{{r / (1 + r), 0}, 1 / (1 + r), kTrattoGriglia};
  const int passi = m == Mezzo::schermo ? 400 : 200;
  for (double x : kReattanze) f << arco(x, passi) << arco(-x, passi);
  f << FineGruppo{};
  if (conammettenze) ammettenze(f, m);
  f << disegno::Cerchio{{0, 0}, 1, kTrattoBordo, "cerchio-unitario"};
  f << Gruppo{.id = "asse-reale", .inlinea = true};
  f << disegno::Linea{.a = {-1, 0}, .b = {1, 0}, .tratto = kTrattoBordo, .piano = true} << FineGruppo{};
}

// Each r just above the real axis, right of its circle's crossing (on the
// screen on a black ground, so that the lines it crosses do not hide it);
// each x outside the rim, centred where its arc meets it, as far out along
// the radius as half the text is wide on the screen.
void valori(disegno::Figura& f, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "valori", .dimensione = 13, .riempimento = "#404040"};
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    f << Testo{.at = punto(dazeta({r, 0})), .testo = svg::cifre(r), .colore = kGriglia, .dx = schermo ? 2.0 : 3.0,
               .dy = schermo ? -10.0 : -5.0, .sufondo = true, .piano = true};
  }
  for (double x : kReattanze) {
    for (double segno : {1.0, -1.0}) {
      const std::string t = svg::cifre(segno * x);
      const Complesso g = dazeta({0, segno * x});
      const double fuori = schermo ? 4.0 * double(t.size()) + 4 : 18, su = schermo ? 10 : 14;
      f << Testo{.at = punto(g), .testo = t, .colore = kGriglia, .dx = g.real() * fuori, .dy = -(g.imag() * su),
                 .alzo = schermo ? -4.0 : 5.0, .ancora = Ancora::centro, .piano = true};
    }
  }
  f << FineGruppo{};
}

// The rim's scale: d / lambda toward the generator, 0 where Gamma = -1 (a
// short's place), a whole turn clockwise each half wavelength; the values
// outside the ticks, on the screen as far out along the radius as half
// the text is wide.
void scala(disegno::Figura& f, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "scala-lambda", .dimensione = 12, .ancora = Ancora::centro,
              .tratto = {.rgb = "#000000", .spessore = 1}};
  for (int k = 0; k < 50; ++k) {
    const Complesso u = std::polar(1.0, kPi - 4 * kPi * k / 100);
    const bool valore = k % 5 == 0;
    // On the screen from just off the rim, which stays whole.
    const double da = schermo ? 1.012 : 1, tacca = schermo ? (valore ? 0.06 : 0.035) : (valore ? 16.0 : 8.0) / kFiguraR;
    f << disegno::Linea{.a = punto(u * da), .b = punto(u * (da + tacca)), .tratto = {.colore = kScala}, .piano = true};
    if (!valore) continue;
    const std::string t = svg::cifre(k / 100.0);
    if (schermo) {
      f << Testo{.at = punto(u), .testo = t, .colore = kScala, .dx = u.real() * (4.0 * double(t.size()) + 14),
                 .dy = -u.imag() * 18, .alzo = -4, .ancora = Ancora::centro, .piano = true};
    } else {
      f << Testo{.at = punto(u * (1 + 40.0 / kFiguraR)), .testo = t, .alzo = 4, .piano = true};
    }
  }
  f << FineGruppo{};
}

// An arc of the grid turned half a turn about the centre: the admittance
// y = 1 / z is at -Gamma.
disegno::Polilinea specchio(disegno::Polilinea p) {
  for (disegno::Punto& q : p.punti) q = {-q.x, -q.y};
  p.tratto = kTrattoAmmettenza;
  return p;
}

// Y: the circles of constant g and the arcs of constant b, the impedance
// grid mirrored; each g under the real axis, each b just inside the rim.
void ammettenze(disegno::Figura& f, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "griglia-ammettenze", .riempimento = "none", .tratto = {.rgb = "#c050c0", .spessore = 1}};
  for (double g : kResistenze) f << disegno::Cerchio{{-g / (1 + g), 0}, 1 / (1 + g), kTrattoAmmettenza};
  const int passi = schermo ? 400 : 200;
  for (double b : kReattanze) f << specchio(arco(b, passi)) << specchio(arco(-b, passi));
  f << FineGruppo{} << Gruppo{.id = "valori-ammettenze", .dimensione = 13, .riempimento = "#a030a0"};
  for (double g : {0.2, 0.5, 1.0, 2.0, 5.0}) {
    f << Testo{.at = punto(-dazeta({g, 0})), .testo = svg::cifre(g), .colore = kAmmettenza, .dx = schermo ? 2.0 : 3.0,
               .dy = schermo ? 3.0 : 16.0, .sufondo = true, .piano = true};
  }
  for (double b : kReattanze) {
    for (double segno : {1.0, -1.0}) {
      f << Testo{.at = punto(-dazeta({0, segno * b}) * 0.9), .testo = svg::cifre(segno * b), .colore = kAmmettenza,
                 .alzo = schermo ? -4.0 : 5.0, .ancora = Ancora::centro, .piano = true};
    }
  }
  f << FineGruppo{};
}

const char* const kNomiSoluzioni[2][4] = {{"stub 1", "stub 2", "l/4 max", "l/4 min"},
                                          {"stub 1", "stub 2", "λ/4 max", "λ/4 min"}};

// M: the chosen match's path, from the load along the locus to the point
// of the match, then to the centre: along the circle g = 1 as the stub's
// susceptance cancels the line's, or along the real axis as the
// transformer turns R into Zo.
void percorso(disegno::Figura& f, const Carta& c, const Impostazioni& v, Mezzo m) {
  const adattamento::Posto p = adattamento::posto(c.adattamenti, v.soluzione);
  if (!p.possibile) return;
  constexpr int kPassi = 400, kArco = 100;
  disegno::Polilinea via{.tratto = {.colore = kAdattamento}, .piano = true};
  for (int k = 0; k <= kPassi; ++k) via.punti.push_back(punto(adattamento::gammad(c.linea, p.d * k / kPassi)));
  if (p.stub) {
    const Complesso y = adattamento::ypsilond(c.linea, p.d);
    for (int k = 1; k <= kArco; ++k) {
      const Complesso yk(y.real(), y.imag() * (kArco - k) / kArco);
      via.punti.push_back(punto((1.0 - yk) / (1.0 + yk)));
    }
  } else {
    via.punti.push_back({0, 0});
  }
  const bool schermo = m == Mezzo::schermo;
  const Tratto verde{.colore = kAdattamento};
  f << Gruppo{.id = "adattamento", .riempimento = "none", .tratto = kTrattoAdattamento} << std::move(via)
    << FineGruppo{} << Gruppo{.id = "punti-adattamento", .dimensione = 15};
  f << disegno::Marca{punto(adattamento::gammad(c.linea, p.d)), false, verde,
                      kNomiSoluzioni[schermo ? 0 : 1][static_cast<int>(v.soluzione)], schermo ? 7.0 : 9.0, schermo ? 4.0 : 16.0};
  f << disegno::Marca{{0, 0}, true, verde, "adattato", schermo ? -72.0 : -78.0, schermo ? 4.0 : 16.0};
  f << FineGruppo{};
}

// Where a name goes: its offset from its point, in the medium's units.
struct Posto {
  double dx, dy;
};

// The box a name of `n` characters covers at `p` + `o`: the screen's 8x8
// font from its top-left corner, the figure's 15-unit font (about 9 units a
// character) above its baseline.
struct Riquadro {
  double x0, y0, x1, y1;
};
Riquadro riquadro(disegno::Punto p, Posto o, std::size_t n, bool schermo) {
  const double x = p.x + o.dx, y = p.y + o.dy, w = (schermo ? 8.0 : 9.0) * double(n);
  return schermo ? Riquadro{x, y, x + w, y + 8} : Riquadro{x, y - 15, x + w, y + 4};
}
// With two units between them at least, whatever a rounding moves.
bool sovrapposti(const Riquadro& a, const Riquadro& b) {
  constexpr double kSpazio = 2;
  return a.x0 < b.x1 + kSpazio && b.x0 < a.x1 + kSpazio && a.y0 < b.y1 + kSpazio && b.y0 < a.y1 + kSpazio;
}

// Gamma where the medium draws it.
disegno::Punto inmezzo(Complesso g, bool schermo) {
  if (schermo) {
    const Pixel p = pixelgamma(g);
    return {double(p.x), double(p.y)};
  }
  return {kFiguraX + kFiguraR * g.real(), kFiguraY - kFiguraR * g.imag()};
}

// The input's name below right of its point, or, where that would run into
// the load's name (an input point just above the load's, on a locus of
// some turns), the first place around the point that does not.
Posto postoingresso(const Carta& c, Posto carico, bool schermo) {
  const disegno::Punto pc = inmezzo(c.gamma, schermo), pi = inmezzo(c.gammaingresso, schermo);
  const Riquadro rc = riquadro(pc, carico, 6, schermo);
  const double a = schermo ? 7 : 9, sotto = schermo ? 4 : 16, sopra = schermo ? -11 : -8, w = (schermo ? 8 : 9) * 8;
  const Posto posti[] = {{a, sotto}, {-a - w, sotto}, {-a - w, sopra}, {a, sopra}, {a, sotto + 2 * (sotto - sopra)}};
  for (const Posto& o : posti) {
    if (!sovrapposti(riquadro(pi, o, 8, schermo), rc)) return o;
  }
  return posti[0];
}

// The load's point (a square on the screen) and the input's (a cross),
// each with its name.
void punti(disegno::Figura& f, const Carta& c, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  const Tratto bianco{.colore = kPunto};
  const Posto carico{schermo ? 7.0 : 9.0, schermo ? -11.0 : -8.0};
  const Posto ingresso = postoingresso(c, carico, schermo);
  f << Gruppo{.id = "carico", .dimensione = 15};
  f << disegno::Marca{punto(c.gamma), true, bianco, "carico", carico.dx, carico.dy};
  f << FineGruppo{} << Gruppo{.id = "ingresso", .dimensione = 15};
  f << disegno::Marca{punto(c.gammaingresso), false, bianco, "ingresso", ingresso.dx, ingresso.dy};
  f << FineGruppo{};
}

double gradi(Complesso z) { return std::arg(z) * 180 / kPi; }

// The screen's caption, 24 characters to the page's edge: values with 4
// decimals (the phase with 2), a title line and an indented value each.
constexpr char kOhm[] = "Impedenze in ohm:";

// The ohms block gives way to the list of the matches while M shows them.
std::vector<std::string> righeschermo(const Carta& c, bool ohm) {
  auto quattro = [](double v) { return formato::decimali(v, 4); };
  auto rettangolare = [](Complesso z) {
    return formato::rettangolare(z, [](double v) { return formato::decimali(v, 4); }, " - j");
  };
  std::vector<std::string> r{"Carico, d = 0:",
          " zc = Zc/Zo =",
          "  " + rettangolare(c.zc),
          "Ingresso, d = l:",
          " zi = Zi/Zo =",
          "  " + rettangolare(c.zi),
          "Coeff. di riflessione:",
          " modulo " + quattro(std::abs(c.gamma)),
          " fase   " + formato::decimali(gradi(c.gamma), 2) + " gradi",
          "ROS al carico    " + (c.rosdefinito[0] ? quattro(c.roscarico) : "n.d."),
          "ROS all'ingresso " + (c.rosdefinito[1] ? quattro(c.rosingresso) : "n.d.")};
  if (!ohm) {
    if (c.modello == Modello::esatto) r.emplace_back("Modello esatto");
    return r;
  }
  r.emplace_back(kOhm);
  if (c.modello == Modello::esatto) r.insert(r.end(), {" Zo =", "  " + rettangolare(c.Zo)});
  else r.push_back(" Zo = " + quattro(c.Zo.real()));
  r.insert(r.end(), {" Zc =", "  " + rettangolare(c.Zc), " Zi =", "  " + rettangolare(c.Zi)});
  if (c.modello == Modello::esatto) r.emplace_back("Modello esatto");
  return r;
}

// The figure's: six significant digits, the line's length and constants too.
std::vector<std::string> righefigura(const Carta& c) {
  using svg::cifre;
  // A part that the report prints as 0.000000 is 0 here too.
  auto parte = [](double v) { return std::isinf(v) ? formato::cifreoinfinito(v) : formato::comeresoconto(v); };
  auto rettangolare = [&](Complesso z) { return formato::rettangolare(z, parte, " − j"); };
  std::vector<std::string> r{"Carico (d = 0):",
          "Zc = " + rettangolare(c.Zc) + " Ω",
          "zc = Zc/Zo = " + rettangolare(c.zc),
          "Ingresso (d = l = " + formato::lunghezza(c.l) + "):",
          "Zi = " + rettangolare(c.Zi) + " Ω",
          "zi = Zi/Zo = " + rettangolare(c.zi),
          "Coefficiente di riflessione al carico:",
          "|Γ| = " + formato::comeresoconto(std::abs(c.gamma)) + ",  fase " +
              formato::comeresoconto(std::abs(c.gamma) < 5e-7 ? 0.0 : gradi(c.gamma)) + "°",
          "ROS al carico = " + (c.rosdefinito[0] ? formato::cifreoinfinito(c.roscarico) : "non definito"),
          "ROS all'ingresso = " + (c.rosdefinito[1] ? formato::cifreoinfinito(c.rosingresso) : "non definito"),
          "Linea:",
          "F = " + formato::frequenza(c.F),
          "Zo = " + rettangolare(c.Zo) + " Ω",
          "α = " + cifre(c.alfa) + " /m",
          "β = " + cifre(c.beta) + " rad/m"};
  if (c.modello == Modello::esatto) r.emplace_back("Modello esatto");
  return r;
}

// The caption's lines right of the chart, a title's line closer to what
// follows it; returns the row under the last.
double didascalia(disegno::Figura& f, const Carta& c, Mezzo m, const Impostazioni& v) {
  const bool schermo = m == Mezzo::schermo;
  if (schermo) f << testo(8, 6, "CARTA DI SMITH   F = " + formato::frequenza(c.F));
  f << Gruppo{.id = "didascalia", .dimensione = 16};
  const double x = schermo ? kColonnaDidascalia : kColonnaFigura;
  double y = schermo ? 40 : 110;
  for (const std::string& r : schermo ? righeschermo(c, !v.adattamento) : righefigura(c)) {
    // Clear of the rim's 0.25, right of Gamma = 1.
    if (schermo && r == kOhm) y += 6;
    f << testo(x, y, r);
    const bool titolo = r.back() == ':';
    y += schermo ? (titolo || r[0] == ' ' ? 12 : 18) : (titolo ? 24 : 28);
  }
  f << FineGruppo{};
  return y;
}

std::string cinque(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.5g", v);
  return b;
}

std::string cinquesegno(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.5g", v);
  return b;
}

// The screen's list of the matches, d and lengths in wavelengths, a line
// or two each; the chosen one's in its path's colour, then its distance in
// metres.
void elencoschermo(disegno::Figura& f, const Carta& c, const Impostazioni& v, double y) {
  const adattamento::Adattamenti& a = c.adattamenti;
  const double L = c.linea.lambda;
  auto riga = [&](const std::string& t, bool scelta) {
    y += 10;
    f << testo(kColonnaDidascalia, y, t, scelta ? kAdattamento : kBordo);
  };
  if (a.adattato || (!a.massimo.possibile && !a.stub[0].possibile)) {
    riga(a.adattato ? "ADATTAMENTO: il carico" : "ADATTAMENTO: nessuno,", false);
    riga(a.adattato ? " e' gia' adattato" : " riflessione totale", false);
    return;
  }
  auto lam = [L](double d) { return formato::decimali(d / L, 4); };
  using adattamento::Soluzione;
  riga("ADATTAMENTO, d in lambda", false);
  for (const auto& [t, s] : {std::pair{&a.massimo, Soluzione::massimo}, std::pair{&a.minimo, Soluzione::minimo}}) {
    riga(std::string(s == Soluzione::massimo ? "Q max" : "Q min") + " d " + lam(t->d) + " R " + cinque(t->R),
         v.soluzione == s);
    riga("   Zt " + cinque(t->Zt) + " ohm", v.soluzione == s);
  }
  for (std::size_t k = 0; k < a.stub.size(); ++k) {
    const adattamento::Stub& s = a.stub[k];
    if (!s.possibile) continue;
    const bool scelta = static_cast<std::size_t>(v.soluzione) == k;
    riga(std::to_string(k + 1) + " d " + lam(s.d) + " b " + cinquesegno(s.b), scelta);
    riga("   cc " + lam(s.corto) + " ca " + lam(s.aperto), scelta);
  }
  const adattamento::Posto p = adattamento::posto(a, v.soluzione);
  if (p.possibile) riga(p.d > c.l ? "scelta: oltre la linea" : "scelta: d " + cinque(p.d) + " m", true);
}

// The matches as the figure's list and the session record have them.
std::vector<std::string> righeadattamento(const Carta& c) {
  using svg::cifre;
  const adattamento::Adattamenti& a = c.adattamenti;
  const double L = c.linea.lambda, Zo = c.linea.Zo;
  std::vector<std::string> r{"Adattamento del carico: stub in parallelo e trasformatore λ/4 senza perdite, di Zo = " +
                             cifre(Zo) + " Ω"};
  if (a.adattato) return {r[0], "il carico è già adattato: nulla da fare"};
  if (!a.massimo.possibile && !a.stub[0].possibile) return {r[0], "riflessione totale: nessun adattamento possibile"};
  auto distanza = [&](double d) {
    return "d = " + cifre(d / L) + " λ = " + cifre(d) + " m" + (d > c.l ? " (oltre la linea)" : "");
  };
  for (const adattamento::Trasformatore* t : {&a.massimo, &a.minimo}) {
    r.push_back(std::string("Q: λ/4 al primo ") + (t->massimo ? "massimo" : "minimo") + ", " + distanza(t->d) +
                ":  R = Zo" + (t->massimo ? "·" : "/") + "ROS(d) = " + cifre(t->R) + " Ω,  Zt = √(Zo·R) = " +
                cifre(t->Zt) + " Ω");
  }
  for (std::size_t k = 0; k < a.stub.size(); ++k) {
    const adattamento::Stub& s = a.stub[k];
    if (!s.possibile) continue;
    r.push_back(std::to_string(k + 1) + ": stub " + std::to_string(k + 1) + ", " + distanza(s.d) + ":  y(d) = " +
                formato::rettangolare(s.y, cifre, " − j") + ",  B = " + cifre(s.B) + " S;  in corto " +
                cifre(s.corto / L) + " λ = " + cifre(s.corto) + " m,  aperto " + cifre(s.aperto / L) + " λ = " +
                cifre(s.aperto) + " m");
  }
  return r;
}

constexpr double kAltezzaElenco = 170;  // the figure's page grows by it for the list

// Under the chart, across the page: the list, the chosen match marked.
void elencofigura(disegno::Figura& f, const Carta& c, const Impostazioni& v) {
  const std::vector<std::string> r = righeadattamento(c);
  const adattamento::Posto p = adattamento::posto(c.adattamenti, v.soluzione);
  // The list's line of the chosen match: the transformers' first, then the stubs'.
  const std::size_t scelta = v.soluzione == adattamento::Soluzione::massimo  ? 1
                             : v.soluzione == adattamento::Soluzione::minimo ? 2
                                                                            : 3 + static_cast<std::size_t>(v.soluzione);
  f << Gruppo{.id = "adattamenti", .dimensione = 15};
  double y = kAltezza + 10;
  for (std::size_t k = 0; k < r.size(); ++k, y += 26) {
    f << testo(60, y, r[k] + (p.possibile && k == scelta ? "  ◀ in verde sulla carta" : ""));
  }
  f << FineGruppo{};
}

// What the locus and the dashed circle are; the screen's keys back.
// What the locus and the dashed circle are, and the band's locus if drawn;
// the screen's keys back.
void legenda(disegno::Figura& f, double y, Mezzo m, const Carta& c, const Impostazioni& v) {
  const bool banda = !c.banda.empty();
  if (m == Mezzo::schermo) {
    if (v.adattamento) {
      elencoschermo(f, c, v, y);
    } else {
      f << testo(kColonnaDidascalia, y + 12, "luogo: carico-generatore", kLuogo);
      f << testo(kColonnaDidascalia, y + 26, "tratteggio: cerchio ROS", kGriglia);
      f << testo(kColonnaDidascalia, y + 40, "bordo: lambda verso gen.", kScala);
      if (banda) {
        f << testo(kColonnaDidascalia, y + 54, c.bandalogaritmica ? "verde: Zi, F/100-100F" : "verde: Zi, da 0 a 4F",
                   kBanda);
      }
    }
    f << testo(kColonnaDidascalia, 330, banda ? "B o INVIO per tornare" : "Z o INVIO per tornare");
    return;
  }
  const double x = kColonnaFigura, r = 560;
  f << Gruppo{.id = "legenda", .dimensione = 16};
  f << disegno::Linea{.a = {x, r - 5}, .b = {x + 40, r - 5}, .tratto = kTrattoLuogo};
  f << testo(x + 50, r, "Γ(d), dal carico al generatore");
  f << disegno::Linea{.a = {x, r + 25}, .b = {x + 40, r + 25}, .tratto = kTrattoRos};
  f << testo(x + 50, r + 30, "cerchio ROS, |Γ| = |Γ(0)|");
  f << testo(x, r + 60, "sul bordo: d/λ verso il generatore");
  double riga = r + 85;
  if (v.ammettenze) {
    f << disegno::Linea{.a = {x, riga}, .b = {x + 40, riga}, .tratto = {.rgb = "#c050c0", .spessore = 1}};
    f << testo(x + 50, riga + 5, "ammettenze: g e b costanti");
    riga += 25;
  }
  if (banda) {
    f << disegno::Linea{.a = {x, riga}, .b = {x + 40, riga}, .tratto = kTrattoBanda};
    f << testo(x + 50, riga + 5, std::string("Γ all'ingresso, F da ") + (c.bandalogaritmica ? "F/100 a 100 F" : "0 a 4 F"));
  }
  f << FineGruppo{};
  if (v.adattamento) elencofigura(f, c, v);
}

// The input's Gamma over the band, the pass's F named where it lies.
void banda(disegno::Figura& f, const Carta& c, Mezzo m) {
  if (c.banda.empty()) return;
  disegno::Polilinea l{.tratto = kTrattoBanda, .piano = true};
  l.punti.reserve(c.banda.size());
  for (const Complesso& g : c.banda) l.punti.push_back(punto(g));
  f << Gruppo{.id = "banda", .riempimento = "none", .tratto = kTrattoBanda} << std::move(l) << FineGruppo{};
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "frequenza-del-passo", .dimensione = 15, .inlinea = true};
  f << Testo{.at = punto(c.banda[c.indicebanda]), .testo = "F", .colore = kBanda, .dx = schermo ? -14.0 : -20.0,
             .dy = schermo ? -4.0 : 5.0, .piano = true};
  f << FineGruppo{};
}

void luogo(disegno::Figura& f, const Carta& c) {
  disegno::Polilinea l{.tratto = {.colore = kLuogo}, .piano = true};
  l.punti.reserve(c.luogo.size());
  for (const Complesso& g : c.luogo) l.punti.push_back(punto(g));
  f << Gruppo{.id = "luogo", .riempimento = "none", .tratto = kTrattoLuogo} << std::move(l) << FineGruppo{};
}

}  // namespace

Complesso dazeta(Complesso z) { return (z - 1.0) / (z + 1.0); }

Pixel pixelgamma(Complesso gamma) {
  const gfx::Point p = disegno::pixelpiano(kSchermo, punto(gamma));
  return {p.x, p.y};
}

Complesso gammad(const Carta& c, double d) { return c.gamma * std::exp(Complesso(-2 * c.alfa * d, -2 * c.beta * d)); }

Carta carta(const DatiLinea& d) {
  const Risultati& r = d.risultati;
  const double Ro = r.costanti.Ro;
  const bool esatto = d.modello == Modello::esatto;
  Carta c{};
  c.modello = d.modello;
  c.Zo = r.costanti.Zo;
  c.Zc = Complesso(d.digitati.Rc, d.digitati.Xc);
  c.Zi = r.onde.Zi;
  c.F = d.usati.F;
  c.gamma = std::polar(double(r.onde.R), r.onde.argR * kPi / 180);
  c.alfa = r.costanti.alfa;
  c.beta = r.costanti.beta;
  c.l = lunghezza(d.usati, r.costanti);
  // The simplified model's Zo is the real Ro, divided by as a real. An open
  // end's zc is infinite and real (its admittance is 0): an infinite Zc
  // divided by Zo would leave NaN in it.
  const Complesso Zc(d.digitati.Rc, d.digitati.Xc);
  if (d.usati.aperto) c.zc = {std::numeric_limits<double>::infinity(), 0};
  else c.zc = esatto ? Zc / c.Zo : Zc / Ro;
  c.zi = esatto ? r.onde.Zi / c.Zo : r.onde.Zi / Ro;
  c.roscarico = ros(r.potenze.uscita);
  c.rosingresso = ros(r.potenze.ingresso);
  c.rosdefinito[0] = !esatto || rosdefinito(r.potenze.uscita);
  c.rosdefinito[1] = !esatto || rosdefinito(r.potenze.ingresso);
  c.luogo.reserve(kPunti);
  for (int k = 0; k < kPunti; ++k) c.luogo.push_back(gammad(c, c.l * k / (kPunti - 1)));
  c.linea = {c.gamma, c.alfa, c.beta, r.costanti.lambda, std::abs(c.Zo), c.l};
  c.adattamenti = adattamento::adattamenti(c.linea);
  c.gammaingresso = dazeta(c.zi);
  // An input seen as an open circuit (Zi beyond the range) is the locus's end.
  if (!std::isfinite(std::abs(c.gammaingresso))) c.gammaingresso = c.luogo.back();
  return c;
}

disegno::Figura figura(const Carta& c, Mezzo m, const Impostazioni& v) {
  const bool schermo = m == Mezzo::schermo;
  disegno::Figura f;
  f.mappa = schermo ? kSchermo : disegno::Mappa{kFiguraX, kFiguraY, kFiguraR, kFiguraR};
  f.larghezza = kLarghezza;
  f.altezza = kAltezza + (v.adattamento && !schermo ? kAltezzaElenco : 0);
  f.titolo = "Carta di Smith";
  if (!schermo) {
    f << Testo{.at = {kLarghezza / 2, 40}, .testo = "Carta di Smith: il coefficiente di riflessione lungo la linea",
               .ancora = Ancora::centro, .dimensione = 24};
  }
  griglia(f, m, v.ammettenze);
  valori(f, m);
  scala(f, m);
  f << Gruppo{.id = "cerchio-ros", .inlinea = true} << disegno::Cerchio{{0, 0}, std::abs(c.gamma), kTrattoRos}
    << FineGruppo{};
  if (!schermo) luogo(f, c);
  if (!schermo && v.adattamento) percorso(f, c, v, m);
  punti(f, c, m);
  legenda(f, didascalia(f, c, m, v), m, c, v);
  banda(f, c, m);
  if (schermo) luogo(f, c);  // last, from the load to the generator: nothing hides it
  if (schermo && v.adattamento) percorso(f, c, v, m);
  return f;
}

void disegna(gfx::Screen& g, const Carta& c, const Impostazioni& v) {
  g.setviewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, 1);
  g.cleardevice();
  disegno::disegna(g, figura(c, Mezzo::schermo, v));
}

std::vector<std::string> resoconto(const Carta& c) { return righeadattamento(c); }

}  // namespace smith
