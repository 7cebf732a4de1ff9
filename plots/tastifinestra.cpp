#include "tastifinestra.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "messages.h"
#include "misura.h"
#include "piano.h"
#include "viste.h"

namespace {

constexpr int kColonna = 20;  // where each key's description begins in F1's box

// S: the files on offer (the envelope, once drawn, or the picture held),
// and what happened, on standard error and in the window.
void salva(Piano* p) {
  Saved saved;
  if (!savefiles(saved)) {
    platform::message("Nessuna figura da salvare: S salva l'inviluppo, una volta disegnato\n");
    return;
  }
  const VistaTenuta* tenuta = p ? p->tenuta() : nullptr;
  platform::message(tenuta ? tastifinestra::resoconto(saved, tenuta->salvata, tenuta->nonsalvata)
                           : tastifinestra::salvataggio(saved));
  shownotice(tastifinestra::avviso(saved));
}

// F12: the picture shown, and what happened, on standard error and in the
// window.
void fotografa(Piano*) {
  Saved saved;
  if (!savescreen(saved)) return;
  platform::message(tastifinestra::schermata(saved));
  shownotice(tastifinestra::avviso(saved));
}

// Why C shows nothing, on standard error and in the window.
void dicenonconfronta(const char* perche) {
  platform::message(std::string(perche) + "\n");
  shownotice(perche);
}

// C: the previous pass's envelope shown if hidden, hidden if shown; there
// is none to show in the first pass, nor one that cannot share this one's
// scale, which the user is told, the setting left as it was.
void confronta(Piano* p) {
  if (!p) return;
  if (!p->sessione().precedente) return dicenonconfronta(tastifinestra::kNessunPrecedente);
  bool& confronto = p->sessione().impostazioni.confronto;
  if (!confronto) {
    if (const char* perche = p->vistainviluppo().nonconfrontabile()) return dicenonconfronta(perche);
  }
  confronto = !confronto;
  p->vistainviluppo().ridisegna();
}

// A: the values on the axes shown if hidden, hidden if shown.
void cambiavalori(Piano* p) {
  if (!p) return;
  bool& valori = p->sessione().impostazioni.valori;
  valori = !valori;
  p->vistainviluppo().ridisegna();
}

// Set once, when the program starts, by installa(): where it runs, and
// that the window takes keys at all (the plots' keys may then be taken too).
tastifinestra::Ospite ospite = tastifinestra::Ospite::kFinestra;
bool installata = false;

// F1: the box of riquadro() over the picture, until the next key.
void mostraelenco(Piano* p) {
  const std::vector<std::string>& righe = tastifinestra::riquadro(ospite, p ? p->prese().mostrati : 0);
  showhelp(righe.data(), static_cast<int>(righe.size()));
}

// T: the total wave shown if hidden, hidden if shown, from the next frame.
void cambiatotale(Piano* p) {
  if (!p) return;
  bool& totale = p->sessione().impostazioni.totale;
  totale = !totale;
}

void pausa(Piano*) { pauseframes(); }
void schermointero(Piano*) { togglefullscreen(); }

// Z: the Smith chart of the pass's line.
void carta(Piano* p) {
  if (p) p->tieni(viste::smith());
}

// B: the line across frequencies, held as Z holds the chart; while the
// chart shows, the input's Gamma over the band drawn over it.
void banda(Piano* p) {
  if (!p) return;
  const VistaTenuta* t = p->tenuta();
  if (t == &viste::smith() || t == &viste::smithbanda()) p->tienisopra(viste::smithbanda());
  else p->tieni(viste::frequenza());
}

// K: Ri and Xi in place of |Zi| and its phase, or back, for the rest of the run.
void cambiaparti(Piano* p) {
  if (!p) return;
  bool& parti = p->sessione().impostazioni.parti;
  parti = !parti;
  if (p->tenuta() == &viste::frequenza()) p->aggiornatenuta();
}

// L: the band from F/100 to 100 F on a logarithmic axis, or 0 to 4 F, for
// the rest of the run.
void cambiascala(Piano* p) {
  if (!p) return;
  bool& logaritmica = p->sessione().impostazioni.logaritmica;
  logaritmica = !logaritmica;
  const VistaTenuta* t = p->tenuta();
  if (t == &viste::frequenza() || t == &viste::smithbanda()) p->aggiornatenuta();
}

// The chart held, redrawn with the settings as they are now; the envelope
// likewise, once drawn; the matches noted in the session record the first
// time they show.
void aggiorna(Piano* p) {
  p->aggiornatenuta();
  p->vistainviluppo().ridisegna();
  p->annotaadattamenti();
}

// Y: the chart's admittance grid shown if hidden, hidden if shown.
void cambiaammettenze(Piano* p) {
  if (!p) return;
  bool& ammettenze = p->sessione().impostazioni.ammettenze;
  ammettenze = !ammettenze;
  aggiorna(p);
}

// M: the load's matches shown on the chart and in the envelope, or hidden.
void cambiaadattamento(Piano* p) {
  if (!p) return;
  bool& adattamento = p->sessione().impostazioni.adattamento;
  adattamento = !adattamento;
  aggiorna(p);
}

// 1, 2, Q: the match drawn, shown if hidden. Q takes the transformer at the
// first maximum or minimum, whichever is nearer the load, and again the
// other one.
void scegli(Piano* p, adattamento::Soluzione s) {
  if (!p) return;
  Impostazioni& v = p->sessione().impostazioni;
  v.soluzione = s;
  v.adattamento = true;
  aggiorna(p);
}
void stub1(Piano* p) { scegli(p, adattamento::Soluzione::stub1); }
void stub2(Piano* p) { scegli(p, adattamento::Soluzione::stub2); }
void trasformatore(Piano* p) {
  if (!p) return;
  using adattamento::Soluzione;
  const Soluzione ora = p->sessione().impostazioni.soluzione;
  if (ora == Soluzione::massimo || ora == Soluzione::minimo) {
    return scegli(p, ora == Soluzione::massimo ? Soluzione::minimo : Soluzione::massimo);
  }
  scegli(p, p->trasformatorevicino());
}

const tastifinestra::Tasto kTasti[] = {
    {{PhysicalKey::kPause, ""}, pausa, "Pausa", "Pause", {"ferma l'animazione fino al tasto seguente"}},
    {{PhysicalKey::kF12, ""}, fotografa, "F12", "F12", {"salva l'immagine (PNG) nella cartella corrente"},
     "scarica l'immagine (PNG)"},
    {{PhysicalKey::kNone, "sS"}, salva, "S", "S", {"salva figura (SVG) e dati (CSV) dell'inviluppo"},
     "scarica figura (SVG) e dati (CSV), in un ZIP"},
    {{PhysicalKey::kNone, "cC"}, confronta, "C", "C", {"mostra o nasconde l'inviluppo precedente, grigio"}},
    {{PhysicalKey::kNone, "tT"}, cambiatotale, "T", "T", {"mostra o nasconde l'onda totale"}},
    {{PhysicalKey::kNone, "aA"}, cambiavalori, "A", "A", {"mostra o nasconde i valori sugli assi"}},
    {{PhysicalKey::kNone, "zZ"}, carta, "Z", "Z", {"carta di Smith, S la salva; Z o Invio torna"}},
    {.tasto = {.key = PhysicalKey::kNone, .chars = "bB", .ends_pause = true}, .azione = banda, .nome = "B",
     .nome_readme = "B",
     .righe = {"risposta in frequenza, S salva; B o Invio torna", "sulla carta di Smith: Zi lungo la banda"},
     .conpiano = true},
    {.tasto = {.key = PhysicalKey::kNone, .chars = "kK", .ends_pause = true}, .azione = cambiaparti, .nome = "K",
     .nome_readme = "K",
     .righe = {"risposta in frequenza: Ri e Xi, o |Zi| e fase"}, .conpiano = true},
    {.tasto = {.key = PhysicalKey::kNone, .chars = "lL", .ends_pause = true}, .azione = cambiascala, .nome = "L",
     .nome_readme = "L",
     .righe = {"frequenze su scala lineare o logaritmica"}, .conpiano = true},
    {{PhysicalKey::kNone, "yY"}, cambiaammettenze, "Y", "Y", {"griglia delle ammettenze sulla carta"}, nullptr,
     tastifinestra::kCarta},
    {{PhysicalKey::kNone, "mM"}, cambiaadattamento, "M", "M", {"adattamento del carico: carta e inviluppo"}, nullptr,
     tastifinestra::kCarta | tastifinestra::kInviluppo},
    {{PhysicalKey::kNone, "11"}, stub1, "1", "1", {"adattamento con lo stub della soluzione 1"}, nullptr,
     tastifinestra::kCarta | tastifinestra::kInviluppo},
    {{PhysicalKey::kNone, "22"}, stub2, "2", "2", {"adattamento con lo stub della soluzione 2"}, nullptr,
     tastifinestra::kCarta | tastifinestra::kInviluppo},
    {{PhysicalKey::kNone, "qQ"}, trasformatore, "Q", "Q", {"trasformatore lambda/4 al massimo o al minimo"}, nullptr,
     tastifinestra::kCarta | tastifinestra::kInviluppo},
    {{PhysicalKey::kF11, ""}, schermointero, "F11", "F11", {"schermo intero o finestra"}},
    {{PhysicalKey::kF1, ""}, mostraelenco, "F1", "F1", {"questo elenco"}},
};

// The probe: moved by a 200th of the line, a 2000th with Shift, or to an end.
void sondasinistra(Piano* p) { if (p) p->spostasonda(-10); }
void sondadestra(Piano* p) { if (p) p->spostasonda(10); }
void sondapocosinistra(Piano* p) { if (p) p->spostasonda(-1); }
void sondapocodestra(Piano* p) { if (p) p->spostasonda(1); }
void sondageneratore(Piano* p) { if (p) p->spostasonda(-misura::kPassi); }
void sondacarico(Piano* p) { if (p) p->spostasonda(misura::kPassi); }
// V and the panel's keys.
void pannello(Piano* p) { if (p) p->pannello(); }
void precedente(Piano* p) { if (p) p->scegli(-1); }
void seguente(Piano* p) { if (p) p->scegli(1); }
void aumenta(Piano* p) { if (p) p->ritocca(1); }
void diminuisce(Piano* p) { if (p) p->ritocca(-1); }
void invio(Piano* p) { if (p) p->invio(); }

const tastifinestra::Tasto kTastiMisura[] = {
    {{PhysicalKey::kLeft, ""}, sondasinistra, "Sinistra", "Left", {"sonda di 1/200 della linea verso il generatore"}},
    {{PhysicalKey::kRight, ""}, sondadestra, "Destra", "Right", {"sonda di 1/200 della linea verso il carico"}},
    {{PhysicalKey::kShiftLeft, ""}, sondapocosinistra, "Maiusc+Sinistra", "Shift+Left", {"sonda di 1/2000 verso il generatore"}},
    {{PhysicalKey::kShiftRight, ""}, sondapocodestra, "Maiusc+Destra", "Shift+Right", {"sonda di 1/2000 verso il carico"}},
    {{PhysicalKey::kHome, ""}, sondageneratore, "Inizio", "Home", {"sonda al generatore"}},
    {{PhysicalKey::kEnd, ""}, sondacarico, "Fine", "End", {"sonda al carico"}},
    {{PhysicalKey::kNone, "vV"}, pannello, "V", "V", {"apre o chiude il pannello dei valori della linea"}},
    {{PhysicalKey::kUp, ""}, precedente, "Su", "Up", {"nel pannello, il valore precedente"}, nullptr, 0, true},
    {{PhysicalKey::kDown, ""}, seguente, "Giu'", "Down", {"nel pannello, il valore seguente"}, nullptr, 0, true},
    {{PhysicalKey::kNone, "+"}, aumenta, "+", "+", {"nel pannello, il valore scelto al passo seguente"}, nullptr, 0, true},
    {{PhysicalKey::kNone, "-"}, diminuisce, "-", "-", {"nel pannello, il valore scelto al passo precedente"}, nullptr, 0, true},
    {{PhysicalKey::kEnter, ""}, invio, "Invio", "Enter", {"nel pannello, scrive il valore scelto"}, nullptr, 0, true},
};

// While a value is typed into the panel: each printable character is a
// key of its own, then Enter, Backspace and Esc.
constexpr int kPrimo = 0x20, kUltimo = 0x7e;
constexpr std::size_t kCaratteri = kUltimo - kPrimo + 1;
constexpr std::size_t kBase = std::size(kTasti) + std::size(kTastiMisura);  // the first character's index
constexpr PhysicalKey kFineRiga[] = {PhysicalKey::kEnter, PhysicalKey::kBackspace, PhysicalKey::kEscape};
constexpr int kCodiciFine[] = {13, 8, 27};

// What F1's box says of keys that are not the window's own.
struct Voce {
  const char* nome;
  const char* righe[2];
};
constexpr Voce kPrima = {"Un tasto qualsiasi",
                         {"ferma l'animazione; sull'inviluppo disegnato,",
                          "e chiude ed esce, un altro tasto ricomincia"}};
constexpr Voce kUscite[] = {{"Ctrl-C", {"termina il programma"}}, {"Chiusura finestra", {"termina il programma"}}};

// The box's lines for one name and its one or two lines of description.
void aggiungi(std::vector<std::string>& box, const char* nome, const char* const (&righe)[2]) {
  std::string prima = nome;
  prima.resize(kColonna, ' ');
  box.push_back(prima + righe[0]);
  if (righe[1]) box.push_back(std::string(kColonna, ' ') + righe[1]);
}

// The keys F1's box lists on the chart and on the envelope, which hold no
// more lines: those that act there, 1, 2 and Q on the line of 1.
constexpr std::string_view kSullaCarta[] = {"Pausa", "F12", "S", "Z", "B", "L", "Y", "M", "1", "F11", "F1"};
constexpr std::string_view kSullInviluppo[] = {"F12", "S", "C", "A", "Z", "B", "M", "1", "F11", "F1"};
constexpr Voce kSoluzioni = {"1, 2, Q", {"stub 1, stub 2, lambda/4 (Q di nuovo: l'altro)"}};
// The keys of tastimisura(), which act on every picture of the plots: a
// line for the probe's, one for the panel's, before F11 in every box.
constexpr Voce kMisura[] = {{"Sinistra, Destra", {"sonda 1/200, Maiusc 1/2000; capi: Inizio, Fine"}},
                            {"V", {"pannello dei valori: Su, Giu', +, -, Invio"}}};

bool elencato(const tastifinestra::Tasto& t, unsigned dove) {
  const std::span<const std::string_view> elenco = dove & tastifinestra::kCarta ? std::span(kSullaCarta)
                                                   : dove != 0                  ? std::span(kSullInviluppo)
                                                                                : std::span<const std::string_view>{};
  if (elenco.empty()) return t.contesti == 0;
  return std::find(elenco.begin(), elenco.end(), t.nome) != elenco.end();
}

// All of F1's box, as riquadro() describes it; a page has no window to
// close.
std::vector<std::string> componi(tastifinestra::Ospite dove, unsigned contesti) {
  std::vector<std::string> box = {"TASTI DELLA FINESTRA", ""};
  if (!(contesti & tastifinestra::kCarta)) aggiungi(box, kPrima.nome, kPrima.righe);
  for (const tastifinestra::Tasto& t : kTasti) {
    if (!elencato(t, contesti)) continue;
    if (std::string_view(t.nome) == "F11") {
      for (const Voce& v : kMisura) aggiungi(box, v.nome, v.righe);
    }
    if (std::string_view(t.nome) == "1") {
      aggiungi(box, kSoluzioni.nome, kSoluzioni.righe);
      continue;
    }
    const char* const righe[2] = {tastifinestra::primariga(t, dove), t.righe[1]};
    aggiungi(box, t.nome, righe);
  }
  const std::size_t uscite = dove == tastifinestra::Ospite::kPagina ? 1 : std::size(kUscite);
  for (std::size_t k = 0; k < uscite; ++k) aggiungi(box, kUscite[k].nome, kUscite[k].righe);
  box.push_back("");
  box.push_back("Un tasto qualsiasi chiude questo elenco");
  return box;
}

// What the window queued, between frames or in a key wait, for the plots
// that run (`piano`, nullptr when none do): a key of the table pressed runs
// its action; a key pressed while the picture is held goes to the plots,
// which hold it.
void gestisci(void* piano, const WindowEvent& evento) {
  Piano* p = static_cast<Piano*>(piano);
  if (evento.kind == WindowEvent::kHeldKey) {
    if (p) p->tastotenuto(evento.value);
    return;
  }
  if (evento.kind != WindowEvent::kOwnKey) {
    if (p) p->controllo(evento);
    return;
  }
  if (evento.value < 0) return;
  const auto k = static_cast<std::size_t>(evento.value);
  if (k < std::size(kTasti)) return kTasti[k].azione(p);
  if (k < kBase) return kTastiMisura[k - std::size(kTasti)].azione(p);
  if (!p) return;
  if (k < kBase + kCaratteri) return p->digita(static_cast<int>(k - kBase) + kPrimo);
  if (k < kBase + kCaratteri + std::size(kFineRiga)) p->digita(kCodiciFine[k - kBase - kCaratteri]);
}

// The bindings of each way of taking keys, index for index: the window's
// own keys, the probe's and the panel's, each character typed, the ends of
// a line; those not taken in a way never match.
struct Legami {
  std::array<WindowKeyBinding, kBase + kCaratteri + std::size(kFineRiga)> legami{};
  std::array<char, 2 * kCaratteri> caratteri{};  // each character as a string of its own
};

const Legami& tabella(tastifinestra::Modo m) {
  static const auto fai = [](tastifinestra::Modo modo) {
    Legami l;
    const bool digita = modo == tastifinestra::Modo::kDigitazione;
    for (WindowKeyBinding& b : l.legami) b = {PhysicalKey::kNone, ""};
    for (std::size_t k = 0; k < std::size(kTasti); ++k) {
      const WindowKeyBinding& t = kTasti[k].tasto;
      if (!digita || t.key != PhysicalKey::kNone) l.legami[k] = t;
    }
    for (std::size_t k = 0; k < std::size(kTastiMisura); ++k) {
      const tastifinestra::Tasto& t = kTastiMisura[k];
      const bool preso = digita ? t.tasto.key != PhysicalKey::kNone && t.tasto.key != PhysicalKey::kEnter &&
                                      !t.pannello
                                : !t.pannello || modo == tastifinestra::Modo::kPannello;
      if (preso) l.legami[std::size(kTasti) + k] = t.tasto;
    }
    if (!digita) return l;
    for (std::size_t k = 0; k < kCaratteri; ++k) {
      l.caratteri[2 * k] = static_cast<char>(kPrimo + static_cast<int>(k));
      l.legami[kBase + k] = {PhysicalKey::kNone, &l.caratteri[2 * k]};
    }
    for (std::size_t k = 0; k < std::size(kFineRiga); ++k) l.legami[kBase + kCaratteri + k] = {kFineRiga[k], ""};
    return l;
  };
  static const Legami piano = fai(tastifinestra::Modo::kPiano);
  static const Legami pannello = fai(tastifinestra::Modo::kPannello);
  static const Legami digitazione = fai(tastifinestra::Modo::kDigitazione);
  switch (m) {
    case tastifinestra::Modo::kPannello: return pannello;
    case tastifinestra::Modo::kDigitazione: return digitazione;
    case tastifinestra::Modo::kPiano: break;
  }
  return piano;
}

// The bindings for `mostrati` pictures shown and keys taken in way `modo`:
// the table's own keys, those of pictures not shown off (ordinary keys
// there), those of plots alone none while no plots run, and while plots run
// the probe's and the panel's as they take keys in that way.
void fai(std::vector<WindowKeyBinding>& legami, unsigned mostrati, tastifinestra::Modo modo, bool conpiano) {
  const Legami& base = tabella(modo);
  const std::size_t quanti = conpiano ? base.legami.size() : std::size(kTasti);
  legami.assign(base.legami.begin(), base.legami.begin() + static_cast<std::ptrdiff_t>(quanti));
  for (std::size_t k = 0; k < std::size(kTasti); ++k) {
    if (kTasti[k].conpiano && !conpiano) legami[k] = {PhysicalKey::kNone, ""};
    legami[k].off = kTasti[k].contesti != 0 && (kTasti[k].contesti & mostrati) == 0;
  }
}

// The plots' bindings as `p` says, taken by the window from now.
void prendi(tastifinestra::Prese& p) {
  fai(p.legami, p.mostrati, p.modo, true);
  setwindowkeys(p.legami.data(), static_cast<int>(p.legami.size()));
}

}  // namespace

namespace tastifinestra {

std::span<const Tasto> tasti() { return kTasti; }

const char* primariga(const Tasto& t, Ospite dove) {
  return dove == Ospite::kPagina && t.pagina ? t.pagina : t.righe[0];
}

const std::vector<std::string>& riquadro(Ospite dove, unsigned contesti) {
  // The box of each host, for each set of pictures shown: the chart's when
  // it is among them.
  static const auto riquadri = [] {
    std::array<std::array<std::vector<std::string>, 3>, 2> r;
    for (const Ospite o : {Ospite::kFinestra, Ospite::kPagina}) {
      for (const unsigned c : {0U, unsigned{kInviluppo}, unsigned{kCarta}}) {
        r[o == Ospite::kPagina ? 1 : 0][c == 0 ? 0 : c == kInviluppo ? 1 : 2] = componi(o, c);
      }
    }
    return r;
  }();
  const std::size_t quale = contesti & kCarta ? 2 : contesti != 0 ? 1 : 0;
  return riquadri[dove == Ospite::kPagina ? 1 : 0][quale];
}


void installa(Ospite dove) {
  ospite = dove;
  installata = true;
  static const std::vector<WindowKeyBinding> senzapiano = [] {
    std::vector<WindowKeyBinding> l;
    fai(l, 0, Modo::kPiano, false);
    return l;
  }();
  setwindowkeys(senzapiano.data(), static_cast<int>(senzapiano.size()));
  setwindowhandler(gestisci, nullptr);
}

std::span<const Tasto> tastimisura() { return kTastiMisura; }

// With no plots running the window takes its own keys alone, as it always
// has: the arrows, Home and End are keys like any other.
void collega(Piano* p) {
  if (p) {
    p->prese() = Prese{};
    if (installata) prendi(p->prese());
  } else if (installata) {
    installa(ospite);
  }
  setwindowhandler(gestisci, p);
}

void modo(Prese& p, Modo m) {
  p.modo = m;
  if (installata) prendi(p);
}

void contesto(Prese& p, unsigned contesti) {
  p.mostrati = contesti;
  if (installata) prendi(p);
}

std::string resoconto(const Saved& saved, const char* salvato, const char* non) {
  std::string text;
  if (!saved.paths.empty()) text = std::string(salvato) + "\n";
  for (const std::string& path : saved.paths) text += path + "\n";
  if (!saved.reason.empty()) text += non + saved.reason + "\n" + saved.wanted + "\n";
  return text;
}

std::string schermata(const Saved& saved) {
  if (!saved.paths.empty()) return "Schermata salvata:\n" + saved.paths.front() + "\n";
  return "Schermata non salvata: " + saved.reason + "\n" + saved.wanted + "\n";
}

namespace {

// The last part of a path.
std::string nome(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// `text` in the window's font, which has ASCII only: an accented vowel as
// the vowel and an apostrophe, anything else beyond ASCII as '?'.
std::string ascii(const std::string& text) {
  static const char* const kAccentate[][2] = {{"à", "a'"}, {"è", "e'"}, {"é", "e'"}, {"ì", "i'"},
                                              {"ò", "o'"}, {"ù", "u'"}};
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte < 0x80) {
      out += text[k++];
      continue;
    }
    std::size_t lunghezza = 1;
    auto seguito = [&](std::size_t at) { return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    while (seguito(k + lunghezza)) ++lunghezza;
    const std::string carattere = text.substr(k, lunghezza);
    std::string resa = "?";
    for (const auto& a : kAccentate) {
      if (carattere == a[0]) resa = a[1];
    }
    out += resa;
    k += lunghezza;
  }
  return out;
}

}  // namespace

namespace {

// How many characters the window's box holds on its one line.
constexpr std::size_t kColonneAvviso = 76;

// The extension of a path, its dot included ("" for none).
std::string estensione(const std::string& path) { return path.substr(std::min(path.find_last_of('.'), path.size())); }

// A save that stopped halfway, in the box's line: the file saved and the
// one not, with why; by their extensions alone when their names (dated,
// some 40 characters each) would not fit the box, as " e .csv" names the
// second file of a whole save. Standard error has the full paths.
std::string mezzo(const std::string& salvato, const std::string& non, const std::string& perche) {
  std::string intero = ascii("Salvato: " + salvato + "; non salvato: " + non + ": " + perche);
  if (intero.size() <= kColonneAvviso) return intero;
  return ascii("Salvato: " + estensione(salvato) + "; non salvato: " + estensione(non) + ": " + perche);
}

}  // namespace

std::string avviso(const Saved& saved) {
  if (saved.paths.empty()) return ascii("Non salvato: " + saved.reason);
  if (!saved.reason.empty()) return mezzo(nome(saved.paths.front()), nome(saved.wanted), saved.reason);
  std::string text = "Salvato: " + nome(saved.paths.front());
  for (std::size_t k = 1; k < saved.paths.size(); ++k) text += " e " + estensione(saved.paths[k]);
  return ascii(text);
}

std::string salvataggio(const Saved& saved) { return resoconto(saved, "Inviluppo salvato:", "Inviluppo non salvato: "); }

std::string salvataggiocarta(const Saved& saved) {
  return resoconto(saved, viste::smith().salvata, viste::smith().nonsalvata);
}

}  // namespace tastifinestra
