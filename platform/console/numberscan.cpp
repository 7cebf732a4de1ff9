/*
 * Takes one blank-delimited word off the front of the line and converts it only if the number
 * grammar covers it to its last character. What follows the word stays in the line, so repeated
 * calls read several numbers from it.
 */
#include "numberscan.h"

#include <cctype>
#include <cstdlib>

namespace console {
namespace {

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits(const std::string& s, std::size_t at) {
  while (at < s.size() && digit(s[at])) ++at;
  return at;
}

// Length of the decimal number at the front of `word` (sign, digits with one
// optional point or comma, optional exponent), or 0 if there is none.
std::size_t number_length(const std::string& word) {
  std::size_t at = 0;
  if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
  std::size_t int_end = digits(word, at);
  std::size_t mantissa_digits = int_end - at;
  at = int_end;
  if (at < word.size() && (word[at] == '.' || word[at] == ',')) {
    std::size_t frac_end = digits(word, at + 1);
    mantissa_digits += frac_end - (at + 1);
    at = frac_end;
  }
  // One digit on either side of the point is enough: "5." and ",5" pass, "-." does not.
  if (mantissa_digits == 0) return 0;
  if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
    std::size_t exp = at + 1;
    if (exp < word.size() && (word[exp] == '+' || word[exp] == '-')) ++exp;
    std::size_t exp_end = digits(word, exp);
    if (exp_end == exp) return 0;
    at = exp_end;
  }
  return at;
}

}  // namespace

Scan scan_number(std::string& line, float& value) {
  std::size_t start = 0;
  while (start < line.size() && blank(line[start])) ++start;
  if (start == line.size()) {
    line.clear();
    return Scan::kEmpty;
  }
  std::size_t end = start;
  while (end < line.size() && !blank(line[end])) ++end;
  std::string word = line.substr(start, end - start);
  // "12abc" matches 2 characters of 5, so it is refused whole, not read as 12.
  if (number_length(word) != word.size()) {
    line.clear();
    return Scan::kInvalid;
  }
  for (char& c : word)
    if (c == ',') c = '.';
  value = std::strtof(word.c_str(), nullptr);  // beyond float range: +-inf
  // The blank after the word stays: "3 4\n" leaves " 4\n", and the next call skips it.
  line.erase(0, end);
  return Scan::kNumber;
}

}  // namespace console
