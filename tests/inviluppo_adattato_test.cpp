// The envelope with the match in place (M): the same as the plain one from
// the load to the match, flat from there to the generator on a lossless
// line (one wave: |V| = Zo |I|, ROS 1), past a transformer at the voltage
// its quarter wave gives, |V| sqrt(Zo / R); and its columns in the table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "datilinea.h"
#include "figura.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "passata_prova.h"

namespace {

// 120 - j80 ohm on a lossless 50 ohm line 0.6 wavelengths long (125 m).
const Ingressi kEsercizio = {0, 160, 0, 0.4f, 1e6f, 0.6f, 120, -80, 100};

using prova::dati;

TEST(InviluppoAdattato, FlatFromTheMatchToTheGenerator) {
  const DatiLinea d = dati(kEsercizio);
  const Inviluppo semplice = calcolainviluppo(d);
  const double lambda = d.risultati.costanti.lambda;
  ASSERT_NEAR(lambda, 125, 1e-5);  // L typed as a float
  struct Caso {
    adattamento::Soluzione s;
    double d;        // wavelengths, by hand
    double fattore;  // |V| past the match over |V| at it: 1, or sqrt(Zo / R)
    double oltre;    // where the flat wave begins past d, wavelengths
  };
  const Caso casi[] = {
      {adattamento::Soluzione::stub1, 0.140061, 1, 0},
      {adattamento::Soluzione::stub2, 0.294347, 1, 0},
      {adattamento::Soluzione::massimo, 0.467204, std::sqrt(50 / 180.300961), 0.25},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.d);
    const Adattato a = calcolaadattato(d, c.s, semplice);
    ASSERT_EQ(a.inviluppo.punti.size(), semplice.punti.size());
    EXPECT_NEAR(a.d, c.d * lambda, 1e-4);
    EXPECT_NEAR(a.ros, 1, 1e-9);
    // |V| at the match: the plain envelope's point nearest to it.
    double Vd = 0, passo = lambda;
    for (const PuntoInviluppo& p : semplice.punti) {
      if (std::fabs(p.distcarico - a.d) < passo) passo = std::fabs(p.distcarico - a.d), Vd = p.Vx;
    }
    for (std::size_t k = 0; k < semplice.punti.size(); k += 97) {
      const PuntoInviluppo& p = semplice.punti[k];
      const PuntoInviluppo& q = a.inviluppo.punti[k];
      if (p.distcarico <= a.d) {
        EXPECT_EQ(q.Vx, p.Vx);
        EXPECT_EQ(q.Ix, p.Ix);
      } else if (p.distcarico > a.d + c.oltre * lambda) {
        EXPECT_NEAR(q.Vx, Vd * c.fattore, 1e-3 * Vd);
        EXPECT_NEAR(q.Vx, d.risultati.costanti.Ro * q.Ix, 1e-9 * q.Vx);  // Ro: sqrt(L/C) of the floats typed
      }
    }
  }
}

TEST(InviluppoAdattato, TheTableHasItsColumns) {
  const DatiLinea d = dati(kEsercizio);
  const Inviluppo semplice = calcolainviluppo(d);
  const Adattato a = calcolaadattato(d, adattamento::Soluzione::stub1, semplice);
  const std::string csv = csvinviluppo(semplice, nullptr, &a);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A,adattato_modulo_V_V,"
            "adattato_modulo_I_A");
  const std::string svg = svginviluppo(semplice, nullptr, &a);
  for (const char* id : {"curva-tensione-adattata", "curva-corrente-adattata", "adattamento"}) {
    EXPECT_NE(svg.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
  }
  EXPECT_NE(svg.find("ROS verso il generatore = 1"), std::string::npos);
}

}  // namespace
