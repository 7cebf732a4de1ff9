#include "inviluppo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "colours.h"
#include "confronto.h"
#include "console.h"
#include "cornici.h"
#include "disegno.h"
#include "figura.h"
#include "graphics.h"
#include "grandezze.h"

namespace {

constexpr std::size_t kPunti = 20000;
constexpr std::size_t kPuntiPerQuadro = 800;  // 25 frames of points: about a second
constexpr int kQuadri = 25;           // frames shown a second while drawing
constexpr int kPagina = 1;            // the envelope's page

// The points of an envelope one after another from the generator, point k
// at k / (kPunti - 1) of the line: the first on the generator, the last on
// the load, exactly.
class Passi {
 public:
  explicit Passi(const DatiLinea& d) : d_(d), l_(lunghezza(d.usati, d.risultati.costanti)) {}
  PuntoInviluppo prossimo() {
    const Risultati& r = d_.risultati;
    const double dagen = k_ + 1 >= kPunti ? l_ : l_ * static_cast<double>(k_) / (kPunti - 1);
    const double dist = l_ - dagen;
    const PuntoLinea p = puntolinea(r.costanti, r.onde, dist);
    ++k_;
    return {dist, dagen, p.Vx, p.Ix};
  }

 private:
  const DatiLinea& d_;
  double l_;
  std::size_t k_ = 0;
};

}  // namespace

double fondoscala(const Inviluppo& inv) {
  const Risultati& r = inv.dati->risultati;
  return r.potenze.uscita.Vmax * std::exp(r.costanti.alfa * lunghezza(inv.dati->usati, r.costanti));
}

bool fuoriscala(const Inviluppo& inv) {
  return oltreportata(fondoscala(inv)) || fuoriscala(inv.dati->risultati.onde);
}

Inviluppo calcolainviluppo(const DatiLinea& d) {
  Inviluppo inv{&d, {}};
  inv.punti.reserve(kPunti);
  Passi passi(d);
  for (std::size_t i = 0; i < kPunti; ++i) inv.punti.push_back(passi.prossimo());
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

// The page with the curves drawn so far: frame, then the picture as C and
// A ask now. Its full scale depends on the current line alone (and the
// previous one): not on points yet drawn.
void VistaInviluppo::sfondo() {
  gestwindow2();
  disegnatocon_ = aspetto();
  const Inviluppo* prec = disegnatocon_.confronto ? &precedente() : nullptr;
  disegno::disegna(figurainviluppo(mostrato_, prec, disegno::Mezzo::schermo, disegnatocon_.valori));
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
  for (std::size_t i = 0; i < kPunti; i += kPuntiPerQuadro) {  // each point computed as it is drawn
    while (mostrato_.punti.size() < i + kPuntiPerQuadro) mostrato_.punti.push_back(passi.prossimo());
    disegno::disegna(disegno::Figura{} << pixelinviluppo(mostrato_, confrontato(), i, mostrato_.punti.size()));
    showframe(kQuadri);
  }
  showframe(kQuadri);
  setsavefiles(file_.data(), static_cast<int>(file_.size()));
  stato_ = Stato::disegnato;
  ridisegna();  // C or A pressed while it was drawn
}
