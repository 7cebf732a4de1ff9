#include "caricolinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

// Beyond a ratio of 0.2 the student is told how far the line is from the
// model's, with the exact Zo and beta, and from which frequency on the model
// holds.
void avvisolimiti() {
  const std::optional<LimitiModello> m = limitimodello(datilinea.usati);
  if (!m) return;
  print("  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n");
  print("  (R/ωL = %.3g, G/ωC = %.3g): Zo ESATTA = %f %+f j (OHM), BETA ESATTA = %e (rad/m)\n", m->rl,
        m->gc, m->Zo.real(), m->Zo.imag(), m->beta);
  print("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", m->Fmin);
}

void leggicarico() {
  Ingressi& t = datilinea.digitati;
  Ingressi& u = datilinea.usati;
  print("\n");
  print("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", double(datilinea.risultati.costanti.Ro));
  avvisolimiti();
  print("\n");
  print("  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):");
  pagina::leggimaggiorato(t.Rc, u.Rc);
  print("\n");
  print("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):");
  pagina::leggimaggiorato(t.Xc, u.Xc);
  print("\n");
  print("  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):");
  pagina::leggimaggiorato(t.Vc, u.Vc);
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

}  // namespace

void caricolinea() {
  leggicarico();
  const Carico& c = datilinea.risultati.carico = carico(datilinea.usati);
  print("\n");
  print("\n");
  print("  COMPONENTE Icr DELLA CORRENTE DI CARICO\n");
  print("  IN FASE CON LA TENSIONE Vc:%f (A)\n", double(c.Icr));
  print("  COMPONENTE Ici DELLA CORRENTE DI CARICO Ic\n");
  print("  IN QUADRATURA CON LA TENSIONE Vc :%f (A)\n", double(c.Ici));
  print("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", double(c.Ic));
  print("\n");
  print("  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n");
  print("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f °\n", double(c.argIc));
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
