#include "potenzelinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"

namespace {

void stampapotenze(const Potenze& p) {
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", double(p.Pdg));
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", double(p.Prg));
  print("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", double(p.Pdg) - p.Prg);
  print("\n");
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", double(p.Pdc));
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", double(p.Prc));
  print("\n");
  print("  POTENZA FORNITA AL CARICO:%f (W)\n", double(p.Pdc) - p.Prc);
  print("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n",
        ((double(p.Pdg) - p.Prg) - ((double(p.Pdc) - p.Prc) - 1e-10)) - 1e-10);
  print("\n");
  print("  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n");
  print("  E L'USCITA DELLA LINEA:%f (dB)\n", double(p.perditelineadB));
  print("\n");
}

void stampaestremi(const Potenze& p) {
  const Estremi& g = p.ingresso;
  print("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", double(g.Vmax), double(g.Vmin));
  print("                 Imax = %f (A); Imin =%f  (A);\n", double(g.Imax), double(g.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", ros(g));
  print("\n");
  const Estremi& c = p.uscita;
  print("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", double(c.Vmax), double(c.Vmin));
  print("                 Imax = %f (A) ;Imin = %f (A);\n", double(c.Imax), double(c.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", ros(c));
}

}  // namespace

std::uint8_t potenzelinea(DatiLinea& d) {
  Risultati& r = d.risultati;
  const Potenze& p = r.potenze = potenze(r.onde);
  stampapotenze(p);
  stampaestremi(p);
  print("  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n");
  print("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", double(p.attenuazlineadB));
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE, e PER USCIRE");
  return pagina::pausa();
}
