// The matches of a load against the classic exercises worked out by hand
// (tan(beta d) from the load's R and X, the stub's cot and tan, Zt =
// sqrt(Zo R)), and on a lossy line against Gamma(d) worked out here: the
// points found lie on the circle g = 1 and on the real axis of the spiral.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "adattamento.h"

namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// A lossless line of 50 ohm a metre a wavelength, long enough for every
// solution, with the load `Zc`.
adattamento::Linea linea(C Zc, double alfa = 0) {
  return {(Zc - 50.0) / (Zc + 50.0), alfa, 2 * kPi, 1.0, 50, 10};
}

// The transformer by hand: Gamma = (Zc - Zo) / (Zc + Zo), the first maximum
// where 2 beta d = arg Gamma, the minimum a quarter wave on or back, R = Zo
// ROS and Zo / ROS, Zt = sqrt(Zo R). 100 ohm on 50: Gamma = 1/3, ROS 2, the
// maximum at the load itself.
TEST(Adattamento, QuarterWaveTransformerOfTheClassicExercises) {
  struct Caso {
    C Zc;
    double dmassimo, Rmassimo, Ztmassimo, dminimo, Rminimo, Ztminimo;  // d in wavelengths, ohm
  };
  const Caso casi[] = {
      {100, 0, 100, 70.710678, 0.25, 25, 35.355339},
      {25, 0.25, 100, 70.710678, 0, 25, 35.355339},
      {C(120, -80), 0.467204, 180.300961, 94.947607, 0.217204, 13.865705, 26.330311},
      {C(50, 30), 0.101807, 90.320920, 67.201533, 0.351807, 27.679080, 37.201533},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Zc);
    const adattamento::Adattamenti a = adattamento::adattamenti(linea(c.Zc));
    ASSERT_TRUE(a.massimo.possibile && a.minimo.possibile);
    EXPECT_TRUE(a.massimo.massimo);
    EXPECT_FALSE(a.minimo.massimo);
    EXPECT_NEAR(a.massimo.d, c.dmassimo, 1e-6);
    EXPECT_NEAR(a.massimo.R, c.Rmassimo, 1e-5);
    EXPECT_NEAR(a.massimo.Zt, c.Ztmassimo, 1e-5);
    EXPECT_NEAR(a.minimo.d, c.dminimo, 1e-6);
    EXPECT_NEAR(a.minimo.R, c.Rminimo, 1e-5);
    EXPECT_NEAR(a.minimo.Zt, c.Ztminimo, 1e-5);
  }
}

// The single stub by hand: t = tan(beta d) = (X +- sqrt(R ((Zo - R)^2 +
// X^2) / Zo)) / (R - Zo), B Zo = (R^2 t - (Zo - X t)(X + Zo t)) / (R^2 +
// (X + Zo t)^2), the short stub's cot(beta l) = B Zo, the open one's
// tan(beta l) = -B Zo. 120 - j80 on 50: t = 1.2097 and -3.4669.
TEST(Adattamento, SingleStubBothSolutionsOfTheClassicExercises) {
  struct Soluzione {
    double d, b, corto, aperto;  // wavelengths; b over Yo
  };
  struct Caso {
    C Zc;
    Soluzione s[2];
  };
  const Caso casi[] = {
      {C(120, -80), {{0.140061, 1.372346, 0.100222, 0.350222}, {0.294347, -1.372346, 0.399778, 0.149778}}},
      {C(60, -80), {{0.110423, 1.471960, 0.094975, 0.344975}, {0.259445, -1.471960, 0.405025, 0.155025}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Zc);
    const adattamento::Adattamenti a = adattamento::adattamenti(linea(c.Zc));
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k + 1);
      const adattamento::Stub& s = a.stub[std::size_t(k)];
      ASSERT_TRUE(s.possibile);
      EXPECT_NEAR(s.d, c.s[k].d, 1e-6);
      EXPECT_NEAR(s.y.real(), 1, 1e-9);
      EXPECT_NEAR(s.b, c.s[k].b, 1e-6);
      EXPECT_NEAR(s.B, c.s[k].b / 50, 1e-8);
      EXPECT_NEAR(s.corto, c.s[k].corto, 1e-6);
      EXPECT_NEAR(s.aperto, c.s[k].aperto, 1e-6);
    }
  }
}

// On a lossy line the points are the spiral's own: at each stub's d,
// y = (1 - Gamma(d)) / (1 + Gamma(d)) from Gamma e^(-2 (alfa + j beta) d)
// worked out here has g = 1, and no point nearer the load has; at each
// transformer's, Gamma(d) is real, and R is Zo (1 + |Gamma(d)|) / (1 -
// |Gamma(d)|) at the maximum.
TEST(Adattamento, OnALossyLineThePointsLieOnTheSpiral) {
  for (const C Zc : {C(120, -80), C(10, 40), C(300, 0)}) {
    SCOPED_TRACE(Zc);
    const double alfa = 0.3;  // nepers a wavelength: the reflection fades fast
    const adattamento::Linea l = linea(Zc, alfa);
    const C gamma0 = (Zc - 50.0) / (Zc + 50.0);
    auto gamma = [&](double d) { return gamma0 * std::exp(-2.0 * C(alfa, 2 * kPi) * d); };
    auto y = [&](double d) { return (1.0 - gamma(d)) / (1.0 + gamma(d)); };
    const adattamento::Adattamenti a = adattamento::adattamenti(l);
    ASSERT_TRUE(a.stub[0].possibile && a.stub[1].possibile);
    EXPECT_LT(a.stub[0].d, a.stub[1].d);
    for (const adattamento::Stub& s : a.stub) {
      EXPECT_NEAR(y(s.d).real(), 1, 1e-9);
      EXPECT_NEAR(y(s.d).imag(), s.b, 1e-9);
    }
    const bool fuori = y(0).real() < 1;  // every load here starts off the circle
    for (int k = 0; k < 1000; ++k) {
      const double d = a.stub[0].d * k / 1000;
      EXPECT_EQ(y(d).real() < 1, fuori) << d;
    }
    const double gmassimo = std::abs(gamma(a.massimo.d));
    EXPECT_NEAR(gamma(a.massimo.d).imag(), 0, 1e-12);
    EXPECT_GT(gamma(a.massimo.d).real(), 0);
    EXPECT_LT(gamma(a.minimo.d).real(), 0);
    EXPECT_NEAR(gamma(a.minimo.d).imag(), 0, 1e-12);
    EXPECT_NEAR(a.massimo.R, 50 * (1 + gmassimo) / (1 - gmassimo), 1e-9);
    EXPECT_NEAR(a.massimo.Zt, std::sqrt(50 * a.massimo.R), 1e-9);
    EXPECT_LT(a.massimo.d, 0.5);
    EXPECT_LT(a.minimo.d, 0.5);
  }
}

// A matched load needs nothing; a load that reflects everything (a pure
// reactance, a short) cannot be matched by a lossless network.
TEST(Adattamento, NothingToMatchAndNothingToBeDone) {
  EXPECT_TRUE(adattamento::adattamenti(linea(50)).adattato);
  for (const C Zc : {C(0, 30), C(0, 0), C(0, -200)}) {
    SCOPED_TRACE(Zc);
    const adattamento::Adattamenti a = adattamento::adattamenti(linea(Zc));
    EXPECT_FALSE(a.adattato);
    EXPECT_FALSE(a.massimo.possibile || a.minimo.possibile || a.stub[0].possibile || a.stub[1].possibile);
  }
}

}  // namespace
