#include "potenzelinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void stampapotenze(const Potenze& p) {
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pagina::f(p.Pdg));
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pagina::f(p.Prg));
  print("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", pagina::f(p.Pin));
  print("\n");
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pagina::f(p.Pdc));
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pagina::f(p.Prc));
  print("\n");
  print("  POTENZA FORNITA AL CARICO:%f (W)\n", pagina::f(p.Pout));
  print("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n",
        pagina::f(p.Pdiss));
  print("\n");
  print("  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n");
  print("  E L'USCITA DELLA LINEA:%f (dB)\n", pagina::f(p.perditelineadB));
  print("\n");
}

void stampaestremi(const Potenze& p) {
  const Estremi& g = p.ingresso;
  print("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", pagina::f(g.Vmax), pagina::f(g.Vmin));
  print("                 Imax = %f (A); Imin =%f  (A);\n", pagina::f(g.Imax), pagina::f(g.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", pagina::f(ros(g)));
  print("\n");
  const Estremi& c = p.uscita;
  print("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", pagina::f(c.Vmax), pagina::f(c.Vmin));
  print("                 Imax = %f (A) ;Imin = %f (A);\n", pagina::f(c.Imax), pagina::f(c.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", pagina::f(ros(c)));
}

}  // namespace

std::uint8_t potenzelinea(DatiLinea& d) {
  Risultati& r = d.risultati;
  const Potenze& p = r.potenze = potenze(d.usati, r.costanti, r.carico, r.onde);
  stampapotenze(p);
  stampaestremi(p);
  print("  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n");
  print("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", pagina::f(p.attenuazlineadB));
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE, e PER USCIRE");
  return pagina::pausa();
}
