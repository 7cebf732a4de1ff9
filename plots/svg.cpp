/*
 * Builds SVG text by plain concatenation: each function returns a finished piece for the caller to
 * append in drawing order, starting with the opening, and numbers reach the text through the two
 * formatters.
 */
#include "svg.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace svg {

#if __cpp_lib_to_chars >= 201611L
std::string cifre(double v) {
  // to_chars writes no terminating null, so the string is built from the buffer's start and the
  // returned end; 50 gives "50", 0.1234567 gives "0.123457".
  char b[64];
  return std::string(b, std::to_chars(b, b + sizeof b, v, std::chars_format::general, 6).ptr);
}

std::string coord(double v) {
  char b[64];
  // With this bound the longest finite text is "-1000000000.00", 14 characters, well inside the
  // buffer.
  v = std::clamp(v, -1e9, 1e9);
  return std::string(b, std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 2).ptr);
}
#else
// A C++ library without floating-point to_chars (the browser build's): the
// same texts from printf, by which to_chars with a precision is defined.
std::string cifre(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

std::string coord(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", std::clamp(v, -1e9, 1e9));
  return b;
}
#endif

std::string segmento(double x1, double y1, double x2, double y2, const std::string& stile) {
  return "<line x1=\"" + coord(x1) + "\" y1=\"" + coord(y1) + "\" x2=\"" + coord(x2) + "\" y2=\"" +
         coord(y2) + "\" " + stile + "/>\n";
}

// Both strings go in unescaped: the caller must already have written & and < in `testo` as
// entities.
std::string scritta(double x, double y, const std::string& attributi, const std::string& testo) {
  return "<text x=\"" + coord(x) + "\" y=\"" + coord(y) + "\"" + (attributi.empty() ? "" : " ") +
         attributi + ">" + testo + "</text>\n";
}

std::string apertura(double larghezza, double altezza, const std::string& titolo) {
  // The width is fixed and the height takes 4 units per millimetre, so 740 units give 185mm;
  // `larghezza` must be 1080 for both axes to share that scale.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"270mm\" height=\"" +
         cifre(altezza / 4) + "mm\" viewBox=\"0 0 " + coord(larghezza) + " " + coord(altezza) + "\" "
         "font-family=\"sans-serif\" fill=\"#000000\">\n"
         "<title>" + titolo + "</title>\n"
         "<rect x=\"0\" y=\"0\" width=\"" + coord(larghezza) + "\" height=\"" + coord(altezza) +
         "\" fill=\"#ffffff\"/>\n";
}

}  // namespace svg
