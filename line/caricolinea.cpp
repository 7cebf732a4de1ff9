// The load page: the load impedance Rc + jXc and the RMS voltage Vc across
// it, then the load current Ic = Vc / (Rc + jXc) as its components in phase
// and in quadrature with Vc (the phase reference of the whole report), its
// modulus and its phase.
#include <cmath>

#include "line/datilinea.h"
#include "line/pagina.h"
#include "line/report.h"
#include "platform/console.h"


namespace {

void leggicarico() {
  DatiLinea& d = datilinea;
  print("\n");
  print("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", double(d.Ro));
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
  d.Ic = reale(std::sqrt(double(d.Icr) * d.Icr + double(d.Ici) * d.Ici));
  print("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", double(d.Ic));
  print("\n");
  d.argIc = pagina::fase(d.Icr, d.Ici);
  print("  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n");
  print("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f °\n", double(d.argIc));
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
