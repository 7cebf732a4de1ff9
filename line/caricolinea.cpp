#include "caricolinea.h"

#include "console.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

using pagina::Turno;

// The prompts: the unit each value is asked in, and what it may be.
const NumberPrompt& kRc = pagina::domande::Rc;
const NumberPrompt& kXc = pagina::domande::Xc;
const NumberPrompt& kVc = pagina::domande::Vc;
const NumberPrompt& kIc = pagina::domande::Ic;

bool resistenzacarico(DatiLinea& d, Turno t) {
  print("  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):");
  if (!pagina::leggi(d.digitati.Rc, d.usati.Rc, kRc, t)) return false;
  d.digitati.aperto = d.usati.aperto = circuitoaperto(d.digitati.Rc);
  print("\n");
  return true;
}

// An open end has no reactance to ask: the way passes over it, either way.
bool reattanzacarico(DatiLinea& d, Turno t) {
  if (d.usati.aperto) {
    d.usati.Xc = 0;
    return t.avanti;
  }
  print("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):");
  if (!pagina::leggi(d.digitati.Xc, d.usati.Xc, kXc, t)) return false;
  print("\n");
  return true;
}

bool tensioneocorrente(DatiLinea& d, Turno turno) {
  Ingressi& t = d.digitati;
  Ingressi& u = d.usati;
  t.corto = u.corto = cortocircuito(t.Rc, t.Xc);
  if (t.corto) {
    // A short has no voltage to give: the load is given by its current.
    print("  CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A):");
    if (!pagina::leggi(t.Ic, u.Ic, kIc, turno)) return false;
    t.Vc = 0;
    u.Vc = tensionecarico(true, t.Vc);
  } else {
    print("  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):");
    if (!pagina::leggi(t.Vc, u.Vc, kVc, turno)) return false;
  }
  print("\n");
  return true;
}

constexpr pagina::Passo kPassi[] = {resistenzacarico, reattanzacarico, tensioneocorrente};

// The load's prompts; from the first, the way back leads to the length,
// the previous page's last prompt, and from there here again.
void leggicarico(DatiLinea& d) {
  for (;;) {
    print("\n");
    const Costanti& k = d.risultati.costanti;
    if (d.modello == Modello::esatto) {
      print("  L'IMPEDENZA CARATTERISTICA COMPLESSA Zo VALE %f %+f j (OHM)\n", pagina::f(k.Zo.real()),
            pagina::f(k.Zo.imag()));
    } else {
      print("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", pagina::f(k.Ro));
    }
    print("\n");
    if (pagina::percorri(kPassi, 3, 0, d.percorso.carico, d, true)) break;
    ripresacostanti(d);
  }
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

}  // namespace

void caricolinea(DatiLinea& d) {
  leggicarico(d);
  d.proposti = false;  // the window's values offered once, in this pass
  const Carico& c = d.risultati.carico = carico(d.usati);
  print("\n");
  print("\n");
  if (d.usati.aperto) print("  IL CARICO E' UN CIRCUITO APERTO: Zc INFINITA, NESSUNA CORRENTE (Ic = 0)\n");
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
