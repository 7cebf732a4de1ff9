// The plots of one pass: the animation until a key, then the envelope, and
// the pictures the window's keys hold over them (viste.h). What those keys
// act on while the window shows the pass; made for the pass by ondeplot.
#pragma once

#include <array>
#include <cstdint>

#include "inviluppo.h"
#include "savefile.h"
#include "sessione.h"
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
  void sovrapponi(const VistaTenuta& v);
  // The picture held drawn again, for what the window's keys now ask of it.
  void ridisegna();
  // A key pressed in the window while a picture is held, as getch gives
  // it: Enter takes the picture off (or the one over it).
  void tastotenuto(int codice);

 private:
  void chiudi();
  void mostra(const VistaTenuta& v);

  Sessione& sessione_;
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
};

// The plots of the session's pass, beside the previous pass's when the
// window's C key asks for it: the animation until a key, the envelope, and
// the key that follows it, which decides what comes next (returned as getch
// gives it).
int ondeplot(Sessione& s);
