#include "costantilinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

using pagina::Turno;

// The prompts: the unit each value is asked in, and what it may be.
const NumberPrompt kR{Unit::kOhmPerKm, pagina::nonnegativo,
                      "LA RESISTENZA R DEVE ESSERE UN NUMERO FINITO, NON NEGATIVO"};
const NumberPrompt kC{Unit::kNanofaradPerKm, pagina::positivo,
                      "LA CAPACITA' C DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt kG{Unit::kMicrosiemensPerKm, pagina::nonnegativo,
                      "LA CONDUTTANZA G DEVE ESSERE UN NUMERO FINITO, NON NEGATIVO"};
const NumberPrompt kL{Unit::kMillihenryPerKm, pagina::positivo,
                      "L'INDUTTANZA L DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt kF{Unit::kHertz, pagina::positivo, "LA FREQUENZA DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt kLunghezza{Unit::kWavelengths, pagina::lunghezza, "LA LUNGHEZZA VA DA 0 (ESCLUSO) A 10 LAMBDA"};

bool resistenza(DatiLinea& d, Turno t) {
  print("  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  if (!pagina::leggi(d.digitati.resistenzak, d.usati.resistenzak, kR, t)) return false;
  print("\n");
  return true;
}

bool capacita(DatiLinea& d, Turno t) {
  print("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):");
  if (!pagina::leggi(d.digitati.capacitak, d.usati.capacitak, kC, t)) return false;
  print("\n");
  return true;
}

bool conduttanza(DatiLinea& d, Turno t) {
  print("  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 µS/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  if (!pagina::leggi(d.digitati.conduttanzak, d.usati.conduttanzak, kG, t)) return false;
  print("\n");
  return true;
}

bool induttanza(DatiLinea& d, Turno t) {
  print("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):");
  if (!pagina::leggi(d.digitati.induttanzak, d.usati.induttanzak, kL, t)) return false;
  print("\n");
  print("\n");
  print("  LA VELOCITA' DI FASE VALE V = 1/√(LC) %f (km/s)\n", pagina::f(velocitafase(d.usati) * 0.001));
  print("\n");
  return true;
}

// Beyond a ratio of 0.2 the student is told how far the line is from the
// model's, with the exact Zo and beta, and from which frequency on the model
// holds: here, where a frequency or other constants can still be chosen.
void avvisolimiti(const Ingressi& u) {
  const std::optional<LimitiModello> m = limitimodello(u);
  if (!m) return;
  print("  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n");
  print("  (R/ωL = %.3g, G/ωC = %.3g)\n", pagina::e(m->rl), pagina::e(m->gc));
  print("  Zo ESATTA = %f %+f j (OHM)\n", pagina::f(m->Zo.real()), pagina::f(m->Zo.imag()));
  print("  BETA ESATTA = %e (rad/m)\n", pagina::e(m->beta));
  print("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", pagina::e(m->Fmin));
}

bool frequenza(DatiLinea& d, Turno t) {
  print("  FREQUENZA, F (Hz):");
  if (!pagina::leggi(d.digitati.F, d.usati.F, kF, t)) return false;
  print("\n");
  const Costanti& k = d.risultati.costanti = costanti(d.usati, d.modello);
  print("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", pagina::e(k.alfa));
  print("\n");
  print("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", pagina::e(k.beta));
  avvisolimiti(d.usati);
  print("\n");
  print("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", pagina::f(k.lambda));
  print("\n");
  return true;
}

bool lunghezzalinea(DatiLinea& d, Turno t) {
  print("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):");
  return pagina::leggi(d.digitati.num_onde, d.usati.num_onde, kLunghezza, t);
}

constexpr pagina::Passo kPassi[] = {resistenza, capacita, conduttanza, induttanza, frequenza, lunghezzalinea};
constexpr int kUltimo = sizeof kPassi / sizeof kPassi[0] - 1;

// From prompt `da` to the page's end: its last prompt, then the pause.
void finepagina(DatiLinea& d, int da) {
  pagina::percorri(kPassi, kUltimo + 1, da, d.percorso.costanti, d, false);
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

}  // namespace

void costantilinea(DatiLinea& d) {
  clrscr();
  d.percorso = Percorso{};  // a new pass: nothing answered yet
  print("\n");
  print("  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n");
  finepagina(d, 0);
}

void ripresacostanti(DatiLinea& d) { finepagina(d, kUltimo); }
