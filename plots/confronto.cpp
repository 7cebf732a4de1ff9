#include "confronto.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "formato.h"
#include "grandezze.h"

namespace confronto {

// An open end's Xc was not read: 0.
std::string didascalia(const DatiLinea& d) {
  char b[128];
  std::snprintf(b, sizeof b, "precedente: F %s, %.3g lambda = %s, Rc %.3g, Xc %.3g, ROS %.3g",
                formato::frequenza(d.usati.F).c_str(), d.usati.num_onde,
                formato::lunghezza(lunghezza(d.usati, d.risultati.costanti)).c_str(), double(d.digitati.Rc),
                d.usati.aperto ? 0.0 : double(d.digitati.Xc), ros(d.risultati.potenze.uscita));
  return b;
}

std::vector<std::string> didascalie(const DatiLinea& attuale, const DatiLinea& precedente) {
  std::vector<std::string> r{"confronto: grigio = simulazione precedente", didascalia(precedente)};
  const Ingressi& a = attuale.usati;
  const Ingressi& p = precedente.usati;
  const std::pair<bool, const char*> diversi[] = {
      {a.resistenzak != p.resistenzak, "R"}, {a.capacitak != p.capacitak, "C"},
      {a.conduttanzak != p.conduttanzak, "G"}, {a.induttanzak != p.induttanzak, "L"},
      {attuale.modello != precedente.modello, "modello"}, {a.F != p.F, "F"},
      {a.num_onde != p.num_onde, "lunghezza"}};
  std::string elenco;
  for (const auto& [diverso, nome] : diversi) {
    if (diverso) elenco += (elenco.empty() ? "" : ", ") + std::string(nome);
  }
  if (!elenco.empty()) r.push_back("diversi: " + elenco + " (curve da generatore a carico)");
  return r;
}

double scalacomune(double attuale, double precedente) {
  if (!std::isfinite(attuale) || !std::isfinite(precedente)) return attuale;
  return std::fmax(attuale, precedente);
}

const char* ostacolo(double attuale, bool attualefuori, double precedente, bool precedentefuori) {
  if (precedentefuori) return kPrecedenteFuoriScala;
  if (attualefuori) return kAttualeFuoriScala;
  const bool vicine = attuale <= precedente * kRapportoMassimo && precedente <= attuale * kRapportoMassimo;
  return vicine ? nullptr : kScaleLontane;  // a NaN is near nothing
}

}  // namespace confronto
