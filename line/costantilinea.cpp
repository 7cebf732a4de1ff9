// The primary constants page: R, C, G, L per kilometre, the frequency and the
// line's length; the phase velocity, attenuation and phase constants, the
// wavelength and the characteristic impedance.
//
// The constants keep the units typed (ohm/km, nF/km, uS/km, mH/km); the
// formulas turn them into SI units per metre with the factors 0.001, 1e-12,
// 1e-9 and 1e-6. The angular frequency is taken as 6.28 F and its square as
// 39.478 F^2.
#include <cmath>

#include "datilinea.h"
#include "pagina.h"
#include "report.h"
#include "console.h"


namespace {

void leggicostanti() {
  DatiLinea& d = datilinea;
  print("\n");
  print("  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n");
  print("  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggimaggiorato(d.resistenzak);
  print("\n");
  print("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):");
  pagina::leggipositivo(d.capacitak);
  print("\n");
  print("  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 µS/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  pagina::leggimaggiorato(d.conduttanzak);
  print("\n");
  print("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):");
  pagina::leggipositivo(d.induttanzak);
  print("\n");
}

// Phase velocity 1/sqrt(L'C'), m/s.
void velocitafase() {
  const double L = datilinea.induttanzak, C = datilinea.capacitak;
  datilinea.Vf = reale(1 / std::sqrt(L * 1e-6 * C * 1e-12));
}

// alfa = sqrt(1/2 (R'G' - w^2 L'C') + 1/2 sqrt((G'^2 + w^2 C'^2)(R'^2 + w^2 L'^2))), 1/m.
// The radicand is never negative, since |Z'||Y'| >= |Re(Z'Y')|; on a line
// without loss its two terms cancel, and rounding may leave a tiny negative
// number whose root would make the whole report NaN: it is the zero it
// stands for.
void attenuazione() {
  const DatiLinea& d = datilinea;
  const double R = d.resistenzak, C = d.capacitak, G = d.conduttanzak,
               L = d.induttanzak, F = d.F;
  const double radicando =
      0.5 * (R * 0.001 * G * 1e-9 - F * 39.478 * F * L * 1e-6 * C * 1e-12) +
      0.5 * std::sqrt((F * 39.478 * F * C * C * 1e-24 + G * G * 1e-18) *
                      (F * 39.478 * F * L * L * 1e-12 + R * R * 1e-6));
  datilinea.alfa = reale(std::sqrt(radicando < 0 ? 0.0 : radicando));
}

// The lossless line's w sqrt(L'C'), rad/m, whatever R and G are.
void fase() {
  const double L = datilinea.induttanzak, C = datilinea.capacitak, F = datilinea.F;
  datilinea.beta = reale(std::sqrt(L * 1e-6 * C * 1e-12) * (F * 6.28));
}

// The lossless line's sqrt(L'/C'), ohm; the characteristic reactance Xo stays 0.
void impedenzacaratteristica() {
  const double L = datilinea.induttanzak, C = datilinea.capacitak;
  datilinea.Ro = reale(std::sqrt(L * 1000000 / C));
}

void costantisecondarie() {
  DatiLinea& d = datilinea;
  velocitafase();
  print("\n");
  print("  LA VELOCITA' DI FASE VALE V = 1/√(LC) %f (km/s)\n", d.Vf * 0.001);
  print("\n");
  print("  FREQUENZA, F (Hz):");
  pagina::leggi(d.F);
  print("\n");
  attenuazione();
  print("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", double(d.alfa));
  print("\n");
  fase();
  print("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", double(d.beta));
  print("\n");
  d.lambda = reale(6.28 / d.beta);
  print("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", double(d.lambda));
  print("\n");
  impedenzacaratteristica();
}

}  // namespace

void costantilinea() {
  clrscr();
  leggicostanti();
  costantisecondarie();
  print("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):");
  pagina::leggi(datilinea.num_onde);
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
