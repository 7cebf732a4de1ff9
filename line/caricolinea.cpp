#include "caricolinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void leggicarico(DatiLinea& d) {
  Ingressi& t = d.digitati;
  Ingressi& u = d.usati;
  print("\n");
  print("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", pagina::f(d.risultati.costanti.Ro));
  print("\n");
  print("  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):");
  pagina::leggi(t.Rc, u.Rc, pagina::nonnegativo);
  print("\n");
  print("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):");
  pagina::leggi(t.Xc, u.Xc, pagina::finito);
  print("\n");
  t.corto = u.corto = cortocircuito(t.Rc, t.Xc);
  if (t.corto) {
    // A short has no voltage to give: the load is given by its current.
    print("  CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A):");
    pagina::leggi(t.Ic, u.Ic, pagina::positivo);
    t.Vc = 0;
    u.Vc = tensionecarico(true, t.Vc);
  } else {
    print("  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):");
    pagina::leggi(t.Vc, u.Vc, pagina::positivo);
  }
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

}  // namespace

void caricolinea(DatiLinea& d) {
  leggicarico(d);
  const Carico& c = d.risultati.carico = carico(d.usati);
  print("\n");
  print("\n");
  print("  COMPONENTE Icr DELLA CORRENTE DI CARICO\n");
  print("  IN FASE CON LA TENSIONE Vc:%f (A)\n", pagina::f(c.Icr));
  print("  COMPONENTE Ici DELLA CORRENTE DI CARICO Ic\n");
  print("  IN QUADRATURA CON LA TENSIONE Vc :%f (A)\n", pagina::f(c.Ici));
  print("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", pagina::f(c.Ic));
  print("\n");
  print("  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n");
  print("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f °\n", pagina::f(c.argIc));
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}
