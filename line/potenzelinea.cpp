#include "potenzelinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void stampapotenze(const Potenze& p, Modello m) {
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pagina::f(p.Pdg));
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pagina::f(p.Prg));
  print("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", pagina::f(p.Pin));
  print("\n");
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pagina::f(p.Pdc));
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pagina::f(p.Prc));
  // Re(V I*) of the sum also holds the two waves' cross term, which a
  // complex Zo does not cancel.
  if (m == Modello::esatto) print("  (CON Zo COMPLESSA LA POTENZA NETTA NON E' DIRETTA MENO RIFLESSA)\n");
  print("\n");
  print("  POTENZA FORNITA AL CARICO:%f (W)\n", pagina::f(p.Pout));
  print("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n",
        pagina::f(p.Pdiss));
  print("\n");
  print("  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n");
  print("  E L'USCITA DELLA LINEA:%f (dB)\n", pagina::f(p.perditelineadB));
  print("\n");
}

// The standing-wave ratio of one end. In the exact model a reflected wave
// not smaller than the incident one (|Gamma| >= 1, which a complex Zo
// allows) leaves Vmin = |V+| - |V-| not above 0, and the ratio undefined.
void stamparos(const Estremi& e, Modello m) {
  if (m == Modello::esatto && !rosdefinito(e)) {
    print("                 ROS = Vmax/Vmin =Imax/Imin :non definito\n");
    print("                 (|V-| >= |V+|: Vmin = |V+| - |V-| NON E' POSITIVO)\n");
    return;
  }
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", pagina::f(ros(e)));
}

void stampaestremi(const Potenze& p, Modello m) {
  const Estremi& g = p.ingresso;
  print("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", pagina::f(g.Vmax), pagina::f(g.Vmin));
  print("                 Imax = %f (A); Imin =%f  (A);\n", pagina::f(g.Imax), pagina::f(g.Imin));
  stamparos(g, m);
  print("\n");
  const Estremi& c = p.uscita;
  print("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", pagina::f(c.Vmax), pagina::f(c.Vmin));
  print("                 Imax = %f (A) ;Imin = %f (A);\n", pagina::f(c.Imax), pagina::f(c.Imin));
  stamparos(c, m);
}

}  // namespace

std::uint8_t potenzelinea(DatiLinea& d) {
  Risultati& r = d.risultati;
  const Potenze& p = r.potenze = potenze(d.usati, r.costanti, r.carico, r.onde);
  stampapotenze(p, d.modello);
  stampaestremi(p, d.modello);
  print("  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n");
  print("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", pagina::f(p.attenuazlineadB));
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE, e PER USCIRE");
  return pagina::pausa();
}
