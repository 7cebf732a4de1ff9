// The travelling waves: direct voltage and current moving toward the load and
// decaying on the way, reflected ones moving back to the generator, redrawn
// frame after frame with the phase advanced by 6.28/48 rad.
#pragma once

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "datilinea.h"
#include "etichette.h"
#include "screen.h"
#include "sessione.h"

namespace animazione {

// Points on each trace.
constexpr int kPunti = 2000;
// The phase advance of a frame, rad: a period in 48 frames.
constexpr double kAvanzamento = 2 * std::numbers::pi / 48;

// The instantaneous voltage (V) and current (A) of one wave at a point, as
// the animation plots them.
struct Istante {
  double tensione, corrente;
};

// One pair of points as plotted: the column, the voltage's and the current's
// rows.
struct Coppia {
  std::int16_t x, tensione, corrente;
};

// Opens the screen and sets the clipping viewport around the plot.
void impostazione();

// The animation of one line: what every point of its traces shares is
// computed once, when it is made; each frame computes only the sines at its
// phase advance `shift` (rad) and the rows. It also keeps the points it last
// drew, so that erasing plots the very same pixels again.
class Animazione {
 public:
  explicit Animazione(const DatiLinea& d);

  // The full scale of the voltage and of the current half, V and A.
  struct Scala {
    double V, I;
  };
  // The scale of the traces drawn from now on: the direct wave's peak, or,
  // with the total shown, the largest peak of the direct, the reflected and
  // the total wave along the line, so that the total stays within its half.
  void mostratotale(bool totale);
  const Scala& scala() const { return scala_; }
  // The scale is no finite number: the line is beyond the calculation's
  // range, and nothing can be drawn.
  bool fuoriscala() const;

  // The direct and the reflected wave at `xavanti` metres from the
  // generator, at `shift`.
  Istante diretta(double xavanti, float shift) const;
  Istante riflessa(double xavanti, float shift) const;

  // The direct voltage and current along the line, kPunti points each, in
  // `colore`; the reflected ones alike.
  void dirette(float shift, int colore);
  void riflesse(float shift, int colore);
  // The total voltage and current, direct + reflected at each point the last
  // dirette and riflesse drew (their values added), on the direct wave's scale, in `colore`.
  void totali(int colore);
  // The total's points last drawn, in the order drawn (none once erased).
  std::vector<Coppia> righetotali() const;

  // Erase the traces last drawn, in the background colour, by plotting their
  // recorded points again. The reflected one stops as soon as a key is
  // waiting after a pair of points. Erasing the total forgets it.
  void cancelladirette();
  void cancellatotali();
  void cancellariflesse();

  // One whole frame at `shift`: grid, waves drawn (the total too, after
  // them, while `vista` shows the total wave, on the scale that keeps it
  // within its half; the values on the axes while it shows them) and shown,
  // waves erased, the reflected last. True when a key stopped it; the key
  // stays queued.
  bool fotogramma(float shift, const Impostazioni& vista);

  // Frames one after another, the phase advanced by kAvanzamento each, until
  // a key stops them (it stays queued for the envelope); `vista` is read at
  // every frame, so the window's keys take effect at the next one.
  void anima(const Impostazioni& vista);
  // The same from the phase `shift`, until a key or until `finita` says
  // the frames are to stop; the phase reached then.
  float anima(const Impostazioni& vista, float shift, const std::function<bool()>& finita);
  // What each frame draws over the waves before it is shown (the window's
  // probe and panel); it is erased with the frame's page cleared.
  void sovrapponi(std::function<void()> sopra) { sopra_ = std::move(sopra); }

  // What every point of a trace shares, each value the very subexpression
  // the point formulas compute, so that the pixels do not depend on it.
  struct Traccia {
    double l;          // line length, m
    double k;          // phase constant 6.28 / lambda, rad/m
    double s;          // step between points, m; 0 for a line of 0 wavelengths
    double larghezza;  // plot width W, px
    double A;          // half-plot amplitude, px: full scale of the direct wave
    std::int16_t zeroV, zeroI;  // rows of the voltage and current zero lines
    double fVd, fId, fVr, fIr;  // the report's phases at the load, in radians
    double Vdg, Idg;            // the direct wave at the generator: the scale
    double Vrg, Irg;            // the reflected wave there
    double alfa;                // attenuation constant, 1/m
  };

  // A wave at a point before the phase advance: its voltage and current
  // amplitudes there (V, A) and its phase (rad).
  struct Onda {
    double tensione, corrente, fase;
  };

  // One point of the traces: where it lies and what the two waves' formulas
  // compute there before the phase advance enters.
  struct Passo {
    double xavanti;  // distance from the generator, m
    std::int16_t x;  // column
    Onda diretta, riflessa;
  };

 private:
  // One wave's trace (`onda` of each point, its phases at the load fV and
  // fI), recording the pixels drawn, each point's voltage then current, and
  // the values.
  void disegnaonda(Onda Passo::*onda, double fV, double fI, float shift, int colore,
                   std::vector<gfx::Point>& disegnati, std::vector<Istante>& valori);

  Traccia traccia_;
  std::vector<Passo> passi_;
  Scala scaladiretta_, scalatotale_, scala_;
  // The values on the axes for each scale, and what the page's margins show.
  std::vector<etichette::Scritta> valoridiretta_, valoritotale_;
  etichette::Margini margini_;
  std::vector<gfx::Point> direttidisegnati_, riflessidisegnati_, totalidisegnati_;
  std::vector<Istante> valoridiretti_, valoririflessi_, valoritotali_;
  bool totalescritto_ = false;  // the page may hold the total wave's caption
  std::function<void()> sopra_;  // drawn over each frame, if any
};

}  // namespace animazione
