#include "piano.h"

#include <memory>

#include "animazione.h"
#include "console.h"
#include "graphics.h"
#include "screen.h"
#include "tastifinestra.h"

Piano::Piano(Sessione& s)
    : sessione_(s),
      inviluppo_(s.linea, s.precedente ? &*s.precedente : nullptr, s.impostazioni) {
  tastifinestra::collega(this);
}

// What the window offers and holds refers to these plots: it goes with them.
Piano::~Piano() {
  tastifinestra::collega(nullptr);
  if (tenuta_.vista) holdframes(false);
  int quanti = 0;
  const SaveFile* file = savefilesoffered(quanti);
  if (file == inviluppo_.file().data() || file == tenuta_.figura.data()) setsavefiles(nullptr, 0);
}

void Piano::anima() {
  animazione::impostazione();
  animazione::Animazione a(sessione_.linea);
  a.anima(sessione_.impostazioni);
}

void Piano::inviluppo() {
  inviluppo_.disegna();
  getch();
}

const VistaTenuta* Piano::tenuta() const {
  const Tenuta& t = tenuta_;
  const gfx::Screen& g = gfx::screen();
  const bool mostrata = t.vista && g.visual_page() == t.pagina && g.version(t.pagina) == t.versione;
  return mostrata ? t.vista : nullptr;
}

// The picture as it was before: its page, its background, what S saved.
void Piano::chiudi() {
  Tenuta& t = tenuta_;
  t.vista = nullptr;
  t.sotto = nullptr;
  holdframes(false);
  setsavefiles(t.file, t.quanti);
  setbkcolor(t.sfondo);
  setvisualpage(t.visibile);
}

// Drawn whole on a screen of its own and put on the page not shown, so
// that the drawing it interrupts goes on with its own page, viewport,
// colour and position untouched.
void Piano::tieni(const VistaTenuta& v) {
  const VistaTenuta* mostrata = tenuta();
  const VistaTenuta* base = tenuta_.sotto ? tenuta_.sotto : mostrata;
  if (mostrata) chiudi();
  if (base == &v) return;
  Tenuta& t = tenuta_;
  const gfx::Screen& g = gfx::screen();
  t.visibile = g.visual_page();
  t.sfondo = g.background();
  t.file = savefilesoffered(t.quanti);
  t.pagina = 1 - t.visibile;
  mostra(v);
  setvisualpage(t.pagina);
}

// `v` drawn on the held page, and what S saves of it on offer.
void Piano::mostra(const VistaTenuta& v) {
  Tenuta& t = tenuta_;
  const gfx::Screen& g = gfx::screen();
  const auto tela = std::make_unique<gfx::Screen>();
  tela->reset();
  v.disegna(*tela, sessione_.linea, sessione_.impostazioni);
  holdframes(true);
  setbkcolor(v.sfondo);
  putpage(t.pagina, tela->page(tela->active_page()));
  t.versione = g.version(t.pagina);
  t.vista = &v;
  t.figura[0] = {v.suffisso, [this, &v] { return v.figura(sessione_.linea, sessione_.impostazioni); }};
  if (v.tabella) t.figura[1] = {v.suffissotabella, [this, &v] { return v.tabella(sessione_.linea, sessione_.impostazioni); }};
  setsavefiles(t.figura.data(), v.tabella ? 2 : 1);
}

void Piano::sovrapponi(const VistaTenuta& v) {
  const VistaTenuta* mostrata = tenuta();
  if (!mostrata) return;
  Tenuta& t = tenuta_;
  if (mostrata == &v && t.sotto) {
    const VistaTenuta* sotto = t.sotto;
    t.sotto = nullptr;
    mostra(*sotto);
    return;
  }
  if (mostrata == &v) return;
  if (!t.sotto) t.sotto = mostrata;
  mostra(v);
}

void Piano::ridisegna() {
  if (const VistaTenuta* mostrata = tenuta()) mostra(*mostrata);
}

void Piano::tastotenuto(int codice) {
  if (codice != 13) return;
  if (const VistaTenuta* mostrata = tenuta()) {
    if (tenuta_.sotto) sovrapponi(*mostrata);
    else chiudi();
  } else {
    holdframes(false);  // the program has moved on: nothing to give back
  }
}

int ondeplot(Sessione& s) {
  Piano piano(s);
  piano.anima();
  piano.inviluppo();
  return getch();
}
