#include "numberscan.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// A number's text, the comma made a point, with every digit typed, in the
// range of a float: beyond it the number is infinite, below its smallest
// step it is a zero of its sign.
double read_real(std::string word) {
  for (char& c : word)
    if (c == ',') c = '.';
  const float f = std::strtof(word.c_str(), nullptr);
  if (std::isinf(f) || f == 0) return f;
  return std::strtod(word.c_str(), nullptr);
}

// The number `word` times 10^shift, correctly rounded: the shift goes into
// the decimal exponent, so 2.5 MHz is read as the text 2.5e6, never as a
// product rounded twice. An exponent beyond any float saturates.
double read_scaled(const std::string& word, int shift) {
  if (shift == 0) return read_real(word);
  const std::size_t e = word.find_first_of("eE");
  long exponent = 0;
  if (e != std::string::npos) {
    const bool negative = word[e + 1] == '-';
    for (std::size_t k = e + 1; k < word.size(); ++k) {
      if (digit(word[k]) && exponent < 100000) exponent = exponent * 10 + (word[k] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return read_real(word.substr(0, e) + "e" + std::to_string(exponent + shift));
}

// An SI prefix and its power of ten; 'u' names the micro of every spelling.
struct Prefix {
  const char* text;
  char letter;
  int exponent;
};
constexpr std::array<Prefix, 10> kPrefixes = {{{"p", 'p', -12},
                                               {"n", 'n', -9},
                                               {"\xc2\xb5", 'u', -6},  // micro sign
                                               {"\xce\xbc", 'u', -6},  // Greek mu
                                               {"u", 'u', -6},
                                               {"m", 'm', -3},
                                               {"k", 'k', 3},
                                               {"K", 'k', 3},
                                               {"M", 'M', 6},
                                               {"G", 'G', 9}}};

// What may follow the number at a prompt: the unit's symbols (compared
// without regard to the case of ASCII letters; the prefix's case counts, m
// is not M), the prefixes that scale it, and the power of ten of the
// prompt's own unit in the symbols' unit (nF/km is 10^-9 F/km).
struct UnitSymbols {
  const char* name;
  int exponent;
  std::array<const char*, 3> symbols;
  const char* prefixes;  // by Prefix::letter
};

const UnitSymbols& symbols_of(Unit unit) {
  static const UnitSymbols kNone{"", 0, {}, ""};
  static const UnitSymbols kUnits[] = {
      {"OHM/Km", 0, {"ohm/km", "\xce\xa9/km", "\xe2\x84\xa6/km"}, "mkM"},
      {"nF/Km", -9, {"f/km"}, "pnu"},
      {"\xc2\xb5S/Km", -6, {"s/km"}, "pnum"},
      {"mH/Km", -3, {"h/km"}, "um"},
      {"Hz", 0, {"hz"}, "kMG"},
      {"LAMBDA", 0, {"lambda", "\xce\xbb"}, ""},
      {"OHM", 0, {"ohm", "\xce\xa9", "\xe2\x84\xa6"}, "mkM"},
      {"V", 0, {"v"}, "umk"},
      {"A", 0, {"a"}, "umk"},
  };
  if (unit == Unit::kNone) return kNone;
  return kUnits[static_cast<int>(unit) - 1];
}

bool same_symbol(const std::string& typed, const char* symbol) {
  if (typed.size() != std::strlen(symbol)) return false;
  for (std::size_t k = 0; k < typed.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(typed[k])) != static_cast<unsigned char>(symbol[k])) return false;
  }
  return true;
}

bool is_symbol(const UnitSymbols& u, const std::string& typed) {
  for (const char* s : u.symbols) {
    if (s != nullptr && same_symbol(typed, s)) return true;
  }
  return false;
}

// The power of ten `text` scales the number by into the prompt's unit, or
// false when `text` is not the prompt's unit: its symbol alone, a prefix it
// takes alone ("1k" at a frequency), or both.
bool unit_shift(const UnitSymbols& u, const std::string& text, int& shift) {
  if (u.symbols[0] == nullptr) return false;
  if (is_symbol(u, text)) {
    shift = -u.exponent;
    return true;
  }
  for (const Prefix& p : kPrefixes) {
    const std::size_t n = std::strlen(p.text);
    if (std::strchr(u.prefixes, p.letter) == nullptr || text.compare(0, n, p.text) != 0) continue;
    const std::string rest = text.substr(n);
    if (rest.empty() || is_symbol(u, rest)) {
      shift = p.exponent - u.exponent;
      return true;
    }
  }
  return false;
}

std::size_t skip_blanks(const std::string& s, std::size_t at) {
  while (at < s.size() && blank(s[at])) ++at;
  return at;
}

// What follows a number, from `at` (past its blanks): a second number, or
// digits in groups of three after a whole number of at most three (1 000,
// 12 500), which could be read as one number or as two.
Verdict second_number(const std::string& line, const std::string& first, std::size_t at) {
  const std::size_t end = digits(line, at);
  const bool whole = first.find_first_not_of("+-0123456789") == std::string::npos;
  const std::size_t first_digits = first.size() - (first[0] == '+' || first[0] == '-' ? 1 : 0);
  if (whole && first_digits <= 3 && end - at == 3 && (end == line.size() || blank(line[end]))) {
    return Verdict::kGrouping;
  }
  return Verdict::kTwoValues;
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
  value = read_real(word);
  return s;
}

Verdict scan_answer(const std::string& line, Unit unit, double& value) {
  const std::size_t start = skip_blanks(line, 0);
  if (start == line.size()) return Verdict::kEmpty;
  const std::string rest = line.substr(start);
  const std::size_t length = number_length(rest);
  if (length == 0) return Verdict::kNotNumber;
  const std::string number = rest.substr(0, length);
  if (length < rest.size() && (rest[length] == '.' || rest[length] == ',')) return Verdict::kGrouping;
  std::size_t at = skip_blanks(rest, length);
  if (at == rest.size()) {
    value = read_real(number);
    return Verdict::kNumber;
  }
  if (number_length(rest.substr(at)) > 0) return second_number(rest, number, at);
  std::size_t end = at;
  while (end < rest.size() && !blank(rest[end])) ++end;
  const UnitSymbols& u = symbols_of(unit);
  int shift = 0;
  if (!unit_shift(u, rest.substr(at, end - at), shift)) {
    return unit == Unit::kNone ? Verdict::kNotNumber : Verdict::kWrongUnit;
  }
  const std::size_t after = skip_blanks(rest, end);
  if (after != rest.size()) {
    return number_length(rest.substr(after)) > 0 ? Verdict::kTwoValues : Verdict::kWrongUnit;
  }
  value = read_scaled(number, shift);
  return Verdict::kNumber;
}

bool open_word(const std::string& line) {
  const std::size_t start = skip_blanks(line, 0);
  std::size_t end = line.size();
  while (end > start && blank(line[end - 1])) --end;
  const std::string word = line.substr(start, end - start);
  return same_symbol(word, "aperto") || same_symbol(word, "inf") || word == "\xe2\x88\x9e";  // infinity sign
}

const char* unit_name(Unit unit) { return symbols_of(unit).name; }

std::string refusal(Verdict verdict, const NumberPrompt& prompt) {
  switch (verdict) {
    case Verdict::kNumber: return std::string("  ") + prompt.rule;
    case Verdict::kTwoValues: return "  UN SOLO VALORE PER RIGA";
    case Verdict::kGrouping: return "  SENZA SEPARATORE DELLE MIGLIAIA: 1000 O 1000,5 (NON 1 000 O 1.000,5)";
    case Verdict::kWrongUnit: return std::string("  UNITA' NON VALIDA QUI: SI ASPETTA ") + unit_name(prompt.unit);
    case Verdict::kEmpty:
    case Verdict::kNotNumber: break;
  }
  return "  NON E' UN NUMERO: SCRIVERE AD ESEMPIO 40, 0,4 OPPURE 1e-4";
}

}  // namespace console
