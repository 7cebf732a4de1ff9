// The incident and reflected waves page. The characteristic impedance is
// real (Zo = Ro, Xo = 0) and equals the generator's internal resistance, so
// the one reflection is at the load: there the load voltage and current
// split into an incident wave, (Vc + Zo Ic) / 2, and a reflected wave,
// (Vc - Zo Ic) / 2. Going back to the generator the incident wave grows by
// the line's attenuation factor and the reflected wave shrinks by it.
#include <cmath>
#include <complex>

#include "datilinea.h"
#include "pagina.h"
#include "puntolinea.h"
#include "report.h"
#include "console.h"

using pagina::quadrato;

namespace {

// Voltage and current at the generator end, l metres from the load.
linea::Punto generatore() { return linea::punto(reale(linea::lunghezza())); }

// One wave at the load, printed by its components in phase (Wr) and in
// quadrature (Wi) with Vc; computes and prints its modulus W and its phase
// argW, in degrees. `nome` is the wave's name as the headings give it,
// `unita` its unit.
void bloccoonda(const char* nome, const char* unita, float Wr, float Wi,
                float& W, float& argW) {
  print("  COMPONENTE DELLA %s\n", nome);
  print("  IN FASE CON Vc:%f (%s)\n", double(Wr), unita);
  print("  COMPONENTE DELLA %s\n", nome);
  print("  IN QUADRATURA CON Vc:%f (%s)\n", double(Wi), unita);
  W = pagina::modulo(Wr, Wi);
  print("  MODULO DELLA %s:%f (%s)\n", nome, double(W), unita);
  argW = pagina::fase(Wr, Wi);
  print("  SFASAMENTO DELLA %s\n", nome);
  print("  RISPETTO A Vc:%f °\n", double(argW));
}

// (Zc - Zo) / (Zc + Zo): its modulus, and its phase as the difference of the
// phases of numerator and denominator, brought back into (-pi, pi].
void coefficienteriflessione() {
  DatiLinea& d = datilinea;
  const double Rc = d.Rc, Xc = d.Xc, Ro = d.Ro, Xo = d.Xo;
  d.R = reale(std::sqrt((quadrato(Rc - Ro) + quadrato(Xc - Xo)) /
                        (quadrato(Rc + Ro) + quadrato(Xc + Xo))));
  double a = std::atan2(Xc - Xo, Rc - Ro) - std::atan2(Xc + Xo, Rc + Ro);
  if (a > M_PI) a -= 2 * M_PI;
  else if (a <= -M_PI) a += 2 * M_PI;
  d.argR = reale(a * 180 / 3.14);
}

void tensionicarico() {
  DatiLinea& d = datilinea;
  d.Vdcr = reale((double(d.Ro) * d.Icr + d.Vc) / 2);
  d.Vdci = reale(double(d.Ro) * d.Ici / 2);
  bloccoonda("TENSIONE INCIDENTE SUL CARICO", "V", d.Vdcr, d.Vdci, d.Vdc, d.argVdc);
  print("\n");
  print("\n");
  d.Vrcr = reale((double(d.Vc) - double(d.Ro) * d.Icr) / 2);
  d.Vrci = -d.Vdci;
  bloccoonda("TENSIONE RIFLESSA DAL CARICO", "V", d.Vrcr, d.Vrci, d.Vrc, d.argVrc);
}

// The waves' moduli carried back to the generator over num_onde * lambda
// metres; what the generator applies is their sum as phasors there.
void tensionigeneratore() {
  DatiLinea& d = datilinea;
  d.Vdg = reale(d.Vdc * std::exp(double(d.alfa) * d.num_onde * d.lambda));
  d.Vrg = reale(d.Vrc * std::exp(-double(d.alfa) * d.num_onde * d.lambda));
  print("  MODULO DELLA TENSIONE APPLICATA DAL GENERATORE\n");
  print("  ALLA LINEA:%f (V)\n", double(generatore().Vx));
}

// The incident current is the incident voltage over Zo; the reflected
// current is the reflected voltage over -Zo.
void correnti() {
  DatiLinea& d = datilinea;
  d.Idcr = reale((double(d.Ro) * d.Icr + d.Vc) / (2 * double(d.Ro)));
  d.Idci = reale(double(d.Ici) / 2);
  bloccoonda("CORRENTE INCIDENTE SUL CARICO", "A", d.Idcr, d.Idci, d.Idc, d.argIdc);
  d.Ircr = reale(-(double(d.Vc) - double(d.Ro) * d.Icr) / (2 * double(d.Ro)));
  d.Irci = d.Idci;
  print("\n");
  print("\n");
  bloccoonda("CORRENTE RIFLESSA DAL CARICO", "A", d.Ircr, d.Irci, d.Irc, d.argIrc);
  print("\n");
  print("\n");
  d.Idg = reale(double(d.Vdg) / d.Ro);
  d.Irg = reale(double(d.Vrg) / d.Ro);
  const linea::Punto g = generatore();
  print("  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:%f (A)\n", double(g.Ix));
  // What the line looks like from the generator: the voltage over the
  // current there, both as phasors.
  const std::complex<double> Zi = std::complex<double>(g.Vrex, g.Vimx) /
                                  std::complex<double>(g.Irex, g.Iimx);
  print("  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:%f %+f j (OHM)\n", Zi.real(), Zi.imag());
}

}  // namespace

void ondecarico() {
  const DatiLinea& d = datilinea;
  coefficienteriflessione();
  print("\n");
  print("  MODULO DEL COEFFICIENTE DI RIFLESSIONE (0 <= R <= 1):%f\n", double(d.R));
  print("  FASE DEL COEFFICIENTE DI RIFLESSIONE %f:°\n", double(d.argR));
  print("\n");
  print("  N.B.:PER LE ROTAZIONI DI FASE DI TENSIONI E CORRENTI\n");
  print("  SI ASSUME COME VETTORE DI RIFERIMENTO LA TENSIONE Vc\n");
  print("\n");
  tensionicarico();
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
  print("\n");
  print("\n");
  tensionigeneratore();
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
  correnti();
  print("\n");
  print("\n");
  print("  PREMERE INVIO PER CONTINUARE\n");
  pagina::pausa();
}
