// The plots of one pass: the animation until a key, then the envelope, and
// the pictures the window's keys hold over them (viste.h). What those keys
// act on while the window shows the pass; made for the pass by ondeplot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inviluppo.h"
#include "misura.h"
#include "ritocchi.h"
#include "savefile.h"
#include "sessione.h"
#include "tastifinestra.h"
#include "viste.h"

class Piano {
 public:
  // From now until it is gone, the window's keys act on these plots.
  explicit Piano(Sessione& s);
  ~Piano();
  Piano(const Piano&) = delete;
  Piano& operator=(const Piano&) = delete;

  // Opens the screen and animates until a key, which stays queued.
  void anima();
  // The envelope, then one key read, usually the one that stopped the
  // animation.
  void inviluppo();

  Sessione& sessione() { return sessione_; }
  VistaInviluppo& vistainviluppo() { return inviluppo_; }

  // `v` on the page not shown, frozen, if it is not on the screen; taken
  // off, the picture given back as it was, if it is.
  void tieni(const VistaTenuta& v);
  // The picture held on the screen now, or nullptr.
  const VistaTenuta* tenuta() const;
  // `v` in place of the picture held, on the same page, until `v` again or
  // Enter gives that picture back as it was; with none held, nothing.
  void tienisopra(const VistaTenuta& v);
  // A key pressed in the window while a picture is held, as getch gives
  // it: Enter takes the picture off (or the one over it).
  void tastotenuto(int codice);
  // The picture held drawn again, as the session's settings are now (K, L,
  // Y, M, 1, 2, Q changed them); nothing if none is held.
  void aggiornatenuta();
  // The load's matches, in the session record, the first time in the pass
  // that M shows them.
  void annotaadattamenti();
  // The transformer nearer the load: at the first maximum or minimum.
  adattamento::Soluzione trasformatorevicino() const;

  // The probe along the line, shown from the first of its keys: moved by
  // `passi` 2000ths of the line toward the load (negative: the generator),
  // stopping at the ends.
  void spostasonda(int passi);
  // V: the panel of the line's values opened, on the first, or closed.
  void pannello();
  // In the panel: the value `verso` rows below selected; the selected value
  // stepped up or down (ritocchi::passo); Enter, which starts typing it.
  void scegli(int verso);
  void ritocca(int verso);
  void invio();
  // A key typed into the panel's value: a character, Enter (13), which
  // takes it as its prompt would, Backspace (8), Esc (27), which gives up.
  void digita(int codice);
  // `v` typed as `nuovo`, as its prompt would take it: the session record
  // says so, everything shown follows. False when the prompt refuses it.
  bool cambia(ritocchi::Valore v, double nuovo);
  const misura::Sopra& sopra() const { return sopra_; }
  // The controls beside the picture (a page's): a slider moved to a
  // position of its scale (scala()), which changes its value as + and -
  // would, the session record told once it is let go; a character typed
  // into a value's field, Enter taking it as the panel's Enter does; the
  // pointer dragged over the picture, which brings the probe under it
  // (WindowEvent).
  void controllo(const WindowEvent& e);
  // The positions of the slider of `v`: ritocchi::scala around the value
  // the pass began with, or around its value now if that lies outside.
  std::vector<double> scala(ritocchi::Valore v) const;
  // How the window takes keys while these plots run.
  tastifinestra::Prese& prese() { return prese_; }

 private:
  void chiudi();
  void mostra(const VistaTenuta& v);
  // What is drawn over the picture changed, or the line: the picture held
  // is drawn again, the envelope whole, and the animation starts its
  // frames anew.
  void aggiorna();
  void disegnatenuta();
  // The probe and the panel over the page being drawn.
  void sovrapponi(misura::Sotto sotto);
  // The window's keys for what is shown: the chart's while it is held,
  // else the envelope's once it is drawn.
  void aggiornacontesto();
  void cursore(ritocchi::Valore v, std::size_t posizione, bool fermo);
  void campo(ritocchi::Valore v, int codice);
  void puntatore(int x, int y);
  // What the controls beside the picture show (showvalues).
  void mostravalori();

  Sessione& sessione_;
  tastifinestra::Prese prese_;  // first: the window reads its bindings while the plots live
  VistaInviluppo inviluppo_;
  // The picture held: which, on which page, that page's version once drawn
  // (the screen changed since: it is no longer on it), and what it covered.
  struct Tenuta {
    const VistaTenuta* vista = nullptr;
    const VistaTenuta* sotto = nullptr;  // the picture `vista` is drawn over, given back by Enter
    int pagina = 0;
    std::uint64_t versione = 0;
    int visibile = 0, sfondo = 0;  // the page shown before, and its background
    const SaveFile* file = nullptr;  // what S saved before, `quanti` of them
    int quanti = 0;
    std::array<SaveFile, 2> figura;  // what S saves while it shows: a figure, and a table if any
  } tenuta_;
  misura::Sopra sopra_;  // the probe and the panel
  misura::Posti posti_;  // where their boxes are, until the next change
  std::uint64_t versione_ = 0;  // counts the changes of the line and of what is over it
  bool animazione_ = false;     // the animation runs (else the envelope is drawn, or to be)
  std::optional<DatiLinea> primacambio_;  // the line before the last change: C's previous
  bool inviluppo_iniziato_ = false;  // the envelope drawn or being drawn: its keys are the window's
  bool adattamenti_annotati_ = false;  // the session record has this pass's matches
  DatiLinea iniziale_;  // the line the pass began with: the sliders' scales are around its values
  std::optional<DatiLinea> mossa_;  // the line before a slider that moves and is not yet let go
  std::string campo_;               // typed into a value's field so far
  int campovalore_ = -1;            // the value last typed into a field (ritocchi::Valore)
  std::string rifiutocampo_;        // why it was refused, or empty

};

// The plots of the session's pass, beside the previous pass's when the
// window's C key asks for it: the animation until a key, the envelope, and
// the key that follows it, which decides what comes next (returned as getch
// gives it).
int ondeplot(Sessione& s);
