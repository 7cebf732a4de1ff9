// What the fuzzers of the figures share: the floats they read from the
// input, and what every figure must hold.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// The next float of the input, consumed; 0 once the input is used up.
inline float next(const std::uint8_t*& data, std::size_t& size) {
  float v = 0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return v;
}

// Each coordinate (the attributes x, y, x1, y1, x2, y2, cx, cy, r, points)
// is a plain finite number: digits, signs, points, commas and spaces only.
inline bool coordinate_finite(const std::string& svg) {
  for (const char* name :
       {" x=\"", " y=\"", " x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"", " cy=\"", " r=\"", " points=\""}) {
    for (std::size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
      const std::size_t from = at + std::strlen(name), to = svg.find('"', from);
      if (svg.find_first_not_of("-0123456789., ", from) < to) return false;
    }
  }
  return true;
}
