// The line's values changed one at a time after the report, as the window's
// panel changes them: each change is a value typed anew, the results
// recomputed from the values typed (risultati(letti(typed), model)), so a
// changed line is the very line a pass typed with the same values computes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "console.h"
#include "datilinea.h"

namespace ritocchi {

// The panel's values, in its order; the last is Vc, or Ic on a short.
enum class Valore { R, C, G, L, F, lunghezza, Rc, Xc, Vc, kQuanti };

// Its name and unit as the window writes them ("Rc", "ohm"); the load's
// voltage is Ic, in A, on a short.
const char* nome(const DatiLinea& d, Valore v);
const char* unita(const DatiLinea& d, Valore v);
// What it is, in Italian words ("resistenza del carico").
const char* descrizione(const DatiLinea& d, Valore v);
// The value typed.
double valore(const DatiLinea& d, Valore v);
// What its prompt takes, as the prompt itself refuses the rest.
const NumberPrompt& domanda(const DatiLinea& d, Valore v);

// The next value up (verso > 0) or down: a resistance, a frequency, a
// primary constant, a voltage or a current through the E24 series, 24
// steps a decade (from 0 up to 1, and down to 0 from 1 where 0 is allowed);
// the reactance through the same magnitudes and across 0 at 1 ohm; the
// length by 1/48 of a wavelength. The value itself when no step is
// allowed (beyond 10 wavelengths, down to 0 where 0 is refused).
double passo(const DatiLinea& d, Valore v, int verso);

// The positions of a slider of `v`, in ascending order, each the next one
// + reaches from the one before (passo): the E24 values from two decades
// below the decade of `ancora` to three above (0 first, then 1, where the
// prompt takes 0 and the range reaches down to 1), the reactance's from
// -100 times its magnitude's decade to +100 times it through 0, the
// length's 48ths of a wavelength from the first to 10. The value of `v` in
// `d` is one of them if it lies within and off that grid, so that the
// positions beside it are its own steps.
std::vector<double> scala(const DatiLinea& d, Valore v, double ancora);

// The index of the last of `s`'s values not above `x` (0 below the first).
std::size_t posizione(const std::vector<double>& s, double x);

// The E24 value next above (verso > 0) or below `x` > 0.
double e24(double x, int verso);

// `v` typed as `nuovo`, if its prompt takes it: the results computed anew.
// A load that becomes a short keeps its voltage aside and is given by the
// current that voltage drives through Zo (unless one was typed before); one
// that stops being a short gets its voltage back. False, nothing changed,
// when the prompt would refuse the value.
bool cambia(DatiLinea& d, Valore v, double nuovo);

// `riga` typed for `v` read as its prompt reads a line, into `nuovo`: ""
// when the prompt takes it, else why not, as the prompt's line of refusal
// says it ("VALORE NON VALIDO" for an empty line).
std::string leggi(const DatiLinea& d, Valore v, const std::string& riga, double& nuovo);

// A value as the panel and the session record write it: the shortest text
// that reads back as the same double, with no exponent where one is not
// needed ("50", "0.43", "1e-06").
std::string testo(double x);

}  // namespace ritocchi
