#include "potenzelinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

// A power's line, `testo` then its value, and under it its absolute level;
// no power (printed as 0) has none.
void potenza(const char* testo, double P) {
  const pagina::Misura m = pagina::misura(P, "W");
  print("  %s:%f (%s)\n", testo, m.valore, m.unita.c_str());
  if (m.valore == 0) print("     LIVELLO ASSOLUTO: NESSUNA POTENZA\n");
  else print("     LIVELLO ASSOLUTO: %f dBm\n", pagina::f(pagina::dBm(P)));
}

void stampapotenze(const Potenze& p, Modello m) {
  potenza("POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA", p.Pdg);
  potenza("POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA", p.Prg);
  potenza("POTENZA IMMESSA NELLA LINEA", p.Pin);
  print("\n");
  potenza("POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA", p.Pdc);
  potenza("POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA", p.Prc);
  // Re(V I*) of the sum also holds the two waves' cross term, which a
  // complex Zo does not cancel.
  if (m == Modello::esatto) print("  (CON Zo COMPLESSA LA POTENZA NETTA NON E' DIRETTA MENO RIFLESSA)\n");
  print("\n");
  potenza("POTENZA FORNITA AL CARICO", p.Pout);
  potenza("POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA", p.Pdiss);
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

// The maxima and minima of one end, each in its unit.
struct Quattro {
  pagina::Misura Vmax, Vmin, Imax, Imin;
};
Quattro quattro(const Estremi& e) {
  return {pagina::misura(e.Vmax, "V"), pagina::misura(e.Vmin, "V"), pagina::misura(e.Imax, "A"),
          pagina::misura(e.Imin, "A")};
}

void stampaestremi(const Potenze& p, Modello m) {
  const Quattro g = quattro(p.ingresso);
  print("  INGRESSO LINEA:Vmax = %f (%s) ;Vmin = %f (%s);\n", g.Vmax.valore, g.Vmax.unita.c_str(), g.Vmin.valore,
        g.Vmin.unita.c_str());
  print("                 Imax = %f (%s); Imin =%f  (%s);\n", g.Imax.valore, g.Imax.unita.c_str(), g.Imin.valore,
        g.Imin.unita.c_str());
  stamparos(p.ingresso, m);
  print("\n");
  const Quattro c = quattro(p.uscita);
  print("  USCITA LINEA  :Vmax = %f (%s) ;Vmin = %f (%s);\n", c.Vmax.valore, c.Vmax.unita.c_str(), c.Vmin.valore,
        c.Vmin.unita.c_str());
  print("                 Imax = %f (%s) ;Imin = %f (%s);\n", c.Imax.valore, c.Imax.unita.c_str(), c.Imin.valore,
        c.Imin.unita.c_str());
  stamparos(p.uscita, m);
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
