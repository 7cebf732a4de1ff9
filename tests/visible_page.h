// For the window tests' helper programs: the page the screen shows, written
// as a binary PPM in the colours the window shows it in.
#pragma once

#include <cstdint>
#include <cstdio>

#include "screen.h"

inline bool write_visible_page(const char* file) {
  const gfx::Screen& s = gfx::screen();
  std::FILE* f = std::fopen(file, "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", gfx::kWidth, gfx::kHeight);
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      const std::uint32_t c = gfx::rgb(s.at(s.visual_page(), x, y), s.background());
      const unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16),
                                    static_cast<unsigned char>(c >> 8),
                                    static_cast<unsigned char>(c)};
      std::fwrite(rgb, 1, 3, f);
    }
  }
  return std::fclose(f) == 0;
}
