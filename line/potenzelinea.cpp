// The powers and standing-wave page: the powers of the direct and reflected
// waves at the line's input and output, the power entering the line,
// reaching the load and lost on the way, the loss in decibels, the voltage
// and current maxima and minima with the standing-wave ratio ("ROS") at both
// ends, and the attenuation in decibels.
//
// The small constants 1e-10 (1e-9 for the current minima) keep the divisors
// off an exact zero for a matched or lossless line.
#include <cmath>

#include "datilinea.h"
#include "pagina.h"
#include "puntolinea.h"
#include "report.h"
#include "console.h"


namespace {

// Each wave carries the product of its voltage and current moduli.
void potenze() {
  DatiLinea& d = datilinea;
  d.Pdg = reale(double(d.Vdg) * d.Idg);
  d.Prg = reale(double(d.Vrg) * d.Irg);
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", double(d.Pdg));
  print("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", double(d.Prg));
  print("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", double(d.Pdg) - d.Prg);
  d.Pdc = reale(double(d.Vdc) * d.Idc);
  d.Prc = reale(double(d.Vrc) * d.Irc);
  print("\n");
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", double(d.Pdc));
  print("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", double(d.Prc));
  print("\n");
  print("  POTENZA FORNITA AL CARICO:%f (W)\n", double(d.Pdc) - d.Prc);
  print("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n",
        ((double(d.Pdg) - d.Prg) - ((double(d.Pdc) - d.Prc) - 1e-10)) - 1e-10);
  print("\n");
}

// Power going in and none coming out (total reflection at the load) is an
// infinite loss, not the logarithm of a negative ratio.
void perdite() {
  DatiLinea& d = datilinea;
  const double ingresso = double(d.Pdg) - d.Prg - 1e-10;
  const double uscita = double(d.Pdc) - d.Prc - 1e-10;
  if (ingresso > 0 && uscita <= 0) d.perditelineadB = std::numeric_limits<float>::infinity();
  else d.perditelineadB = reale(10 * std::log10(ingresso / uscita));
  print("  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n");
  print("  E L'USCITA DELLA LINEA:%f (dB)\n", double(d.perditelineadB));
  print("\n");
}

// Maxima where the two waves add, minima where they subtract.
void estremi(float Vd, float Vr, float Id, float Ir) {
  DatiLinea& d = datilinea;
  d.Vmax = reale(double(Vd) + Vr);
  d.Vmin = reale(double(Vd) - Vr - 1e-10);
  d.Imax = reale(double(Id) + Ir);
  d.Imin = reale(double(Id) - Ir - 1e-9);
}

void ondestazionarie() {
  const DatiLinea& d = datilinea;
  estremi(d.Vdg, d.Vrg, d.Idg, d.Irg);
  print("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", double(d.Vmax), double(d.Vmin));
  print("                 Imax = %f (A); Imin =%f  (A);\n", double(d.Imax), double(d.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", linea::ros());
  print("\n");
  estremi(d.Vdc, d.Vrc, d.Idc, d.Irc);
  print("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", double(d.Vmax), double(d.Vmin));
  print("                 Imax = %f (A) ;Imin = %f (A);\n", double(d.Imax), double(d.Imin));
  print("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", linea::ros());
}

}  // namespace

void potenzelinea() {
  DatiLinea& d = datilinea;
  d.ampx = 640;  // the graphics screen of the plots that follow
  d.ampy = 350;
  potenze();
  perdite();
  ondestazionarie();
  d.attenuazlineadB = reale(20 * std::log10(double(d.Vdg) / d.Vdc));
  print("  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n");
  print("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", double(d.attenuazlineadB));
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE, e PER USCIRE");
  pagina::pausa();
}
