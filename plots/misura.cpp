/*
 * Builds the overlay of the probe and the values panel as a list of drawing entries, and converts
 * between page pixels, probe steps and distances from the load. The step is the common coordinate:
 * cursor, readings and both pixel conversions go through it. The text lines are made first, then
 * measured, then given a corner by counting the picture's pixels under it; the cursor and boxes
 * are added last. The page must therefore hold the picture, without the overlay, when corners are
 * chosen. Nothing is kept here between calls: the caller's Posti carries the corners.
 */
#include "misura.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "colours.h"
#include "grandezze.h"
#include "ritocchi.h"
#include "smith.h"
#include "sonda.h"

namespace misura {
namespace {

constexpr int kCursore = gfx::kLightMagenta;  // the probe's cursor and the boxes' edges
constexpr int kScritta = gfx::kWhite;
constexpr int kScelta = gfx::kYellow;         // the panel's value selected
constexpr int kRifiuto = gfx::kLightRed;
constexpr int kRiga = 10;                     // a text row, px
// Used twice: between a box's edge and its text, and between the box and the border of the area it
// is placed in.
constexpr int kMargine = 4;
constexpr std::size_t kLarghezza = 30;       // the panel's lines of refusal, characters

struct Rettangolo {
  int x0, y0, x1, y1;  // the page's, both corners included
};

// Plot rectangle of the animation and the envelope on the page.
constexpr Rettangolo kPiano = {64, 70, 576, 315};
constexpr Rettangolo kPagina = {0, 0, gfx::kWidth - 1, gfx::kHeight - 1};

// A line of the box, and its colour.
struct Voce {
  std::string testo;
  int colore = kScritta;
};

// The format must take exactly two doubles. Text beyond 95 characters is cut, the last place being
// the terminator's.
std::string scrivi(const char* formato, double a, double b) {
  std::array<char, 96> t{};
  std::snprintf(t.data(), t.size(), formato, a, b);
  return t.data();
}

// How far, and where: a distance in metres and in wavelengths.
std::string tratto(const char* cosa, double m, double lambda) {
  return std::string(cosa) + scrivi("%.6g m, %.4f lam", m, m / lambda);
}

// Seven lines at every step, since a missing maximum or minimum still gets its line: only the
// box's width varies as the probe moves.
std::vector<Voce> vocisonda(const DatiLinea& d, int passo) {
  const Sonda s = sonda(d, distanza(d, passo));
  const double lambda = d.risultati.costanti.lambda;
  std::vector<Voce> v = {{tratto("dal carico ", s.dcarico, lambda)},
                         {tratto("dal gen.   ", s.dgeneratore, lambda)},
                         {scrivi("|V| %.6g V  |I| %.6g A", s.V, s.I)},
                         {scrivi("Z %.6g %+.6g j ohm", s.Z.real(), s.Z.imag())},
                         {scrivi("Gamma %.4f, fase %.2f gradi", s.gamma, s.arggamma)}};
  v.push_back({s.massimo ? tratto("max |V| a ", *s.massimo, lambda) : "max |V|: nessuno sulla linea"});
  v.push_back({s.minimo ? tratto("min |V| a ", *s.minimo, lambda) : "min |V|: nessuno sulla linea"});
  return v;
}

std::vector<Voce> vocipannello(const DatiLinea& d, const Sopra& s) {
  std::vector<Voce> v = {{"VALORI: su/giu, +/-, Invio, V"}};
  // Relies on the values being numbered from 0 up to kQuanti, the same numbers s.scelta holds.
  for (int k = 0; k < static_cast<int>(ritocchi::Valore::kQuanti); ++k) {
    const auto q = static_cast<ritocchi::Valore>(k);
    std::string riga = k == s.scelta ? "> " : "  ";
    riga += ritocchi::nome(d, q);
    // Marker and name fill six characters, so the values start in one column; a name longer than
    // four is cut.
    riga.resize(6, ' ');
    riga += ritocchi::testo(ritocchi::valore(d, q)) + " " + ritocchi::unita(d, q);
    v.push_back({riga, k == s.scelta ? kScelta : kScritta});
  }
  if (s.digita) v.push_back({"= " + s.riga + "_", kScelta});
  // Why a value was refused, in lines of the panel's width.
  std::string resto = s.rifiuto;
  while (!resto.empty()) {
    // The search for a space starts at index 30, one past the last character that fits, because a
    // space there still leaves a full line of 30.
    std::size_t taglio = resto.size() <= kLarghezza ? resto.size() : resto.rfind(' ', kLarghezza);
    if (taglio == std::string::npos || taglio == 0) taglio = std::min(resto.size(), kLarghezza);
    v.push_back({resto.substr(0, taglio), kRifiuto});
    resto.erase(0, std::min(resto.size(), taglio + 1));
  }
  return v;
}

// A size only, set at the origin, with 8 px to a character. Both corners are included, hence the
// -1: seven lines, the longest of 30 characters, take 248 by 78 px and give {0, 0, 247, 77}.
Rettangolo misure(const std::vector<Voce>& voci) {
  std::size_t colonne = 0;
  for (const Voce& v : voci) colonne = std::max(colonne, v.testo.size());
  const int w = static_cast<int>(colonne) * 8 + 2 * kMargine;
  const int h = static_cast<int>(voci.size()) * kRiga + 2 * kMargine;
  return {0, 0, w - 1, h - 1};
}

// Corners are inclusive, so boxes sharing a single row or column already overlap.
bool sovrappone(const Rettangolo& a, const Rettangolo& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The pixels of curves, texts and points within `r`: anything but the
// background and the grid.
int coperti(const gfx::Screen& g, int pagina, const Rettangolo& r, Sotto sotto) {
  int n = 0;
  // Clamped to the page, so that a box reaching past it reads no pixel outside.
  for (int y = std::max(r.y0, 0); y <= std::min(r.y1, gfx::kHeight - 1); ++y) {
    for (int x = std::max(r.x0, 0); x <= std::min(r.x1, gfx::kWidth - 1); ++x) {
      const int c = g.at(pagina, x, y);
      const bool griglia = sotto != Sotto::smith && (c == gfx::kLightCyan || c == gfx::kYellow);
      if (c != gfx::kBlack && !griglia) ++n;
    }
  }
  return n;
}

// The corner of `dentro` where a box of size `m` covers the fewest pixels,
// away from the boxes already placed; the first corner on a tie.
Rettangolo posto(const gfx::Screen& g, int pagina, Rettangolo m, Rettangolo dentro, Sotto sotto,
                 const std::vector<Rettangolo>& presi) {
  const int w = m.x1 + 1, h = m.y1 + 1;
  // Top right, top left, bottom right, bottom left. In kPiano a box of 248 by 78 px at the top
  // right takes columns 325 to 572 and rows 74 to 151.
  const std::array<Rettangolo, 4> angoli = {
      Rettangolo{dentro.x1 - kMargine - w + 1, dentro.y0 + kMargine, dentro.x1 - kMargine, dentro.y0 + kMargine + h - 1},
      Rettangolo{dentro.x0 + kMargine, dentro.y0 + kMargine, dentro.x0 + kMargine + w - 1, dentro.y0 + kMargine + h - 1},
      Rettangolo{dentro.x1 - kMargine - w + 1, dentro.y1 - kMargine - h + 1, dentro.x1 - kMargine, dentro.y1 - kMargine},
      Rettangolo{dentro.x0 + kMargine, dentro.y1 - kMargine - h + 1, dentro.x0 + kMargine + w - 1, dentro.y1 - kMargine}};
  Rettangolo meglio = angoli[0];
  // -1 until a corner is accepted. If all four meet a placed box, the top right one set above is
  // returned.
  int minimo = -1;
  for (const Rettangolo& a : angoli) {
    bool libero = true;
    for (const Rettangolo& p : presi) libero = libero && !sovrappone(a, p);
    if (!libero) continue;
    const int n = coperti(g, pagina, a, sotto);
    if (minimo < 0 || n < minimo) {
      minimo = n;
      meglio = a;
    }
  }
  return meglio;
}

// A box: its ground black, its edge in the cursor's colour, its lines.
void riquadro(disegno::Figura& f, const Rettangolo& r, const std::vector<Voce>& voci) {
  // The ground comes first, so that it hides the curves but not the edges and text added after it.
  for (int y = r.y0; y <= r.y1; ++y) f << disegno::Linea{{double(r.x0), double(y)}, {double(r.x1), double(y)}, {gfx::kBlack}};
  const auto lato = [&](double x0, double y0, double x1, double y1) {
    f << disegno::Linea{{x0, y0}, {x1, y1}, {kCursore}};
  };
  lato(r.x0, r.y0, r.x1, r.y0);
  lato(r.x0, r.y1, r.x1, r.y1);
  lato(r.x0, r.y0, r.x0, r.y1);
  lato(r.x1, r.y0, r.x1, r.y1);
  for (std::size_t k = 0; k < voci.size(); ++k) {
    disegno::Testo t;
    t.at = {double(r.x0 + kMargine), double(r.y0 + kMargine + static_cast<int>(k) * kRiga)};
    t.testo = voci[k].testo;
    t.colore = voci[k].colore;
    f << t;
  }
}

// The probe's cursor: the column of its step across the plots' rectangle,
// or its point on the locus, a square around it.
void cursore(disegno::Figura& f, const DatiLinea& d, int passo, Sotto sotto) {
  if (sotto == Sotto::smith) {
    const smith::Carta c = smith::carta(d);
    const smith::Pixel p = smith::pixelgamma(smith::gammad(c, distanza(d, passo)));
    const double x = p.x, y = p.y;
    f << disegno::Linea{{x - 4, y - 3}, {x + 4, y - 3}, {kCursore}} << disegno::Linea{{x - 4, y + 3}, {x + 4, y + 3}, {kCursore}}
      << disegno::Linea{{x - 4, y - 3}, {x - 4, y + 3}, {kCursore}} << disegno::Linea{{x + 4, y - 3}, {x + 4, y + 3}, {kCursore}};
    return;
  }
  // The inverse of passosotto(), in page pixels: step 1000 gives 64 + 512 * 1000 / 2000 = 320.
  const double x = kPiano.x0 + double(kPiano.x1 - kPiano.x0) * passo / kPassi;
  f << disegno::Linea{{x, double(kPiano.y0)}, {x, double(kPiano.y1)}, {kCursore}};
}

}  // namespace

// One column is about 3.9 steps. Column 320 gives 256 * 2000 / 512 = 1000; column 10, left of the
// plot, gives -211 and is held at 0.
int passosotto(int x) {
  const double passo = std::round(double(x - kPiano.x0) * kPassi / (kPiano.x1 - kPiano.x0));
  return std::clamp(static_cast<int>(passo), 0, kPassi);
}

// Tries all 2001 steps. The strict comparison keeps the earlier step on a tie; a distance that is
// not a number never wins, and with no winner the result is 0.
int passosullacarta(const DatiLinea& d, int x, int y) {
  const smith::Carta c = smith::carta(d);
  int meglio = 0;
  double minimo = INFINITY;
  for (int k = 0; k <= kPassi; ++k) {
    const smith::Pixel p = smith::pixelgamma(smith::gammad(c, distanza(d, k)));
    const double r = std::hypot(p.x - x, p.y - y);
    if (r < minimo) {
      minimo = r;
      meglio = k;
    }
  }
  return meglio;
}

// Steps run from the generator, distances from the load: on a 10 m line step 500 is 10 - 10 * 500
// / 2000 = 7.5 m.
double distanza(const DatiLinea& d, int passo) {
  const double l = lunghezza(d.usati, d.risultati.costanti);
  return l - l * passo / kPassi;
}

disegno::Figura figura(const DatiLinea& d, const Sopra& s, Sotto sotto, const gfx::Screen& g, int pagina,
                       Posti& posti) {
  disegno::Figura f;
  const gfx::Viewport vp = g.viewport();
  // What follows is in page coordinates; the plot's own viewport would shift and clip it.
  f << disegno::Finestra{0, 0, gfx::kWidth - 1, gfx::kHeight - 1};
  const Rettangolo dentro = sotto == Sotto::smith ? kPagina : kPiano;
  std::vector<Rettangolo> presi;
  std::vector<Voce> sonda, pannello;
  if (s.sonda >= 0) sonda = vocisonda(d, s.sonda);
  if (s.pannello) pannello = vocipannello(d, s);
  // Placed on the picture as it is, before anything is drawn over it.
  if (s.sonda >= 0) presi.push_back(posto(g, pagina, misure(sonda), dentro, sotto, presi));
  // Placed second, with the probe's box in presi, so the panel is the one that gives way.
  if (s.pannello) presi.push_back(posto(g, pagina, misure(pannello), dentro, sotto, presi));
  // Only the corner is the stored one. The size is this call's, so a box whose text grows extends
  // right and down.
  const auto sposta = [](Rettangolo& r, const int (&at)[2]) {
    r = {at[0], at[1], at[0] + r.x1 - r.x0, at[1] + r.y1 - r.y0};
  };
  const auto tieni = [](const Rettangolo& r, int (&at)[2]) {
    at[0] = r.x0;
    at[1] = r.y0;
  };
  std::size_t n = 0;
  // presi holds the probe's box first, if shown, then the panel's. One branch runs, so n advances
  // once.
  if (s.sonda >= 0) posti.scelti ? sposta(presi[n++], posti.sonda) : tieni(presi[n++], posti.sonda);
  if (s.pannello) posti.scelti ? sposta(presi[n], posti.pannello) : tieni(presi[n], posti.pannello);
  // One flag serves both boxes, but a corner is stored only for a box shown on the choosing call.
  posti.scelti = true;
  if (s.sonda >= 0) cursore(f, d, s.sonda, sotto);
  std::size_t k = 0;
  if (s.sonda >= 0) riquadro(f, presi[k++], sonda);
  if (s.pannello) riquadro(f, presi[k], pannello);
  f << disegno::Finestra{vp.left, vp.top, vp.right, vp.bottom} << disegno::Colore{g.colour()};
  return f;
}

}  // namespace misura
