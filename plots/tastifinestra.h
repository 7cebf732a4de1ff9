// The window's own keys, in one table: which keys the window keeps for
// itself (they never reach the program as keys, nor end a pause), what each
// does, and how it is called in F1's box, in --help, in the manual page and
// in the README (a test holds those three to the table).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "graphics.h"

class Piano;

namespace tastifinestra {

// Where a key is the window's: everywhere (0), or only while the Smith
// chart is held or the envelope is drawn; elsewhere it stays the ordinary
// key it was (it stops the animation, chooses the next pass).
enum Contesto : unsigned { kCarta = 1, kInviluppo = 2 };

struct Tasto {
  WindowKeyBinding tasto;  // the key: F1, F11, F12, Pause, or the letter typed, in both cases
  void (*azione)(Piano* p);  // what pressing it does, to the plots that run (nullptr: none)
  const char* nome;      // its name in Italian: F1's box, --help, the manual
  const char* nome_readme;  // its name in the README, in English
  const char* righe[2];  // what it does, in F1's box: one line or two (nullptr: one)
  const char* pagina = nullptr;  // its first line where saves are downloads (nullptr: righe[0])
  unsigned contesti = 0;  // Contesto: where it is the window's (0: everywhere)
  bool pannello = false;  // taken only while the panel of values (V) is open
  bool conpiano = false;  // the window's only while plots run: elsewhere an ordinary key
};

// The keys of the probe along the line and of the panel of values, taken
// while the plots run (collega): the arrows, Home and End move the probe;
// V opens and closes the panel, where Up and Down select a value, + and -
// step it and Enter types it.
std::span<const Tasto> tastimisura();

// What the keys are taken for: the plots running (the probe's keys and V),
// the panel open (its keys too), or a value typed into it (every character
// typed, Enter, Backspace and Esc; the letters and + and - are no longer
// the table's, so that units can be typed).
enum class Modo { kPiano, kPannello, kDigitazione };

// How the window takes keys for one pass's plots, which keep it: the
// pictures shown (Contesto bits), the way of taking them, and the bindings
// made of those, which the window reads while the plots run.
struct Prese {
  unsigned mostrati = 0;
  Modo modo = Modo::kPiano;
  std::vector<WindowKeyBinding> legami;
};
// The plots' keys taken from now in way `m`, if installa() has run.
void modo(Prese& p, Modo m);

// Where the program runs: a window, whose saves are files in the current
// folder and which a student can close, or a browser page, whose saves are
// downloads and which has no window to close.
enum class Ospite { kFinestra, kPagina };

// A key's first line in F1's box for `ospite`.
const char* primariga(const Tasto& t, Ospite ospite);

// The window's keys, in the order F1's box lists them.
std::span<const Tasto> tasti();

// F1's box, line by line: its title, what any key does, each key of
// tasti() that is the window's everywhere, a line for the probe's keys and
// one for the panel's (tastimisura()) before F11, the two ways out of the
// program, and how the box closes. Each key's name starts its line, its
// description from column 20. With `contesti` (Contesto bits) the box of
// those pictures: on the chart, or else on the envelope, the keys that act
// there, which the box has room for (the chart's lists no key that any
// key is, since every key goes to the chart).
const std::vector<std::string>& riquadro(Ospite ospite = Ospite::kFinestra, unsigned contesti = 0);

// From now on the window keeps the keys of tasti() for itself and runs
// their action, between frames or in a key wait, on the plots connected;
// F1 shows riquadro(ospite).
void installa(Ospite ospite = Ospite::kFinestra);
// The plots the keys act on from now (nullptr: none run); the keys that
// act on plots alone are the window's only while some run.
void collega(Piano* p);
// The pictures shown now (Contesto bits): the keys of those and the keys of
// everywhere are the window's, the others ordinary keys, until the next
// call. installa() and collega() start with none.
void contesto(Prese& p, unsigned mostrati);
// What saving did: `salvato` and each path, then `non` with the reason and
// the path wanted, each on a line of its own.
std::string resoconto(const Saved& saved, const char* salvato, const char* non);

// What S says once the files are saved, or one is not: "Inviluppo
// salvato:" and each full path, then, on a failure, "Inviluppo non salvato:"
// with the reason and the path wanted, each on a line of its own.
std::string salvataggio(const Saved& saved);

// The same for the chart's figure, which S saves while the chart shows:
// "Carta di Smith salvata:", or "Carta di Smith non salvata:".
std::string salvataggiocarta(const Saved& saved);

// What the window's box says for a little while once F12 or S has saved:
// "Salvato: " and the first file's name, then " e " and the extension of
// each other one ("Salvato: simlinea-20261225-213000-inviluppo.svg e .csv");
// when no file was saved, "Non salvato: " and why; when the first was and
// the next was not, "Salvato: " and its name, "; non salvato: ", the other's
// name and why, the names by their extensions alone where they would not
// fit the box's 76 columns. In the window's font: an accented letter as the letter and an
// apostrophe.
std::string avviso(const Saved& saved);

// What C says in the first pass, which has no previous one to show.
constexpr char kNessunPrecedente[] = "Nessuna simulazione precedente da confrontare";

// What F12 says once the picture is saved, or not: "Schermata salvata:" and
// its full path, or "Schermata non salvata:" with the reason, and the path
// wanted, each on a line of its own.
std::string schermata(const Saved& saved);

}  // namespace tastifinestra
