#include "piano.h"

#include <memory>

#include "animazione.h"
#include "console.h"
#include "graphics.h"
#include "screen.h"
#include "smith.h"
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
  inviluppo_iniziato_ = true;
  aggiornacontesto();
  annotaadattamenti();
  inviluppo_.disegna();
  getch();
}

void Piano::aggiornacontesto() {
  const VistaTenuta* v = tenuta();
  tastifinestra::contesto(v == &viste::smith()     ? tastifinestra::kCarta
                          : v == nullptr && inviluppo_iniziato_ ? tastifinestra::kInviluppo
                                                               : 0U);
}

void Piano::annotaadattamenti() {
  if (adattamenti_annotati_ || !sessione_.impostazioni.adattamento) return;
  adattamenti_annotati_ = true;
  for (const std::string& riga : smith::resoconto(smith::carta(sessione_.linea))) console_note(riga.c_str());
}

adattamento::Soluzione Piano::trasformatorevicino() const {
  const smith::Carta c = smith::carta(sessione_.linea);
  return c.adattamenti.minimo.d < c.adattamenti.massimo.d ? adattamento::Soluzione::minimo
                                                          : adattamento::Soluzione::massimo;
}

// On a screen of its own, then on the page it is held on.
void Piano::disegnatenuta(const VistaTenuta& v) {
  Tenuta& t = tenuta_;
  const auto tela = std::make_unique<gfx::Screen>();
  tela->reset();
  if (v.disegnacon) v.disegnacon(*tela, sessione_.linea, sessione_.impostazioni);
  else v.disegna(*tela, sessione_.linea);
  putpage(t.pagina, tela->page(tela->active_page()));
  t.versione = gfx::screen().version(t.pagina);
}

void Piano::aggiornatenuta() {
  const VistaTenuta* v = tenuta();
  if (v && v->disegnacon) disegnatenuta(*v);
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
  holdframes(false);
  setsavefiles(t.file, t.quanti);
  setbkcolor(t.sfondo);
  setvisualpage(t.visibile);
  aggiornacontesto();
}

// Drawn whole on a screen of its own and put on the page not shown, so
// that the drawing it interrupts goes on with its own page, viewport,
// colour and position untouched.
void Piano::tieni(const VistaTenuta& v) {
  const VistaTenuta* mostrata = tenuta();
  if (mostrata) chiudi();
  if (mostrata == &v) return;
  Tenuta& t = tenuta_;
  const gfx::Screen& g = gfx::screen();
  t.visibile = g.visual_page();
  t.sfondo = g.background();
  t.file = savefilesoffered(t.quanti);
  t.pagina = 1 - t.visibile;
  holdframes(true);
  setbkcolor(v.sfondo);
  disegnatenuta(v);
  t.vista = &v;
  t.figura[0] = {v.suffisso, [this, &v] {
                   return v.figuracon ? v.figuracon(sessione_.linea, sessione_.impostazioni) : v.figura(sessione_.linea);
                 }};
  setsavefiles(t.figura.data(), 1);
  setvisualpage(t.pagina);
  aggiornacontesto();
  if (&v == &viste::smith()) annotaadattamenti();
}

void Piano::tastotenuto(int codice) {
  if (codice != 13) return;
  if (tenuta()) chiudi();
  else holdframes(false);  // the program has moved on: nothing to give back
}

int ondeplot(Sessione& s) {
  Piano piano(s);
  piano.anima();
  piano.inviluppo();
  return getch();
}
