#include "inviluppo.h"

#include <cmath>
#include <cstdint>

#include "colours.h"
#include "confronto.h"
#include "console.h"
#include "cornici.h"
#include "etichette.h"
#include "figura.h"
#include "geometria.h"
#include "graphics.h"
#include "grandezze.h"

namespace {

constexpr int kRosso = gfx::kLightRed;     // voltage
constexpr int kVerde = gfx::kLightGreen;   // current times Ro
constexpr int kPunti = 20000;
constexpr int kPuntiPerQuadro = 800;  // 25 frames of points: about a second
constexpr int kQuadri = 25;           // frames shown a second while drawing
constexpr int kPagina = 1;            // the envelope's page

Inviluppo mostrato;            // the envelope drawn last
Inviluppo precedente;          // the previous pass's, once computed
bool precedentecalcolato = false;  // `precedente` is that of confronto::precedente()

// What the envelope page shows besides its own curves.
struct Aspetto {
  bool confronto;  // the previous pass's envelope, in grey
  bool valori;     // the values on the axes
  bool operator==(const Aspetto&) const = default;
};
enum class Stato { nascosto, disegno, disegnato };
Stato stato = Stato::nascosto;
Aspetto disegnatocon{};  // what the page was drawn with

Aspetto aspetto() { return {comparison() && confronto::precedente() != nullptr, axisvalues()}; }

const Inviluppo& inviluppoprecedente() {
  if (!precedentecalcolato) precedente = calcolainviluppo(*confronto::precedente());
  precedentecalcolato = true;
  return precedente;
}

double lunghezzainviluppo(const Inviluppo& inv) { return lunghezza(inv.dati.usati, inv.dati.risultati.costanti); }

// Full scale: the load end's maximum carried back to the generator.
double fondoscala(const Inviluppo& inv) {
  const Risultati& r = inv.dati.risultati;
  return r.potenze.uscita.Vmax * std::exp(double(r.costanti.alfa) * lunghezzainviluppo(inv));
}

// The row of a modulus, given H times it, on the full scale S: row 244 for
// zero, row 0 for full scale.
std::int16_t riga(double Hvalore, double S) {
  return static_cast<std::int16_t>(pixel(geometria::altezza()) - pixel(Hvalore / S));
}

// The point `p` of `inv` on the full scale S, the voltage in `cv`, the current
// times Ro in `ci`, in the column of its distance from the generator.
void disegna(const Inviluppo& inv, const PuntoInviluppo& p, double S, int cv, int ci) {
  const double H = geometria::altezza(), l = lunghezzainviluppo(inv);
  const std::int16_t x = pixel(gfx::kWidth * 0.8 * (l - p.distcarico) / l);
  putpixel(x, riga(H * p.Vx, S), cv);
  putpixel(x, riga(H * p.Ix * inv.dati.risultati.costanti.Ro, S), ci);
}

// The page before the current curves: frame, the previous pass's envelope
// in grey with its caption, the values on the axes, as C and A ask now.
// Returns the full scale the current curves are drawn on.
double sfondo() {
  gestwindow2();
  double S = fondoscala(mostrato);
  if (!std::isfinite(S)) didascaliafuoriscala();
  disegnatocon = aspetto();
  if (disegnatocon.confronto) {
    const Inviluppo& prec = inviluppoprecedente();
    S = confronto::scalacomune(S, fondoscala(prec));
    moveto(0, 38);  // under "  corrente: verde", above the key prompt
    outtext(confronto::didascalia(prec.dati).c_str());
    for (const PuntoInviluppo& p : prec.punti) disegna(prec, p, S, confronto::kGrigio, confronto::kGrigio);
  }
  if (disegnatocon.valori) {
    const DatiLinea& d = mostrato.dati;
    etichette::disegna(etichette::inviluppo(S, d.risultati.costanti.Ro, d.usati.num_onde));
  }
  return S;
}

// What the window's S key saves while the envelope is shown.
const SaveFile kFile[] = {{"-inviluppo.svg", [] { return svginviluppo(mostrato, inviluppoconfrontato()); }},
                          {"-inviluppo.csv", [] { return csvinviluppo(mostrato, inviluppoconfrontato()); }}};

}  // namespace

Inviluppo calcolainviluppo(const DatiLinea& d) {
  Inviluppo inv{d, {}};
  const Risultati& r = d.risultati;
  const double l = lunghezzainviluppo(inv);
  inv.punti.reserve(kPunti);
  float distcarico = reale(l);
  for (int i = 0; i < kPunti; ++i) {
    const PuntoLinea p = puntolinea(r.costanti, r.onde, distcarico);
    inv.punti.push_back({distcarico, p.Vx, p.Ix});
    distcarico = reale(distcarico - l / kPunti);
  }
  return inv;
}

const Inviluppo& inviluppomostrato() { return mostrato; }

const Inviluppo* inviluppoconfrontato() { return disegnatocon.confronto ? &precedente : nullptr; }

void ridisegnainviluppo() {
  if (stato != Stato::disegnato || aspetto() == disegnatocon) return;
  const double S = sfondo();
  for (const PuntoInviluppo& p : mostrato.punti) disegna(mostrato, p, S, kRosso, kVerde);
}

void nascondiinviluppo() { stato = Stato::nascosto; }

void plotnodi(const DatiLinea& d, const DatiLinea* prec) {
  confronto::offri(prec);
  precedentecalcolato = false;
  cleardevice();
  setactivepage(kPagina);
  setvisualpage(kPagina);
  setbkcolor(gfx::kLightCyan);
  stato = Stato::disegno;
  mostrato = calcolainviluppo(d);
  const double S = sfondo();
  for (int i = 1; i <= kPunti; ++i) {
    disegna(mostrato, mostrato.punti[std::size_t(i - 1)], S, kRosso, kVerde);
    if (i % kPuntiPerQuadro == 0) showframe(kQuadri);
  }
  showframe(kQuadri);
  setsavefiles(kFile, 2);
  stato = Stato::disegnato;
  ridisegnainviluppo();  // C or A pressed while it was drawn
  getch();
}
