#include "inviluppo.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <cstdint>

#include "colours.h"
#include "confronto.h"
#include "console.h"
#include "cornici.h"
#include "disegno.h"
#include "figura.h"
#include "graphics.h"
#include "grandezze.h"
#include "smith.h"

namespace {

constexpr std::size_t kPunti = 20000;
constexpr std::size_t kPuntiPerQuadro = 800;  // 25 frames of points: about a second
constexpr int kQuadri = 25;           // frames shown a second while drawing
constexpr int kPagina = 1;            // the envelope's page

// The points of an envelope one after another from the generator, each
// distance from the load one step less than the last.
class Passi {
 public:
  explicit Passi(const DatiLinea& d) : d_(d), l_(lunghezza(d.usati, d.risultati.costanti)), dist_(l_) {}
  PuntoInviluppo prossimo() {
    const Risultati& r = d_.risultati;
    const PuntoLinea p = puntolinea(r.costanti, r.onde, dist_);
    const PuntoInviluppo punto{dist_, p.Vx, p.Ix};
    dist_ -= l_ / kPunti;
    return punto;
  }

 private:
  const DatiLinea& d_;
  double l_;
  double dist_;
};

}  // namespace

double fondoscala(const Inviluppo& inv) {
  const Risultati& r = inv.dati->risultati;
  return r.potenze.uscita.Vmax * std::exp(r.costanti.alfa * lunghezza(inv.dati->usati, r.costanti));
}

bool fuoriscala(const Inviluppo& inv) {
  return !std::isfinite(fondoscala(inv)) || fuoriscala(inv.dati->risultati.onde);
}

Inviluppo calcolainviluppo(const DatiLinea& d) {
  Inviluppo inv{&d, {}};
  inv.punti.reserve(kPunti);
  Passi passi(d);
  for (std::size_t i = 0; i < kPunti; ++i) inv.punti.push_back(passi.prossimo());
  return inv;
}

namespace {

using Complesso = std::complex<double>;

// Past the match the line is matched: one wave, |V| growing by e^(alfa x)
// x metres on toward the generator from |V0|, and I = V / Zo.
PuntoInviluppo onda(double distcarico, double V0, double x, const Costanti& k) {
  const double V = V0 * std::exp(k.alfa * x);
  return {distcarico, V, V / std::abs(k.Zo)};
}

}  // namespace

Adattato calcolaadattato(const DatiLinea& d, adattamento::Soluzione s, const Inviluppo& semplice) {
  const smith::Carta c = smith::carta(d);
  const adattamento::Posto posto = adattamento::posto(c.adattamenti, s);
  Adattato a{{&d, {}}, s, posto.d, 1};
  if (!posto.possibile) return a;
  const Costanti& k = d.risultati.costanti;
  const PuntoLinea m = puntolinea(k, d.risultati.onde, posto.d);
  const Complesso V(m.Vrex, m.Vimx), I(m.Irex, m.Iimx);
  // What the generator's side sees: y(d) with the stub's -jb added, or the
  // transformer's Zt^2 / R, over Zo.
  const Complesso y = adattamento::ypsilond(c.linea, posto.d);
  const double Zt = s == adattamento::Soluzione::massimo ? c.adattamenti.massimo.Zt : c.adattamenti.minimo.Zt;
  const double R = s == adattamento::Soluzione::massimo ? c.adattamenti.massimo.R : c.adattamenti.minimo.R;
  const Complesso dopo = posto.stub ? Complesso(y.real(), 0) : Complesso(c.linea.Zo * R / (Zt * Zt), 0);
  a.ros = adattamento::ros(std::abs((1.0 - dopo) / (1.0 + dopo)));
  const double quarto = posto.stub ? 0 : k.lambda / 4;
  a.inviluppo.punti.reserve(semplice.punti.size());
  for (const PuntoInviluppo& p : semplice.punti) {
    const double x = p.distcarico - posto.d;
    if (x <= 0) {
      a.inviluppo.punti.push_back(p);
    } else if (x < quarto) {  // inside the lossless quarter wave of Zt
      const double bx = 2 * std::numbers::pi * x / k.lambda;
      const Complesso Vx = V * std::cos(bx) + Complesso(0, Zt * std::sin(bx)) * I;
      const Complesso Ix = I * std::cos(bx) + Complesso(0, std::sin(bx) / Zt) * V;
      a.inviluppo.punti.push_back({p.distcarico, std::abs(Vx), std::abs(Ix)});
    } else {
      a.inviluppo.punti.push_back(onda(p.distcarico, posto.stub ? std::abs(V) : Zt * std::abs(I), x - quarto, k));
    }
  }
  return a;
}

VistaInviluppo::VistaInviluppo(const DatiLinea& linea, const DatiLinea* precedente, const Impostazioni& vista)
    : linea_(linea),
      lineaprecedente_(precedente),
      vista_(vista),
      mostrato_{&linea, {}},
      file_{SaveFile{"-inviluppo.svg", [this] { return svginviluppo(mostrato_, confrontato(), adattato()); }},
            SaveFile{"-inviluppo.csv", [this] { return csvinviluppo(mostrato_, confrontato(), adattato()); }}} {}

VistaInviluppo::Aspetto VistaInviluppo::aspetto() {
  return {vista_.confronto && lineaprecedente_ != nullptr && nonconfrontabile() == nullptr, vista_.valori,
          vista_.adattamento, vista_.soluzione};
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

const Adattato* VistaInviluppo::adattato() const {
  return disegnatocon_.adattamento && adattato_ && !adattato_->inviluppo.punti.empty() ? &*adattato_ : nullptr;
}

// The page with the curves drawn so far: frame, then the picture as C and
// A ask now. Its full scale depends on the current line alone (and the
// previous one): not on points yet drawn.
void VistaInviluppo::sfondo() {
  gestwindow2();
  disegnatocon_ = aspetto();
  const Inviluppo* prec = disegnatocon_.confronto ? &precedente() : nullptr;
  // The match is drawn over the envelope once it is whole.
  const bool intero = stato_ == Stato::disegnato;
  if (disegnatocon_.adattamento && intero) adattato_ = calcolaadattato(linea_, disegnatocon_.soluzione, mostrato_);
  disegno::disegna(
      figurainviluppo(mostrato_, prec, disegno::Mezzo::schermo, disegnatocon_.valori, intero ? adattato() : nullptr));
  if (intero && sopra_) sopra_();
}

void VistaInviluppo::aggiorna() {
  if (stato_ == Stato::disegno) rifare_ = true;
  if (stato_ != Stato::disegnato) return;
  mostrato_ = calcolainviluppo(linea_);
  setactivepage(kPagina);
  sfondo();
}

void VistaInviluppo::confrontacon(const DatiLinea* precedente) {
  lineaprecedente_ = precedente;
  precedente_.reset();
}

void VistaInviluppo::ridisegna() {
  if (stato_ != Stato::disegnato || aspetto() == disegnatocon_) return;
  sfondo();
}

void VistaInviluppo::disegna() {
  cleardevice();
  setactivepage(kPagina);
  setbkcolor(gfx::kLightCyan);
  stato_ = Stato::disegno;
  mostrato_ = {&linea_, {}};
  mostrato_.punti.reserve(kPunti);
  Passi passi(linea_);
  sfondo();
  // Shown once its frame is drawn, not as the page just cleared.
  setvisualpage(kPagina);
  rifare_ = false;
  for (std::size_t i = 0; i < kPunti && !rifare_; i += kPuntiPerQuadro) {  // each point computed as it is drawn
    while (mostrato_.punti.size() < i + kPuntiPerQuadro) mostrato_.punti.push_back(passi.prossimo());
    disegno::disegna(disegno::Figura{} << pixelinviluppo(mostrato_, confrontato(), i, mostrato_.punti.size()));
    showframe(kQuadri);
  }
  if (!rifare_) showframe(kQuadri);
  setsavefiles(file_.data(), static_cast<int>(file_.size()));
  stato_ = Stato::disegnato;
  if (rifare_) {  // the line changed meanwhile: drawn whole
    rifare_ = false;
    return aggiorna();
  }
  // C, A or M pressed while it was drawn; the match over the whole envelope.
  if (aspetto() != disegnatocon_ || disegnatocon_.adattamento) sfondo();
  else if (sopra_) sopra_();
}
