// The pieces of the SVG figures S saves, written by hand: a few element
// kinds, numbers in the C locale's notation whatever the locale.
#pragma once

#include <string>

namespace svg {

// Six significant digits, for captions and tick labels.
std::string cifre(double v);

// A coordinate of a figure, to a hundredth of its unit. Coordinates lie on
// the page; the bound only keeps the text short whatever happens.
std::string coord(double v);

// A line from (x1, y1) to (x2, y2) with the attributes `stile`.
std::string segmento(double x1, double y1, double x2, double y2, const std::string& stile);

// `testo` at (x, y), with `attributi` if any.
std::string scritta(double x, double y, const std::string& attributi, const std::string& testo);

// The XML declaration, the figure's root element (270 x 185 mm: A4
// landscape with margins, `larghezza` x `altezza` units, sans-serif, black),
// its title and a white background; the caller closes the root.
std::string apertura(double larghezza, double altezza, const std::string& titolo);

}  // namespace svg
