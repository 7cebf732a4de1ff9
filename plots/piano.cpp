#include "piano.h"

#include <algorithm>
#include <memory>
#include <string>

#include "animazione.h"
#include "console.h"
#include "disegno.h"
#include "graphics.h"
#include "screen.h"
#include "smith.h"
#include "tastifinestra.h"

Piano::Piano(Sessione& s)
    : sessione_(s),
      inviluppo_(s.linea, s.precedente ? &*s.precedente : nullptr, s.impostazioni) {
  inviluppo_.sovrapponi([this] { sovrapponi(misura::Sotto::inviluppo); });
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

// A change of the line or of what is over it starts the frames anew on a
// page cleared, as a pass with those values starts them, at the same phase.
void Piano::anima() {
  animazione::impostazione();
  animazione_ = true;
  float shift = 0;
  for (;;) {
    animazione::Animazione a(sessione_.linea);
    a.sovrapponi([this] { sovrapponi(misura::Sotto::animazione); });
    const std::uint64_t v = versione_;
    shift = a.anima(sessione_.impostazioni, shift, [this, v] { return versione_ != v; });
    if (versione_ == v) break;
    cleardevice();
  }
  animazione_ = false;
  posti_ = {};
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
  tastifinestra::contesto(prese_, v == &viste::smith() || v == &viste::smithbanda() ? tastifinestra::kCarta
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

void Piano::aggiornatenuta() {
  if (tenuta()) disegnatenuta();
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
  aggiornacontesto();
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
  aggiornacontesto();
  if (&v == &viste::smith()) annotaadattamenti();
}

// `v` drawn on the held page, and what S saves of it on offer.
void Piano::mostra(const VistaTenuta& v) {
  Tenuta& t = tenuta_;
  t.vista = &v;
  holdframes(true);
  setbkcolor(v.sfondo);
  disegnatenuta();
  t.figura[0] = {v.suffisso, [this, &v] { return v.figura(sessione_.linea, sessione_.impostazioni); }};
  if (v.tabella) {
    t.figura[1] = {v.suffissotabella, [this, &v] { return v.tabella(sessione_.linea, sessione_.impostazioni); }};
  }
  setsavefiles(t.figura.data(), v.tabella ? 2 : 1);
}

void Piano::tienisopra(const VistaTenuta& v) {
  const VistaTenuta* mostrata = tenuta();
  if (!mostrata) return;
  Tenuta& t = tenuta_;
  if (mostrata == &v && t.sotto) {
    const VistaTenuta* sotto = t.sotto;
    t.sotto = nullptr;
    mostra(*sotto);
  } else if (mostrata != &v) {
    if (!t.sotto) t.sotto = mostrata;
    mostra(v);
  }
  aggiornacontesto();
}

// On a screen of its own, then on the page it is held on; the probe and
// the panel over the chart (the band's plots have no place for them).
void Piano::disegnatenuta() {
  Tenuta& t = tenuta_;
  const auto tela = std::make_unique<gfx::Screen>();
  tela->reset();
  t.vista->disegna(*tela, sessione_.linea, sessione_.impostazioni);
  if (t.vista != &viste::frequenza() && (sopra_.sonda >= 0 || sopra_.pannello)) {
    misura::Posti posti;
    disegno::disegna(*tela, misura::figura(sessione_.linea, sopra_, misura::Sotto::smith, *tela, tela->active_page(), posti));
  }
  putpage(t.pagina, tela->page(tela->active_page()));
  t.versione = gfx::screen().version(t.pagina);
}

void Piano::sovrapponi(misura::Sotto sotto) {
  if (sopra_.sonda < 0 && !sopra_.pannello) return;
  const gfx::Screen& g = gfx::screen();
  disegno::disegna(misura::figura(sessione_.linea, sopra_, sotto, g, g.active_page(), posti_));
}

void Piano::aggiorna() {
  ++versione_;
  posti_ = {};
  if (tenuta()) disegnatenuta();
  if (!animazione_) inviluppo_.aggiorna();
}

void Piano::spostasonda(int passi) {
  const int da = sopra_.sonda < 0 ? misura::kPassi : sopra_.sonda;
  sopra_.sonda = std::clamp(da + passi, 0, misura::kPassi);
  aggiorna();
}

void Piano::pannello() {
  sopra_.pannello = !sopra_.pannello;
  sopra_.digita = false;
  sopra_.rifiuto.clear();
  tastifinestra::modo(prese_, sopra_.pannello ? tastifinestra::Modo::kPannello : tastifinestra::Modo::kPiano);
  aggiorna();
}

void Piano::scegli(int verso) {
  if (!sopra_.pannello) return;
  constexpr int n = static_cast<int>(ritocchi::Valore::kQuanti);
  sopra_.scelta = (sopra_.scelta + verso % n + n) % n;
  aggiorna();
}

void Piano::ritocca(int verso) {
  if (!sopra_.pannello) return;
  const auto v = static_cast<ritocchi::Valore>(sopra_.scelta);
  const DatiLinea& d = sessione_.linea;
  const double nuovo = ritocchi::passo(d, v, verso);
  if (nuovo != ritocchi::valore(d, v)) cambia(v, nuovo);
}

void Piano::invio() {
  if (!sopra_.pannello) return;
  sopra_.digita = true;
  sopra_.riga.clear();
  sopra_.rifiuto.clear();
  tastifinestra::modo(prese_, tastifinestra::Modo::kDigitazione);
  aggiorna();
}

void Piano::digita(int codice) {
  if (!sopra_.digita) return;
  constexpr std::size_t kMassimo = 24;  // what the panel's line holds
  if (codice == 13) {
    const auto v = static_cast<ritocchi::Valore>(sopra_.scelta);
    double nuovo = 0;
    sopra_.rifiuto = ritocchi::leggi(sessione_.linea, v, sopra_.riga, nuovo);
    if (!sopra_.rifiuto.empty()) {  // asked again, as its prompt asks
      sopra_.riga.clear();
      return aggiorna();
    }
    if (nuovo != ritocchi::valore(sessione_.linea, v)) cambia(v, nuovo);
  } else if (codice == 8) {
    if (!sopra_.riga.empty()) sopra_.riga.pop_back();
    return aggiorna();
  } else if (codice != 27) {
    if (sopra_.riga.size() < kMassimo) sopra_.riga += static_cast<char>(codice);
    return aggiorna();
  }
  sopra_.digita = false;
  sopra_.riga.clear();
  tastifinestra::modo(prese_, tastifinestra::Modo::kPannello);
  aggiorna();
}

bool Piano::cambia(ritocchi::Valore v, double nuovo) {
  DatiLinea& d = sessione_.linea;
  const DatiLinea prima = d;
  const std::string nome = ritocchi::nome(d, v);
  const std::string unita = ritocchi::unita(d, v);
  if (!ritocchi::cambia(d, v, nuovo)) return false;
  d.proposti = true;
  primacambio_ = prima;
  inviluppo_.confrontacon(&*primacambio_);
  const std::string riga = "  finestra: " + nome + " " + ritocchi::testo(ritocchi::valore(prima, v)) + " → " +
                           ritocchi::testo(nuovo) + " " + unita;
  console_note(riga.c_str());
  aggiorna();
  return true;
}

void Piano::tastotenuto(int codice) {
  if (codice != 13) return;
  if (const VistaTenuta* mostrata = tenuta()) {
    if (tenuta_.sotto) tienisopra(*mostrata);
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
