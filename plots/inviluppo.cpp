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

double lunghezzainviluppo(const Inviluppo& inv) { return lunghezza(inv.dati->usati, inv.dati->risultati.costanti); }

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
  putpixel(x, riga(H * p.Ix * inv.dati->risultati.costanti.Ro, S), ci);
}

// The points of an envelope one after another from the generator, each
// distance from the load one step less than the last, in single precision.
class Passi {
 public:
  explicit Passi(const DatiLinea& d) : d_(d), l_(lunghezza(d.usati, d.risultati.costanti)), dist_(reale(l_)) {}
  PuntoInviluppo prossimo() {
    const Risultati& r = d_.risultati;
    const PuntoLinea p = puntolinea(r.costanti, r.onde, dist_);
    const PuntoInviluppo punto{dist_, p.Vx, p.Ix};
    dist_ = reale(dist_ - l_ / kPunti);
    return punto;
  }

 private:
  const DatiLinea& d_;
  double l_;
  float dist_;
};

}  // namespace

double fondoscala(const Inviluppo& inv) {
  const Risultati& r = inv.dati->risultati;
  return r.potenze.uscita.Vmax * std::exp(double(r.costanti.alfa) * lunghezzainviluppo(inv));
}

bool fuoriscala(const Inviluppo& inv) {
  return !std::isfinite(fondoscala(inv)) || fuoriscala(inv.dati->risultati.onde);
}

Inviluppo calcolainviluppo(const DatiLinea& d) {
  Inviluppo inv{&d, {}};
  inv.punti.reserve(kPunti);
  Passi passi(d);
  for (int i = 0; i < kPunti; ++i) inv.punti.push_back(passi.prossimo());
  return inv;
}

VistaInviluppo::VistaInviluppo(const DatiLinea& linea, const DatiLinea* precedente, const Impostazioni& vista)
    : linea_(linea),
      lineaprecedente_(precedente),
      vista_(vista),
      mostrato_{&linea, {}},
      file_{SaveFile{"-inviluppo.svg", [this] { return svginviluppo(mostrato_, confrontato()); }},
            SaveFile{"-inviluppo.csv", [this] { return csvinviluppo(mostrato_, confrontato()); }}} {}

VistaInviluppo::Aspetto VistaInviluppo::aspetto() {
  return {vista_.confronto && lineaprecedente_ != nullptr && nonconfrontabile() == nullptr, vista_.valori};
}

const char* VistaInviluppo::nonconfrontabile() {
  if (lineaprecedente_ == nullptr) return nullptr;
  const Inviluppo& prec = precedente();
  const Inviluppo attuale{&linea_, {}};
  return confronto::ostacolo(fondoscala(attuale), fuoriscala(attuale), fondoscala(prec), fuoriscala(prec));
}

const Inviluppo& VistaInviluppo::precedente() {
  if (!precedente_) precedente_ = calcolainviluppo(*lineaprecedente_);
  return *precedente_;
}

const Inviluppo* VistaInviluppo::confrontato() const {
  return disegnatocon_.confronto && precedente_ ? &*precedente_ : nullptr;
}

// The page before the current curves: frame, the previous pass's envelope
// in grey with its caption, the values on the axes, as C and A ask now.
// Returns the full scale the current curves are drawn on, which depends on
// the current line alone (and the previous one): not on points yet drawn.
double VistaInviluppo::sfondo() {
  gestwindow2();
  const Inviluppo linea{&linea_, {}};
  double S = fondoscala(linea);
  if (fuoriscala(linea)) didascaliafuoriscala();
  disegnatocon_ = aspetto();
  if (disegnatocon_.confronto) {
    const Inviluppo& prec = precedente();
    S = confronto::scalacomune(S, fondoscala(prec));
    moveto(0, 38);  // under "  corrente: verde", above the key prompt
    outtext(confronto::didascalia(*prec.dati).c_str());
    for (const PuntoInviluppo& p : prec.punti) ::disegna(prec, p, S, confronto::kGrigio, confronto::kGrigio);
  }
  if (disegnatocon_.valori) {
    etichette::disegna(etichette::inviluppo(S, linea_.risultati.costanti.Ro, linea_.usati.num_onde));
  }
  return S;
}

void VistaInviluppo::ridisegna() {
  if (stato_ != Stato::disegnato || aspetto() == disegnatocon_) return;
  const double S = sfondo();
  for (const PuntoInviluppo& p : mostrato_.punti) ::disegna(mostrato_, p, S, kRosso, kVerde);
}

void VistaInviluppo::disegna() {
  cleardevice();
  setactivepage(kPagina);
  setvisualpage(kPagina);
  setbkcolor(gfx::kLightCyan);
  stato_ = Stato::disegno;
  mostrato_ = {&linea_, {}};
  mostrato_.punti.reserve(kPunti);
  Passi passi(linea_);
  const double S = sfondo();
  for (int i = 1; i <= kPunti; ++i) {
    mostrato_.punti.push_back(passi.prossimo());
    ::disegna(mostrato_, mostrato_.punti.back(), S, kRosso, kVerde);
    if (i % kPuntiPerQuadro == 0) showframe(kQuadri);
  }
  showframe(kQuadri);
  setsavefiles(file_.data(), static_cast<int>(file_.size()));
  stato_ = Stato::disegnato;
  ridisegna();  // C or A pressed while it was drawn
}
