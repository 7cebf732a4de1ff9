#include "frequenza.h"

#include <cmath>
#include <optional>

#include "figura.h"
#include "grandezze.h"

namespace frequenza {

namespace {

// |Zi| well inside the range and a real part that is not only rounding: a
// source of that impedance's conjugate can be matched to it.
bool adattabile(Complesso Zi, Complesso Zo) {
  const double m = std::abs(Zi);
  return std::isfinite(m) && m > 1e-6 * std::abs(Zo) && Zi.real() > 1e-9 * m;
}

}  // namespace

Sorgente sorgente(const DatiLinea& d) {
  const Complesso Zi = d.risultati.onde.Zi, Zo = d.risultati.costanti.Zo;
  if (adattabile(Zi, Zo)) return {std::conj(Zi), true};
  return {Zo, false};
}

// The length typed in wavelengths is the pass's: at another frequency the
// same metres hold l / lambda(f) of them, lambda(f) as the model gives it
// (the exact model's beta is no straight line in f).
Campione campione(const DatiLinea& d, double f, Complesso Zs) {
  Ingressi t = d.digitati;
  t.F = f;
  Ingressi u = letti(t);
  if (f != d.usati.F) u.num_onde = d.usati.num_onde * (d.risultati.costanti.lambda / costanti(u, d.modello).lambda);
  const Risultati r = risultati(u, d.modello);
  Campione c{};
  c.F = f;
  c.num_onde = u.num_onde;
  c.Zi = r.onde.Zi;
  c.modulo = modulo(c.Zi.real(), c.Zi.imag());
  c.fase = argomento(c.Zi.real(), c.Zi.imag());
  // An open input (no current: Zi beyond the range) sends everything back.
  const bool aperto = !std::isfinite(c.modulo);
  if (aperto) c.fase = std::nan("");
  // The power wave against the source: (Zi - Zs*) / (Zi + Zs).
  c.gamma = aperto ? 1.0 : std::abs((c.Zi - std::conj(Zs)) / (c.Zi + Zs));
  c.ritorno = -20 * std::log10(c.gamma);
  c.attenuazione = r.potenze.attenuazlineadB;
  // As the chart normalises: to the complex Zo in the exact model, to the
  // real Ro in the simplified one.
  const Costanti& k = d.risultati.costanti;
  const Complesso z = d.modello == Modello::esatto ? c.Zi / k.Zo : c.Zi / k.Ro;
  c.carta = aperto ? Complesso(1) : (z - 1.0) / (z + 1.0);
  c.fuorimodello = limitimodello(u).has_value();
  return c;
}

Risposta risposta(const DatiLinea& d, bool logaritmica) {
  Risposta r;
  r.dati = &d;
  r.logaritmica = logaritmica;
  r.sorgente = sorgente(d);
  const double F = d.usati.F;
  const std::size_t n = logaritmica ? kPuntiLogaritmici : kPuntiLineari;
  r.punti.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    // k / 500 is exact at the pass's F: 1, or 10^0.
    const double passi = double(k) / 500;
    const double f = logaritmica ? F * std::pow(10.0, passi - 2) : F * (double(k + 1) / 500);
    r.punti.push_back(campione(d, f, r.sorgente.Zs));
  }
  r.indiceF = logaritmica ? kIndiceLogaritmico : kIndiceLineare;
  r.fmin = logaritmica ? F / 100 : 0;
  r.fmax = logaritmica ? F * 100 : 4 * F;
  return r;
}

std::string csv(const Risposta& r) {
  const bool esatto = r.dati->modello == Modello::esatto;
  std::string t =
      "frequenza_Hz,Ri_ohm,Xi_ohm,modulo_Zi_ohm,fase_Zi_gradi,modulo_gamma_ingresso,perdita_di_ritorno_dB,"
      "attenuazione_dB";
  t += esatto ? ",modello\n" : "\n";
  t.reserve(r.punti.size() * 160);
  for (const Campione& c : r.punti) {
    for (double v : {c.F, c.Zi.real(), c.Zi.imag(), c.modulo, c.fase, c.gamma, c.ritorno}) t += testonumero(v) + ',';
    t += testonumero(c.attenuazione);
    t += esatto ? ",esatto\n" : "\n";
  }
  return t;
}

}  // namespace frequenza
