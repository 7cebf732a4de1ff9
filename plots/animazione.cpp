#include "animazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "colours.h"
#include "console.h"
#include "cornici.h"
#include "geometria.h"
#include "graphics.h"
#include "grandezze.h"

namespace animazione {
namespace {

constexpr int kRosso = gfx::kLightRed;     // direct waves
constexpr int kVerde = gfx::kLightGreen;   // reflected waves
constexpr int kBianco = gfx::kWhite;       // their sum, the total wave
constexpr int kFondo = gfx::kBlack;        // the background: erases
constexpr int kFotogrammi = 25;            // frames shown a second
constexpr double kPi = std::numbers::pi;
const std::vector<etichette::Scritta> kNessunValore;  // the axes' values hidden

// A phase of the report, degrees, back to radians.
double radianti(double gradi) { return gradi * kPi / 180; }

Animazione::Traccia traccia(const DatiLinea& d) {
  const Costanti& k = d.risultati.costanti;
  const Onde& o = d.risultati.onde;
  const double l = lunghezza(d.usati, k);
  return {l,
          2 * kPi / k.lambda,
          l / kPunti,
          gfx::kWidth * 0.8,
          gfx::kHeight * 0.7 / 4,
          pixel(geometria::zerotensione()),
          pixel(geometria::zerocorrente()),
          radianti(o.argVdc),
          radianti(o.argIdc),
          radianti(o.argVrc),
          radianti(o.argIrc),
          o.Vdg,
          o.Idg,
          o.Vrg,
          o.Irg,
          k.alfa};
}

// The column of a point; a line of 0 wavelengths makes it 0/0, which
// pixel() puts outside the viewport.
std::int16_t colonna(const Animazione::Traccia& t, double xavanti) {
  return pixel(t.larghezza * xavanti / t.l);
}

// The row of a wave's value around its zero row, scaled by the direct wave.
std::int16_t riga(const Animazione::Traccia& t, std::int16_t zero, double valore, double scala) {
  return static_cast<std::int16_t>(zero - pixel(valore * t.A / scala));
}

// At distance d = l - x from the load the direct wave leads its value at the
// load by beta d (it passes there earlier), so it travels toward the load as
// the shift grows; the reflected wave lags by beta d and travels back. With
// the phases taken at the load, their sum at every point swings within the
// envelope's |V(d)|.
Animazione::Onda ondadiretta(const Animazione::Traccia& t, double x) {
  const double decad = std::exp(-t.alfa * x);
  return {t.Vdg * decad, t.Idg * decad, (t.l - x) * t.k};
}

Animazione::Onda ondariflessa(const Animazione::Traccia& t, double x) {
  const double crescita = std::exp(t.alfa * x);
  return {t.Vrg * crescita, t.Irg * crescita, (x - t.l) * t.k};
}

// The wave's voltage and current at `shift`; fV and fI are their phases at
// the load.
Istante istante(const Animazione::Onda& o, float shift, double fV, double fI) {
  const double fase = o.fase + shift;
  return {o.tensione * std::sin(fase + fV), o.corrente * std::sin(fase + fI)};
}

// The points of a trace, from the generator, one step apart.
std::vector<Animazione::Passo> calcolapassi(const Animazione::Traccia& t) {
  std::vector<Animazione::Passo> passi(kPunti);
  double xavanti = 0;
  for (Animazione::Passo& p : passi) {
    p.xavanti = xavanti;
    xavanti += t.s;
    p.x = colonna(t, p.xavanti);
    p.diretta = ondadiretta(t, p.xavanti);
    p.riflessa = ondariflessa(t, p.xavanti);
  }
  return passi;
}

// Each point's pair of pixels, voltage then current, on the scale `s`: the
// column of passi[n] and the rows of valori[n].
void righe(const Animazione::Traccia& t, const Animazione::Scala& s,
           const std::vector<Animazione::Passo>& passi, const std::vector<Istante>& valori,
           std::vector<gfx::Point>& punti) {
  punti.resize(2 * valori.size());
  for (std::size_t n = 0; n < valori.size(); ++n) {
    punti[2 * n] = {passi[n].x, riga(t, t.zeroV, valori[n].tensione, s.V)};
    punti[2 * n + 1] = {passi[n].x, riga(t, t.zeroI, valori[n].corrente, s.I)};
  }
}

// The peak of the total where the two waves' amplitudes are a and b and
// their phases differ by `fase`: |a + b e^(-j fase)|.
double piccototale(double a, double b, double fase) {
  return std::sqrt(a * a + b * b + 2 * a * b * std::cos(fase));
}

// The largest of `v`, keeping a value that is no finite number: a line out
// of the calculation's range draws nothing rather than something wrong.
void massimo(double& m, double v) {
  if (!std::isfinite(m)) return;
  if (!std::isfinite(v) || v > m) m = v;
}

// With the total shown: the largest peak of the direct, the reflected and
// the total wave along the line, for the voltage and for the current.
Animazione::Scala scalatotale(const Animazione::Traccia& t, const std::vector<Animazione::Passo>& passi) {
  double V = 0, I = 0;
  for (const Animazione::Passo& p : passi) {
    const Animazione::Onda& d = p.diretta;
    const Animazione::Onda& r = p.riflessa;
    massimo(V, std::fmax(d.tensione, r.tensione));
    massimo(V, piccototale(d.tensione, r.tensione, (d.fase + t.fVd) - (r.fase + t.fVr)));
    massimo(I, std::fmax(d.corrente, r.corrente));
    massimo(I, piccototale(d.corrente, r.corrente, (d.fase + t.fId) - (r.fase + t.fIr)));
  }
  return {V, I};
}

}  // namespace

void impostazione() {
  initgraph(9, 1, " ");
  setbkcolor(gfx::kBlack);
  setcolor(gfx::kLightCyan);
  setbkcolor(gfx::kLightCyan);
  geometria::finestra();
}

Animazione::Animazione(const DatiLinea& d)
    : traccia_(traccia(d)),
      passi_(calcolapassi(traccia_)),
      scaladiretta_{traccia_.Vdg, traccia_.Idg},
      scalatotale_(scalatotale(traccia_, passi_)),
      scala_(scaladiretta_),
      valoridiretta_(etichette::animazione(scaladiretta_.V, scaladiretta_.I, d.usati.num_onde)),
      valoritotale_(etichette::animazione(scalatotale_.V, scalatotale_.I, d.usati.num_onde)) {}

void Animazione::mostratotale(bool totale) { scala_ = totale ? scalatotale_ : scaladiretta_; }

bool Animazione::fuoriscala() const {
  return !std::isfinite(scala_.V) || !std::isfinite(scala_.I);
}

Istante Animazione::diretta(double xavanti, float shift) const {
  const Traccia& t = traccia_;
  return istante(ondadiretta(t, xavanti), shift, t.fVd, t.fId);
}

Istante Animazione::riflessa(double xavanti, float shift) const {
  const Traccia& t = traccia_;
  return istante(ondariflessa(t, xavanti), shift, t.fVr, t.fIr);
}

void Animazione::dirette(float shift, int colore) {
  disegnaonda(&Passo::diretta, traccia_.fVd, traccia_.fId, shift, colore, direttidisegnati_, valoridiretti_);
}

void Animazione::riflesse(float shift, int colore) {
  disegnaonda(&Passo::riflessa, traccia_.fVr, traccia_.fIr, shift, colore, riflessidisegnati_,
              valoririflessi_);
}

void Animazione::disegnaonda(Onda Passo::*onda, double fV, double fI, float shift, int colore,
                             std::vector<gfx::Point>& disegnati, std::vector<Istante>& valori) {
  valori.clear();
  for (const Passo& p : passi_) valori.push_back(istante(p.*onda, shift, fV, fI));
  righe(traccia_, scala_, passi_, valori, disegnati);
  putpixels(disegnati, colore);
}

void Animazione::totali(int colore) {
  const std::size_t quanti = std::min(valoridiretti_.size(), valoririflessi_.size());
  valoritotali_.clear();
  for (std::size_t n = 0; n < quanti; ++n) {
    const Istante d = valoridiretti_[n], r = valoririflessi_[n];
    valoritotali_.push_back({d.tensione + r.tensione, d.corrente + r.corrente});
  }
  righe(traccia_, scala_, passi_, valoritotali_, totalidisegnati_);
  putpixels(totalidisegnati_, colore);
}

std::vector<Coppia> Animazione::righetotali() const {
  std::vector<Coppia> righe;
  for (std::size_t n = 0; n + 1 < totalidisegnati_.size(); n += 2) {
    righe.push_back({totalidisegnati_[n].x, totalidisegnati_[n].y, totalidisegnati_[n + 1].y});
  }
  return righe;
}

void Animazione::cancelladirette() { putpixels(direttidisegnati_, kFondo); }

void Animazione::cancellatotali() {
  putpixels(totalidisegnati_, kFondo);
  totalidisegnati_.clear();
}

// The pairs up to the first after which a key is waiting (the only place a
// key is looked for), then erased in one call: the key does not depend on
// the pixels.
void Animazione::cancellariflesse() {
  std::size_t coppie = 0;
  while (2 * coppie < riflessidisegnati_.size()) {
    ++coppie;
    if (kbhit()) break;
  }
  putpixels(std::span(riflessidisegnati_).first(2 * coppie), kFondo);
}

bool Animazione::fotogramma(float shift, const Impostazioni& vista) {
  const bool totale = vista.totale;
  mostratotale(totale);
  setcolor(kVerde);
  gestwindow1(totale, totalescritto_);
  if (fuoriscala()) didascaliafuoriscala();
  margini_.mostra(!vista.valori ? kNessunValore : totale ? valoritotale_ : valoridiretta_);
  dirette(shift, kRosso);
  riflesse(shift, kVerde);
  if (totale) totali(kBianco);
  if (sopra_) sopra_();
  showframe(kFotogrammi);
  cancelladirette();
  cancellatotali();
  cancellariflesse();
  return kbhit() != 0;
}

void Animazione::anima(const Impostazioni& vista) { anima(vista, 0, [] { return false; }); }

float Animazione::anima(const Impostazioni& vista, float shift, const std::function<bool()>& finita) {
  while (shift < 1000000) {
    if (fotogramma(shift, vista)) break;
    shift = reale(shift + kAvanzamento);  // 2 pi / 48: a period in 48 frames
    if (finita()) break;
  }
  return shift;
}

}  // namespace animazione
