// The standing-wave envelope: the modulus of the voltage and of the current
// times |Zo| at 20000 points from the generator (left) to the load (right).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "adattamento.h"
#include "datilinea.h"
#include "savefile.h"
#include "sessione.h"

// One point of the envelope, the values computed for it while drawing.
struct PuntoInviluppo {
  double distcarico;  // distance from the load, m
  double Vx;          // voltage modulus there, V
  double Ix;          // current modulus there, A
};

// An envelope: the line it is of (kept by whoever made it), and its points
// from the generator to the load.
struct Inviluppo {
  const DatiLinea* dati = nullptr;
  std::vector<PuntoInviluppo> punti;
};
// The envelope of the line `d`, its points as the envelope plot computes them.
Inviluppo calcolainviluppo(const DatiLinea& d);
// The envelope of the line `d` with the match `s` in place (M), at the
// points of `semplice`, its envelope as it is: from the load to the stub or
// the transformer the same; beyond, toward the generator, the wave of the
// matched line, one incident wave (flat on a lossless line); inside the
// transformer's quarter wave, its own standing wave. Its `dati` is `d`;
// no points where the match cannot be made.
struct Adattato {
  Inviluppo inviluppo;
  adattamento::Soluzione soluzione{};
  double d = 0;    // the match's distance from the load, m
  double ros = 1;  // the standing-wave ratio toward the generator from it
};
Adattato calcolaadattato(const DatiLinea& d, adattamento::Soluzione s, const Inviluppo& semplice);
// Its full scale: the load end's maximum carried back to the generator, V.
double fondoscala(const Inviluppo& inv);
// Whether part of it is beyond the calculation's range, so that the window
// cannot draw it: its full scale or the line's values at the generator
// (fuoriscala() of the report), where its values are largest, no finite
// number.
bool fuoriscala(const Inviluppo& inv);

// The envelope's view of one pass: the line of the session's pass, beside
// the previous pass's while the window's C key shows it, with the values on
// the axes while A shows them.
class VistaInviluppo {
 public:
  // `linea`, `precedente` (nullptr: the first pass) and `vista` are the
  // session's, read as they are when it draws.
  VistaInviluppo(const DatiLinea& linea, const DatiLinea* precedente, const Impostazioni& vista);
  VistaInviluppo(const VistaInviluppo&) = delete;  // its files refer to it
  VistaInviluppo& operator=(const VistaInviluppo&) = delete;

  // Drawn on page 1, point by point with no key test, each point computed
  // as it is drawn, 800 a frame; then drawn again if C or A changed what it
  // shows meanwhile. From then on S saves it.
  void disegna();
  // Once drawn, drawn again if what C and A show has changed since; before
  // that, nothing (the drawing in progress looks once it is done).
  void ridisegna();

  // The line changed, or what is drawn over it: once drawn, the envelope is
  // computed and drawn again whole at once; while it is drawn, the drawing
  // stops at its next frame and so ends.
  void aggiorna();
  // The envelope C shows under it from now on (nullptr: none).
  void confrontacon(const DatiLinea* precedente);
  // What is drawn over the envelope once it is drawn (the window's probe and
  // panel).
  void sovrapponi(std::function<void()> sopra) { sopra_ = std::move(sopra); }

  bool disegnato() const { return stato_ == Stato::disegnato; }
  // The envelope drawn, its points from the generator so far.
  const Inviluppo& mostrato() const { return mostrato_; }
  // The previous pass's envelope drawn under it, or nullptr when it shows none.
  const Inviluppo* confrontato() const;
  // The envelope with the match in place drawn over it (M), or nullptr.
  const Adattato* adattato() const;
  // Why the previous pass's envelope cannot be drawn beside this one
  // (confronto::ostacolo()), or nullptr when it can or there is none. C
  // shows nothing of it then.
  const char* nonconfrontabile();
  // What S saves while the envelope is shown: its SVG figure and its CSV table.
  std::span<const SaveFile> file() const { return file_; }

 private:
  struct Aspetto {
    bool confronto;  // the previous pass's envelope, in grey
    bool valori;     // the values on the axes
    bool adattamento;  // the envelope with the match in place, over it
    adattamento::Soluzione soluzione;  // which match
    bool operator==(const Aspetto&) const = default;
  };
  enum class Stato { nascosto, disegno, disegnato };

  Aspetto aspetto();
  const Inviluppo& precedente();
  void sfondo();

  const DatiLinea& linea_;
  const DatiLinea* lineaprecedente_;
  const Impostazioni& vista_;
  Inviluppo mostrato_;
  std::optional<Inviluppo> precedente_;  // computed the first time it is shown
  std::optional<Adattato> adattato_;     // computed for the match drawn, once the envelope is
  Stato stato_ = Stato::nascosto;
  Aspetto disegnatocon_{};  // what the page was drawn with
  bool rifare_ = false;     // the line changed while it was drawn
  std::function<void()> sopra_;
  std::array<SaveFile, 2> file_;
};
