#include "costantilinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void leggicostanti(DatiLinea& d) {
  Ingressi& t = d.digitati;
  Ingressi& u = d.usati;
  print("\n");
  print("  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n");
  print("  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggi(t.resistenzak, u.resistenzak, pagina::nonnegativo);
  print("\n");
  print("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):");
  pagina::leggi(t.capacitak, u.capacitak, pagina::positivo);
  print("\n");
  print("  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 µS/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggi(t.conduttanzak, u.conduttanzak, pagina::nonnegativo);
  print("\n");
  print("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):");
  pagina::leggi(t.induttanzak, u.induttanzak, pagina::positivo);
  print("\n");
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

void costantisecondarie(DatiLinea& d) {
  print("\n");
  print("  LA VELOCITA' DI FASE VALE V = 1/√(LC) %f (km/s)\n", pagina::f(velocitafase(d.usati) * 0.001));
  print("\n");
  print("  FREQUENZA, F (Hz):");
  pagina::leggi(d.digitati.F, d.usati.F, pagina::positivo);
  print("\n");
  const Costanti& k = d.risultati.costanti = costanti(d.usati, d.modello);
  print("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", pagina::e(k.alfa));
  print("\n");
  print("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", pagina::e(k.beta));
  avvisolimiti(d.usati);
  print("\n");
  print("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", pagina::f(k.lambda));
  print("\n");
}

}  // namespace

void costantilinea(DatiLinea& d) {
  clrscr();
  leggicostanti(d);
  costantisecondarie(d);
  print("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):");
  pagina::leggi(d.digitati.num_onde, d.usati.num_onde, pagina::lunghezza);
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
