#include "numberscan.h"

#include <cctype>
#include <cmath>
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

// The number word at the front of `line`, its comma a point; the word is
// removed from the line.
Scan scan_word(std::string& line, std::string& word) {
  std::size_t start = 0;
  while (start < line.size() && blank(line[start])) ++start;
  if (start == line.size()) {
    line.clear();
    return Scan::kEmpty;
  }
  std::size_t end = start;
  while (end < line.size() && !blank(line[end])) ++end;
  word = line.substr(start, end - start);
  if (number_length(word) != word.size()) {
    line.clear();
    return Scan::kInvalid;
  }
  for (char& c : word)
    if (c == ',') c = '.';
  line.erase(0, end);
  return Scan::kNumber;
}

}  // namespace

Scan scan_number(std::string& line, float& value) {
  std::string word;
  const Scan s = scan_word(line, word);
  if (s == Scan::kNumber) value = std::strtof(word.c_str(), nullptr);  // beyond float range: +-inf
  return s;
}

Scan scan_number(std::string& line, double& value) {
  std::string word;
  const Scan s = scan_word(line, word);
  if (s != Scan::kNumber) return s;
  value = std::strtod(word.c_str(), nullptr);
  // The numbers taken keep single precision's range: beyond it a number is
  // infinite, below its smallest step it is a zero of its sign.
  const float f = std::strtof(word.c_str(), nullptr);
  if (std::isinf(f) || f == 0) value = f;
  return s;
}

}  // namespace console
