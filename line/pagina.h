// What the four report pages share: reading a typed value, the way back
// through a page's prompts, the pause, the numbers as printed.
#pragma once

#include <cstdint>

#include "console.h"

struct DatiLinea;

namespace pagina {

// Which numbers a prompt takes: any other is refused like a word that is
// not a number, and asked for again.
using Accetta = bool (*)(double valore);
bool positivo(double v);     // finite and above 0: C, L, F, Vc, a short's Ic
bool nonnegativo(double v);  // finite and not below 0: R, G, Rc
bool finito(double v);       // finite: Xc
bool lunghezza(double v);    // finite, above 0 and at most 10 wavelengths

// The prompts of the values typed: the unit each is asked in, and what it
// may be. Vc on a load, Ic on a short.
namespace domande {
extern const NumberPrompt R, C, G, L, F, lunghezza, Rc, Xc, Vc, Ic;
}  // namespace domande

// How a prompt is asked: `pronto` when it was answered before in this pass
// (its value is then on the line, ready to edit), `indietro` when there is
// a prompt before it to go back to, `avanti` when it is reached going
// forward (false: coming back from the prompt after it). A step with
// nothing to ask for these values returns `avanti`, and the way goes on.
struct Turno {
  bool pronto;
  bool indietro;
  bool avanti;
};

// A value typed at a prompt into `digitato`, and `usato` set from it as the
// formulas read it (as typed). At the end of input nothing new was typed:
// the value the pages used last stands for the typed one. False when the
// student asked for the previous prompt instead: nothing is changed.
bool leggi(double& digitato, double& usato, const NumberPrompt& domanda, Turno t);

// A value as "%f" prints it, less the signs that mean nothing: a value that
// rounds to 0.000000 prints with no minus sign, and a NaN prints as "nan".
double f(double v);
// The same for "%e" and "%g", which print a nonzero value's digits.
double e(double v);

// One prompt of a page with the lines it prints before and after; false
// when the student asked for the previous prompt.
using Passo = bool (*)(DatiLinea& d, Turno t);

// Runs a page's steps from passi[da] to the last: after each answer the
// next, after each request the previous, and the steps before `risposte`
// (counted on, in this pass) find their value ready. At the first step a
// request goes back only when `indietro` (to the page before): false then.
bool percorri(const Passo* passi, int n, int da, int& risposte, DatiLinea& d, bool indietro);

// Waits for one key and returns its low byte.
std::uint8_t pausa();

}  // namespace pagina
