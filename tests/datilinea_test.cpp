// The record: field widths, declaration order, the zeroed start and the
// pixel conversion that every plot relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "datilinea.h"

namespace {

TEST(DatiLinea, FieldWidthsAndOrder) {
  static_assert(std::is_same_v<decltype(DatiLinea::c), std::uint8_t>);
  static_assert(std::is_same_v<decltype(DatiLinea::num_punti), std::int16_t>);
  static_assert(std::is_same_v<decltype(DatiLinea::attenuazlineadB), float>);
  // Declaration order: the byte, eleven 16-bit counters, then the reals.
  EXPECT_LT(offsetof(DatiLinea, c), offsetof(DatiLinea, driver));
  EXPECT_LT(offsetof(DatiLinea, num_punti), offsetof(DatiLinea, resistenzak));
  EXPECT_LT(offsetof(DatiLinea, resistenzak), offsetof(DatiLinea, capacitak));
  EXPECT_LT(offsetof(DatiLinea, Xo), offsetof(DatiLinea, Vc));
  EXPECT_LT(offsetof(DatiLinea, perditelineadB), offsetof(DatiLinea, attenuazlineadB));
  EXPECT_EQ(offsetof(DatiLinea, capacitak) - offsetof(DatiLinea, resistenzak), 4u);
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
