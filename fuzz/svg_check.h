// What every figure the fuzzers make must hold: each coordinate (the
// attributes x, y, x1, y1, x2, y2, cx, cy, r, points) is a plain finite
// number, digits, signs, points, commas and spaces only.
#pragma once

#include <cstring>
#include <string>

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
