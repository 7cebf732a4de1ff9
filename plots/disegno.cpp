/*
 * Turns one list of primitives either into strokes on a screen or into SVG text. Both ways walk
 * the elements in order and pick a branch by the variant's type, passing over those that mean
 * nothing to the medium. On the screen, plot units become whole pixels through pixelpiano, while
 * the SVG side keeps them as doubles through foglio. The order of the list matters: later elements
 * paint over earlier ones, and a viewport, a colour or an open group stays in force for what
 * follows.
 */
#include "disegno.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "colours.h"
#include "datilinea.h"
#include "graphics.h"
#include "screen.h"
#include "svg.h"

namespace disegno {
namespace {

// The screen as the plots draw on it: the program's, through the drawing
// calls, or a screen of its own (a picture held over the plots).
struct Schermo {
  gfx::Screen* tela;  // nullptr: the program's
  // The leading :: is needed here and below: inside the struct the bare name would find the member
  // itself, not the global drawing call.
  void setcolor(int c) const { tela ? tela->setcolor(c) : ::setcolor(c); }
  void line(int x1, int y1, int x2, int y2) const { tela ? tela->line(x1, y1, x2, y2) : ::line(x1, y1, x2, y2); }
  void putpixel(int x, int y, int c) const { tela ? tela->putpixel(x, y, c) : ::putpixel(x, y, c); }
  void moveto(int x, int y) const { tela ? tela->moveto(x, y) : ::moveto(x, y); }
  void outtext(const char* t) const { tela ? tela->outtext(t) : ::outtext(t); }
  void setviewport(int l, int t, int r, int b) const {
    tela ? tela->setviewport(l, t, r, b, 1) : ::setviewport(l, t, r, b, 1);
  }
};

// Halves go upward, also below zero: 2.5 gives 3 and -2.5 gives -2.
std::int16_t arrotonda(double v) { return pixel(std::floor(v + 0.5)); }

struct Px {
  std::int16_t x, y;
  // INT16_MIN stands for a coordinate without a pixel, and one such coordinate is enough to rule
  // the point out.
  bool disegnabile() const { return x != INT16_MIN && y != INT16_MIN; }
};

// A point's pixel: the nearest, through the Mappa if it is in the plot's
// units; -32768 where it has none.
Px pixeldi(const Mappa& m, Punto p, bool piano) {
  if (!piano) return {arrotonda(p.x), arrotonda(p.y)};
  const gfx::Point q = pixelpiano(m, p);
  return {q.x, q.y};
}

// The chords between the pixels that exist, dashed: 4 pixels drawn, 4 left.
void chorde(const Schermo& s, const Mappa& m, const std::vector<Punto>& punti, const Tratto& t, bool piano) {
  s.setcolor(t.colore);
  double lunghezza = 0;
  for (std::size_t k = 1; k < punti.size(); ++k) {
    const Px a = pixeldi(m, punti[k - 1], piano), b = pixeldi(m, punti[k], piano);
    if (!a.disegnabile() || !b.disegnabile()) continue;
    // A chord is drawn or skipped whole, by the length reached at its start: at 3 it is drawn, at
    // 5 skipped, at 9 drawn again (9 mod 8 is 1). Dashes come out even only while chords are short
    // beside 4 pixels.
    if (!t.trattini || std::fmod(lunghezza, 8.0) < 4) s.line(a.x, a.y, b.x, b.y);
    // Skipped chords count too, or the first gap would never end. Chords without a pixel add
    // nothing, so the pattern resumes where it stopped.
    lunghezza += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  }
}

// Steps of half a degree, in plot units; chorde does the mapping. Both k = 0 and k = 720 are kept,
// 721 points, so that the last chord closes the ring.
std::vector<Punto> puntidelcerchio(const Cerchio& c) {
  constexpr int kCorde = 720;
  constexpr double t1 = 2 * std::numbers::pi;
  std::vector<Punto> p;
  p.reserve(kCorde + 1);
  for (int k = 0; k <= kCorde; ++k) {
    const std::complex<double> z = std::complex<double>(c.centro.x, c.centro.y) + std::polar(c.raggio, t1 * k / kCorde);
    p.push_back({z.real(), z.imag()});
  }
  return p;
}

void disegnamarca(const Schermo& s, const Mappa& m, const Marca& c) {
  const Px p = pixeldi(m, c.at, true);
  if (!p.disegnabile()) return;
  s.setcolor(c.tratto.colore);
  if (c.quadrato) {
    s.line(p.x - 4, p.y - 3, p.x + 4, p.y - 3);
    s.line(p.x + 4, p.y - 3, p.x + 4, p.y + 3);
    s.line(p.x + 4, p.y + 3, p.x - 4, p.y + 3);
    s.line(p.x - 4, p.y + 3, p.x - 4, p.y - 3);
  } else {
    s.line(p.x - 4, p.y - 3, p.x + 4, p.y + 3);
    s.line(p.x - 4, p.y + 3, p.x + 4, p.y - 3);
  }
  // The offset is added after the mapping, so the name stays the same number of pixels from its
  // mark at any plot scale.
  s.moveto(arrotonda(p.x + c.dx), arrotonda(p.y + c.dy));
  s.outtext(c.nome.c_str());
}

void disegnatesto(const Schermo& s, const Mappa& m, const Testo& t) {
  double x = t.at.x, y = t.at.y;
  if (t.piano) {
    const Px p = pixeldi(m, t.at, true);
    x = p.x, y = p.y;
  }
  x += t.dx;
  // A character is 8 pixels wide, so half the text is 4 for each: "ABC" moves 12 to the left.
  if (t.ancora == Ancora::centro) x -= 4.0 * double(t.testo.size());
  y = y + t.dy + t.alzo;
  const int px = arrotonda(x), py = arrotonda(y);
  if (t.sufondo) {  // so that the lines it crosses do not hide it
    s.setcolor(gfx::kBlack);
    // Leaves a pixel of margin around the glyphs: three characters at px give columns px - 1 to px
    // + 24, and ten rows.
    for (int riga = -1; riga <= 8; ++riga) s.line(px - 1, py + riga, px + 8 * int(t.testo.size()), py + riga);
  }
  // Set after the ground, which may have left black as the current colour.
  s.setcolor(t.colore);
  s.moveto(px, py);
  s.outtext(t.testo.c_str());
}

void disegnasu(const Schermo& s, const Figura& f) {
  for (const Elemento& e : f.elementi) {
    if (const auto* l = std::get_if<Linea>(&e)) {
      const Px a = pixeldi(f.mappa, l->a, l->piano), b = pixeldi(f.mappa, l->b, l->piano);
      s.setcolor(l->tratto.colore);
      s.line(a.x, a.y, b.x, b.y);
    } else if (const auto* p = std::get_if<Polilinea>(&e)) {
      chorde(s, f.mappa, p->punti, p->tratto, p->piano);
    } else if (const auto* c = std::get_if<Cerchio>(&e)) {
      chorde(s, f.mappa, puntidelcerchio(*c), c->tratto, true);
    } else if (const auto* k = std::get_if<Marca>(&e)) {
      disegnamarca(s, f.mappa, *k);
    } else if (const auto* t = std::get_if<Testo>(&e)) {
      disegnatesto(s, f.mappa, *t);
    } else if (const auto* x = std::get_if<Pixels>(&e)) {
      for (const Pixel& q : x->pixel) s.putpixel(q.x, q.y, q.colore);
    } else if (const auto* w = std::get_if<Finestra>(&e)) {
      // Nothing restores the viewport when the figure ends, so it also holds for whatever is drawn
      // next.
      s.setviewport(w->sinistra, w->alto, w->destra, w->basso);
    } else if (const auto* o = std::get_if<Colore>(&e)) {
      s.setcolor(o->colore);
    }
  }
}

// The figure's page coordinates of a point.
Punto foglio(const Mappa& m, Punto p, bool piano) {
  if (!piano) return p;
  // Page rows grow downward, hence the minus: with y0 = 200 and sy = 10, a height of 3 lands at
  // 170. The default Mappa's sy of -1 cancels it and leaves points as they are.
  return {m.x0 + m.sx * p.x, m.y0 - m.sy * p.y};
}

// The result has no leading space; callers that join it to other attributes put one in.
std::string stile(const Tratto& t) {
  if (!t.rgb) return "";
  std::string s = std::string("stroke=\"") + t.rgb + "\" stroke-width=\"" + svg::cifre(t.spessore) + "\"";
  if (t.trattini) s += std::string(" stroke-dasharray=\"") + t.trattini + "\"";
  return s;
}

const char* ancora(Ancora a) {
  switch (a) {
    case Ancora::inizio: return "start";
    case Ancora::centro: return "middle";
    case Ancora::fine: return "end";
    case Ancora::eredita: break;
  }
  // Lets callers leave text-anchor out, so that the enclosing group's value applies.
  return nullptr;
}

// Each attribute written with a space before it but the first.
void attributo(std::string& a, const std::string& nome, const std::string& valore) {
  if (!a.empty()) a += ' ';
  a += nome + "=\"" + valore + "\"";
}

std::string gruppo(const Gruppo& g) {
  std::string a;
  if (g.id) attributo(a, "id", g.id);
  if (g.classe) attributo(a, "class", g.classe);
  if (g.dimensione) attributo(a, "font-size", std::to_string(g.dimensione));
  if (ancora(g.ancora)) attributo(a, "text-anchor", ancora(g.ancora));
  if (g.riempimento) attributo(a, "fill", g.riempimento);
  if (g.tratto.rgb) a += ' ' + stile(g.tratto);
  // The tag stays open, so the list needs a FineGruppo for each Gruppo.
  return "<g " + a + ">" + (g.inlinea ? "" : "\n");
}

std::string testo(const Mappa& m, const Testo& t) {
  const Punto p = foglio(m, t.at, t.piano);
  const double x = p.x + t.dx, y = p.y + t.dy + t.alzo;
  std::string a;
  if (t.dimensione) attributo(a, "font-size", std::to_string(t.dimensione));
  if (ancora(t.ancora)) attributo(a, "text-anchor", ancora(t.ancora));
  // The centre of rotation is the text's own final position, offsets included, so turning it does
  // not move its anchor point.
  if (t.ruotato) attributo(a, "transform", "rotate(-90 " + svg::coord(x) + " " + svg::coord(y) + ")");
  return svg::scritta(x, y, a, t.testo);
}

std::string polilinee(const Mappa& m, const Polilinea& p) {
  std::string t, tratto;
  // Ends the current run of points and starts an empty one; an empty run writes nothing, so
  // consecutive breaks leave no empty elements.
  auto chiudi = [&] {
    if (!tratto.empty()) t += "<polyline points=\"" + tratto + "\"/>\n";
    tratto.clear();
  };
  for (const Punto& q : p.punti) {
    const Punto f = foglio(m, q, p.piano);
    // Tested after the mapping, so a finite point that overflows there breaks the line as well.
    // Points 1, 2, NaN, 4 give two polylines: 1 and 2, then 4 alone.
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) {
      chiudi();
      continue;
    }
    if (!tratto.empty()) tratto += ' ';
    tratto += svg::coord(f.x) + ',' + svg::coord(f.y);
  }
  chiudi();
  return t;
}

std::string cerchio(const Mappa& m, const Cerchio& c) {
  if (!std::isfinite(c.raggio)) return "";
  const Punto p = foglio(m, c.centro, true);
  // The radius is scaled by sx alone, so the circle agrees with points mapped by foglio only where
  // sx and sy have the same size.
  return std::string("<circle") + (c.id ? std::string(" id=\"") + c.id + "\"" : "") + " cx=\"" + svg::coord(p.x) +
         "\" cy=\"" + svg::coord(p.y) + "\" r=\"" + svg::coord(m.sx * c.raggio) + "\" fill=\"none\" " +
         stile(c.tratto) + "/>\n";
}

std::string marca(const Mappa& m, const Marca& c) {
  const Punto p = foglio(m, c.at, true);
  // The name is dropped together with the dot, as disegnamarca does on the screen.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "";
  return "<circle cx=\"" + svg::coord(p.x) + "\" cy=\"" + svg::coord(p.y) + "\" r=\"5\" fill=\"#000000\"/>\n" +
         svg::scritta(p.x + c.dx, p.y + c.dy, "", c.nome);
}

std::string rettangolo(const Rettangolo& r) {
  return std::string("<rect id=\"") + r.id + "\" x=\"" + svg::coord(r.x) + "\" y=\"" + svg::coord(r.y) +
         "\" width=\"" + svg::coord(r.larghezza) + "\" height=\"" + svg::coord(r.altezza) + "\" fill=\"" +
         (r.riempimento ? r.riempimento : "none") + "\" " + stile(r.tratto) + "/>\n";
}

std::string elemento(const Mappa& m, const Elemento& e) {
  if (const auto* l = std::get_if<Linea>(&e)) {
    const Punto a = foglio(m, l->a, l->piano), b = foglio(m, l->b, l->piano);
    return svg::segmento(a.x, a.y, b.x, b.y, stile(l->tratto));
  }
  if (const auto* p = std::get_if<Polilinea>(&e)) return polilinee(m, *p);
  if (const auto* c = std::get_if<Cerchio>(&e)) return cerchio(m, *c);
  if (const auto* k = std::get_if<Marca>(&e)) return marca(m, *k);
  if (const auto* t = std::get_if<Testo>(&e)) return testo(m, *t);
  if (const auto* r = std::get_if<Rettangolo>(&e)) return rettangolo(*r);
  if (const auto* g = std::get_if<Gruppo>(&e)) return gruppo(*g);
  if (std::holds_alternative<FineGruppo>(e)) return "</g>\n";
  return "";  // the screen's alone
}

}  // namespace

gfx::Point pixelpiano(const Mappa& m, Punto p) {
  // Rounding comes last, on the mapped value: with x0 = 100 and sx = 10, 1.26 becomes 112.6 and
  // then column 113.
  return {arrotonda(m.x0 + m.sx * p.x), arrotonda(m.y0 - m.sy * p.y)};
}

void disegna(const Figura& f) { disegnasu(Schermo{nullptr}, f); }

void disegna(gfx::Screen& g, const Figura& f) { disegnasu(Schermo{&g}, f); }

std::string svg(const Figura& f) {
  // Before :: the compiler looks up only namespaces and types, so svg:: still reaches the
  // namespace although this function has the same name.
  std::string t = svg::apertura(f.larghezza, f.altezza, f.titolo);
  for (const Elemento& e : f.elementi) t += elemento(f.mappa, e);
  return t + "</svg>\n";
}

}  // namespace disegno
