#include "piano.h"

#include <algorithm>
#include <array>
#include <cstdio>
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
      inviluppo_(s.linea, s.precedente ? &*s.precedente : nullptr, s.impostazioni),
      iniziale_(s.linea) {
  inviluppo_.sovrapponi([this] { sovrapponi(misura::Sotto::inviluppo); });
  tastifinestra::collega(this);
  mostravalori();
}

// What the window offers and holds refers to these plots: it goes with them.
Piano::~Piano() {
  tastifinestra::collega(nullptr);
  showvalues("");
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
  mostravalori();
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

void Piano::controllo(const WindowEvent& e) {
  constexpr int n = static_cast<int>(ritocchi::Valore::kQuanti);
  switch (e.kind) {
    case WindowEvent::kSlider: {
      const int v = e.value >> 12 & 0xF;
      if (v < n) cursore(static_cast<ritocchi::Valore>(v), static_cast<std::size_t>(e.value & 0x7FF), (e.value & 0x800) != 0);
      return;
    }
    case WindowEvent::kTyped: {
      const int v = e.value >> 8 & 0xF, c = e.value & 0xFF;
      if (v < n && (c == 13 || (c >= 0x20 && c < 0x7F))) campo(static_cast<ritocchi::Valore>(v), c);
      return;
    }
    case WindowEvent::kPointer: return puntatore(e.value & 0x3FF, e.value >> 10 & 0x3FF);
    default: return;
  }
}

std::vector<double> Piano::scala(ritocchi::Valore v) const {
  const DatiLinea& d = mossa_ ? *mossa_ : sessione_.linea;
  // The load's voltage and a short's current are not on one scale.
  const bool altro = v == ritocchi::Valore::Vc && iniziale_.digitati.corto != d.digitati.corto;
  const double x = ritocchi::valore(d, v);
  std::vector<double> s = ritocchi::scala(d, v, altro ? x : ritocchi::valore(iniziale_, v));
  if (s.empty() || x < s.front() || x > s.back()) s = ritocchi::scala(d, v, x);
  return s;
}

// While the slider moves, each position is the line before it changed in
// that value alone, unrecorded; let go, the change is the one the session
// record tells, from the value before the slider moved.
void Piano::cursore(ritocchi::Valore v, std::size_t posizione, bool fermo) {
  const std::vector<double> s = scala(v);
  if (posizione >= s.size()) return;
  const double nuovo = s[posizione];
  if (!mossa_) mossa_ = sessione_.linea;
  DatiLinea& d = sessione_.linea;
  if (!fermo) {
    DatiLinea provvisoria = *mossa_;
    if (!ritocchi::cambia(provvisoria, v, nuovo)) return;
    d = provvisoria;
    return aggiorna();
  }
  d = *mossa_;
  mossa_.reset();
  if (nuovo == ritocchi::valore(d, v) || !cambia(v, nuovo)) aggiorna();
}

// The field's line read as the panel's Enter reads it (ritocchi::leggi).
void Piano::campo(ritocchi::Valore v, int codice) {
  constexpr std::size_t kMassimo = 24;  // what the panel's line holds
  if (codice != 13) {
    if (campo_.size() < kMassimo) campo_ += static_cast<char>(codice);
    return;
  }
  double nuovo = 0;
  campovalore_ = static_cast<int>(v);
  rifiutocampo_ = ritocchi::leggi(sessione_.linea, v, campo_, nuovo);
  campo_.clear();
  if (rifiutocampo_.empty() && nuovo != ritocchi::valore(sessione_.linea, v) && cambia(v, nuovo)) return;
  mostravalori();
}

// On the animation and the envelope the column under the pointer, on the
// chart the point of the locus nearest it; the band's plots have no probe.
void Piano::puntatore(int x, int y) {
  const VistaTenuta* t = tenuta();
  if (t && t != &viste::smith()) return;
  sopra_.sonda = t ? misura::passosullacarta(sessione_.linea, x, y) : misura::passosotto(x);
  aggiorna();
}

// One line a value: its name, unit and description, its value, how many
// positions its slider has and where it stands, why the value typed last
// into its field was refused.
void Piano::mostravalori() {
  const DatiLinea& d = sessione_.linea;
  std::string testo;
  for (int k = 0; k < static_cast<int>(ritocchi::Valore::kQuanti); ++k) {
    const auto v = static_cast<ritocchi::Valore>(k);
    const std::vector<double> s = scala(v);
    const double x = ritocchi::valore(d, v);
    std::array<char, 256> riga{};
    std::snprintf(riga.data(), riga.size(), "%s\t%s\t%s\t%s\t%zu\t%zu\t%s\n", ritocchi::nome(d, v), ritocchi::unita(d, v),
                  ritocchi::descrizione(d, v), ritocchi::testo(x).c_str(), s.size(), ritocchi::posizione(s, x),
                  k == campovalore_ ? rifiutocampo_.c_str() : "");
    testo += riga.data();
  }
  showvalues(testo);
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
