// The load page: the load impedance Rc + jXc and the RMS voltage Vc across
// it, then the load current Ic = Vc / (Rc + jXc) as its components in phase
// and in quadrature with Vc (the phase reference of the whole report), its
// modulus and its phase.
#include <algorithm>
#include <cmath>
#include <complex>

#include "datilinea.h"
#include "pagina.h"
#include "report.h"
#include "console.h"


namespace {

// The report's model takes Zo = sqrt(L/C), real, and beta = w sqrt(LC), as
// for a lossless line: right while R is small beside wL and G beside wC.
// Beyond a ratio of 0.2 the student is told how far off that is, with the
// exact Zo = sqrt((R + jwL)/(G + jwC)) and beta = Im sqrt((R + jwL)(G + jwC)),
// and from which frequency on the model holds.
void limitimodello() {
  using Complesso = std::complex<double>;
  const DatiLinea& d = datilinea;
  const double R = d.resistenzak * 0.001, L = d.induttanzak * 1e-6;
  const double G = d.conduttanzak * 1e-9, C = d.capacitak * 1e-12;
  const double w = 6.28 * d.F;
  const double rl = R / (w * L), gc = G / (w * C);
  if (!(d.F == 0 || rl > 0.2 || gc > 0.2)) return;
  const Complesso serie(R, w * L), parallelo(G, w * C);
  const Complesso Zo = std::sqrt(serie / parallelo);
  const double beta = std::sqrt(serie * parallelo).imag();
  const double Fmin = std::max(R / (0.2 * 6.28 * L), G / (0.2 * 6.28 * C));
  print("  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n");
  print("  (R/ωL = %.3g, G/ωC = %.3g): Zo ESATTA = %f %+f j (OHM), BETA ESATTA = %e (rad/m)\n", rl,
        gc, Zo.real(), Zo.imag(), beta);
  print("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", Fmin);
}

void leggicarico() {
  DatiLinea& d = datilinea;
  print("\n");
  print("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", double(d.Ro));
  limitimodello();
  print("\n");
  print("  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):");
  pagina::leggimaggiorato(d.Rc);
  print("\n");
  print("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):");
  pagina::leggimaggiorato(d.Xc);
  print("\n");
  print("  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):");
  pagina::leggimaggiorato(d.Vc);
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

// Icr + jIci = Vc / (Rc + jXc): an inductive load (Xc > 0) makes Ici negative.
void correntecarico() {
  const double Vc = datilinea.Vc, Rc = datilinea.Rc, Xc = datilinea.Xc;
  datilinea.Icr = reale(Vc * Rc / (Rc * Rc + Xc * Xc));
  datilinea.Ici = reale(-Vc * Xc / (Rc * Rc + Xc * Xc));
}

}  // namespace

void caricolinea() {
  DatiLinea& d = datilinea;
  leggicarico();
  print("\n");
  print("\n");
  correntecarico();
  print("  COMPONENTE Icr DELLA CORRENTE DI CARICO\n");
  print("  IN FASE CON LA TENSIONE Vc:%f (A)\n", double(d.Icr));
  print("  COMPONENTE Ici DELLA CORRENTE DI CARICO Ic\n");
  print("  IN QUADRATURA CON LA TENSIONE Vc :%f (A)\n", double(d.Ici));
  d.Ic = pagina::modulo(d.Icr, d.Ici);
  print("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", double(d.Ic));
  print("\n");
  d.argIc = pagina::fase(d.Icr, d.Ici);
  print("  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n");
  print("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f °\n", double(d.argIc));
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
