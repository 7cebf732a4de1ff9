// Reading one real number out of a line of typed text, as "%f" input does,
// but forgiving to students: a ',' is the decimal point, and a word that is
// not a number is reported instead of blocking every later read. Pure; the
// console feeds it lines.
#pragma once

#include <string>

#include "console.h"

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

// A whole line typed at a prompt, which answers that prompt alone.
enum class Verdict {
  kNumber,     // one number, perhaps with the prompt's unit: `value` set
  kEmpty,      // nothing but white space
  kNotNumber,  // it does not start with a number
  kTwoValues,  // a second number after the first
  kGrouping,   // digits grouped by a space or a second separator: 1 000, 1.000,5
  kWrongUnit,  // after the number, something that is not the prompt's unit
};

// Reads `line` as the answer of a prompt in `unit`. The number is read as
// scan_number reads it; a unit after it, with or without a space, scales it
// by its SI prefix into the prompt's own unit (correctly rounded: the
// prefix moves the decimal exponent, "2,5 MHz" is read as "2.5e6").
Verdict scan_answer(const std::string& line, Unit unit, double& value);

// Whether `line` is a word for an open circuit: "aperto", "inf" or "∞"
// alone, with blanks around it, ASCII letters in any case.
bool open_word(const std::string& line);

// The unit as the prompts write it ("Hz", "nF/Km"); empty for kNone.
const char* unit_name(Unit unit);

// Why a line read as `verdict` is no answer at `prompt` (kNumber: a value
// the prompt does not take, its rule), as a line of the screen: in Italian,
// indented by two spaces, at most 78 columns.
std::string refusal(Verdict verdict, const NumberPrompt& prompt);

}  // namespace console
