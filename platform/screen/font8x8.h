// The 8x8 bitmap font of the graphics screen: printable ASCII (32 to 126),
// drawn for this program.
#pragma once

#include <cstdint>

namespace font8x8 {

constexpr int kSize = 8;  // a character cell is kSize x kSize pixels

// Row `row` (0 at the top) of character `c`: bit 7 is the leftmost pixel.
// Characters outside printable ASCII, and rows outside 0..7, are blank.
std::uint8_t row(unsigned char c, int row);

}  // namespace font8x8
