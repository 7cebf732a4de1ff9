#include "costantilinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void leggicostanti() {
  Ingressi& t = datilinea.digitati;
  Ingressi& u = datilinea.usati;
  print("\n");
  print("  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n");
  print("  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggimaggiorato(t.resistenzak, u.resistenzak);
  print("\n");
  print("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):");
  pagina::leggipositivo(t.capacitak, u.capacitak);
  print("\n");
  print("  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 µS/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggimaggiorato(t.conduttanzak, u.conduttanzak);
  print("\n");
  print("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):");
  pagina::leggipositivo(t.induttanzak, u.induttanzak);
  print("\n");
}

void costantisecondarie() {
  DatiLinea& d = datilinea;
  print("\n");
  print("  LA VELOCITA' DI FASE VALE V = 1/√(LC) %f (km/s)\n", velocitafase(d.usati) * 0.001);
  print("\n");
  print("  FREQUENZA, F (Hz):");
  pagina::leggi(d.digitati.F, d.usati.F);
  print("\n");
  const Costanti& k = d.risultati.costanti = costanti(d.usati);
  print("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", double(k.alfa));
  print("\n");
  print("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", double(k.beta));
  print("\n");
  print("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", double(k.lambda));
  print("\n");
}

}  // namespace

void costantilinea() {
  clrscr();
  leggicostanti();
  costantisecondarie();
  print("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):");
  pagina::leggi(datilinea.digitati.num_onde, datilinea.usati.num_onde);
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
