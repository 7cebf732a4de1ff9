// Reading one real number out of a line of typed text, as "%f" input does,
// but forgiving to students: a ',' is the decimal point, and a word that is
// not a number is reported instead of blocking every later read. Pure; the
// console feeds it lines.
#pragma once

#include <string>

namespace console {

enum class Scan {
  kNumber,   // a number was read and removed from the line
  kInvalid,  // the next word is not a number: the rest of the line is dropped
  kEmpty,    // only white space was left: the line is used up
};

// `line` holds what is pending of the current line, its line end included.
Scan scan_number(std::string& line, float& value);
// As a double, in the range of a float: a number beyond it is infinite, one
// below its smallest step a zero of its sign; in between, all its digits.
Scan scan_number(std::string& line, double& value);

}  // namespace console
