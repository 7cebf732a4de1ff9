// The record's helpers that every page and plot relies on: the values the
// formulas read for the values typed, and the pixel conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datilinea.h"

namespace {

// The formulas read every value as typed, a 0 included (none of them divides
// by a value that may be typed as 0); a short's voltage is 0.
TEST(DatiLinea, FormulasReadTheValuesAsTyped) {
  const Ingressi typed{0, 40, 0, 0.4, 0, 0, 0, -30, 100, false, 0};
  const Ingressi u = letti(typed);
  EXPECT_EQ(u.resistenzak, 0.0);
  EXPECT_EQ(u.conduttanzak, 0.0);
  EXPECT_EQ(u.Rc, 0.0);
  EXPECT_EQ(u.capacitak, 40.0);
  EXPECT_EQ(u.induttanzak, 0.4);
  EXPECT_EQ(u.Xc, -30.0);
  EXPECT_EQ(u.Vc, 100.0);
  EXPECT_EQ(u.F, 0.0);
  EXPECT_EQ(u.num_onde, 0.0);
  EXPECT_FALSE(u.corto);
  // Rc and Xc typed as 0 make a short: given by its current, no voltage.
  const Ingressi corto = letti({10, 40, 1, 0.4, 1000, 2, 0, 0, 100, false, 3});
  EXPECT_TRUE(corto.corto);
  EXPECT_EQ(corto.Vc, 0.0);
  EXPECT_EQ(corto.Ic, 3.0);
  EXPECT_EQ(corto.Rc, 0.0);
  EXPECT_EQ(corto.Xc, 0.0);
}

TEST(DatiLinea, PixelTruncatesTowardZero) {
  struct Case { double v; int want; };
  const Case cases[] = {
      {0.0, 0},         {244.9999, 244}, {-0.9, 0},          {-61.7, -61},
      {32767.9, 32767}, {-32767.9, -32767},
      // Beyond 16 bits, infinite or undefined: a coordinate outside every viewport.
      {32768.0, -32768}, {1e30, -32768}, {-1e30, -32768},
      {std::numeric_limits<double>::infinity(), -32768},
      {-std::numeric_limits<double>::infinity(), -32768},
      {std::nan(""), -32768},
  };
  for (const Case& k : cases) EXPECT_EQ(pixel(k.v), k.want) << k.v;
}

}  // namespace
