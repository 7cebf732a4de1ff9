#include "ondecarico.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

// The phase reference of the page: the load's voltage, or on a short (no
// voltage) its current.
const char* riferimento(const Ingressi& u) { return u.corto ? "Ic" : "Vc"; }

// One wave at the load: its components in phase (Wr) and in quadrature (Wi)
// with the reference, its modulus W and its phase argW against the reference of `u`.
// `nome` is the wave's name as the headings give it, `unita` its unit.
void bloccoonda(const Ingressi& u, const char* nome, const char* unita, double Wr, double Wi, double W, double argW) {
  const pagina::Misura r = pagina::misura(Wr, unita), i = pagina::misura(Wi, unita), m = pagina::misura(W, unita);
  print("  COMPONENTE DELLA %s\n", nome);
  print("  IN FASE CON %s:%f (%s)\n", riferimento(u), r.valore, r.unita.c_str());
  print("  COMPONENTE DELLA %s\n", nome);
  print("  IN QUADRATURA CON %s:%f (%s)\n", riferimento(u), i.valore, i.unita.c_str());
  print("  MODULO DELLA %s:%f (%s)\n", nome, m.valore, m.unita.c_str());
  print("  SFASAMENTO DELLA %s\n", nome);
  print("  RISPETTO A %s:%f °\n", riferimento(u), pagina::f(argW));
}

void tensionicarico(const Ingressi& u, const Onde& o) {
  bloccoonda(u, "TENSIONE INCIDENTE SUL CARICO", "V", o.Vdcr, o.Vdci, o.Vdc, o.argVdc);
  print("\n");
  print("\n");
  bloccoonda(u, "TENSIONE RIFLESSA DAL CARICO", "V", o.Vrcr, o.Vrci, o.Vrc, o.argVrc);
}

// Beyond the calculation's range the student is told why, and what to change.
void tensionegeneratore(const DatiLinea& d, const Onde& o) {
  print("  MODULO DELLA TENSIONE APPLICATA DAL GENERATORE\n");
  const pagina::Misura V = pagina::misura(o.generatore.Vx, "V");
  print("  ALLA LINEA:%f (%s)\n", V.valore, V.unita.c_str());
  if (!fuoriscalaperattenuazione(o)) return;
  print("  ATTENZIONE: ATTENUAZIONE TOTALE alfa·l = %.3g Np: I VALORI ALL'INGRESSO SUPERANO LA SCALA DEL CALCOLO\n",
        pagina::e(attenuazionetotale(d.usati, d.risultati.costanti)));
  print("  (RIDURRE R O G, LA LUNGHEZZA, O AUMENTARE LA FREQUENZA)\n");
}

// What the generator sees: Zi by modulus and phase, and how much of what it
// sends comes back, the return loss -20 log10 |Gamma at the input|, where
// the reflection has travelled the line twice: -20 log10 |Gamma| + 2 x the
// line's attenuation in dB.
void ingresso(const Ingressi& u, const Costanti& k, const Onde& o) {
  print("  MODULO DI Zi %f (OHM), FASE DI Zi %f °\n", pagina::f(modulo(o.Zi.real(), o.Zi.imag())),
        pagina::f(argomento(o.Zi.real(), o.Zi.imag())));
  if (o.R < 5e-7) {  // |Gamma| printed as 0: nothing comes back
    print("  PERDITA DI RITORNO ALL'INGRESSO (Zi RISPETTO A Zo): NESSUNA RIFLESSIONE\n");
  } else {
    print("  PERDITA DI RITORNO ALL'INGRESSO (Zi RISPETTO A Zo):%f (dB)\n", pagina::f(perditadiritorno(u, k, o)));
  }
}

void correnti(const Ingressi& u, const Onde& o) {
  bloccoonda(u, "CORRENTE INCIDENTE SUL CARICO", "A", o.Idcr, o.Idci, o.Idc, o.argIdc);
  print("\n");
  print("\n");
  bloccoonda(u, "CORRENTE RIFLESSA DAL CARICO", "A", o.Ircr, o.Irci, o.Irc, o.argIrc);
  print("\n");
  print("\n");
  const pagina::Misura I = pagina::misura(o.generatore.Ix, "A");
  print("  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:%f (%s)\n", I.valore, I.unita.c_str());
  print("  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:%f %+f j (OHM)\n", pagina::f(o.Zi.real()), pagina::f(o.Zi.imag()));
}

}  // namespace

void ondecarico(DatiLinea& d) {
  Risultati& r = d.risultati;
  const Onde& o = r.onde = onde(d.usati, r.costanti, r.carico);
  print("\n");
  // With a complex Zo the modulus may exceed 1: no bounds are given then.
  if (d.modello == Modello::esatto) print("  MODULO DEL COEFFICIENTE DI RIFLESSIONE:%f\n", pagina::f(o.R));
  else print("  MODULO DEL COEFFICIENTE DI RIFLESSIONE (0 <= R <= 1):%f\n", pagina::f(o.R));
  print("  FASE DEL COEFFICIENTE DI RIFLESSIONE %f:°\n", pagina::f(o.argR));
  print("\n");
  print("  N.B.:PER LE ROTAZIONI DI FASE DI TENSIONI E CORRENTI\n");
  print("  SI ASSUME COME VETTORE DI RIFERIMENTO %s\n",
        d.usati.corto ? "LA CORRENTE Ic" : "LA TENSIONE Vc");
  print("\n");
  tensionicarico(d.usati, o);
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
  print("\n");
  print("\n");
  tensionegeneratore(d, o);
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
  correnti(d.usati, o);
  ingresso(d.usati, r.costanti, o);
  print("\n");
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
}
