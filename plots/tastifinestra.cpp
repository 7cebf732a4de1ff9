#include "tastifinestra.h"

#include <algorithm>
#include <array>

#include "messages.h"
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

tastifinestra::Ospite ospite = tastifinestra::Ospite::kFinestra;  // set once, by installa()

// F1: the box of riquadro() over the picture, until the next key.
void mostraelenco(Piano*) {
  const std::vector<std::string>& righe = tastifinestra::riquadro(ospite);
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
  if (t == &viste::smith() || t == &viste::smithbanda()) p->sovrapponi(viste::smithbanda());
  else p->tieni(viste::frequenza());
}

// K: Ri and Xi in place of |Zi| and its phase, or back, for the rest of the run.
void cambiaparti(Piano* p) {
  if (!p) return;
  bool& parti = p->sessione().impostazioni.parti;
  parti = !parti;
  if (p->tenuta() == &viste::frequenza()) p->ridisegna();
}

// L: the band from F/100 to 100 F on a logarithmic axis, or 0 to 4 F, for
// the rest of the run.
void cambiascala(Piano* p) {
  if (!p) return;
  bool& logaritmica = p->sessione().impostazioni.logaritmica;
  logaritmica = !logaritmica;
  const VistaTenuta* t = p->tenuta();
  if (t == &viste::frequenza() || t == &viste::smithbanda()) p->ridisegna();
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
    {{PhysicalKey::kNone, "bB", true}, banda, "B", "B",
     {"risposta in frequenza, S salva; B o Invio torna", "sulla carta di Smith: Zi lungo la banda"}, nullptr, true},
    {{PhysicalKey::kNone, "kK", true}, cambiaparti, "K", "K", {"risposta in frequenza: Ri e Xi, o |Zi| e fase"},
     nullptr, true},
    {{PhysicalKey::kNone, "lL", true}, cambiascala, "L", "L", {"frequenze su scala lineare o logaritmica"},
     nullptr, true},
    {{PhysicalKey::kF11, ""}, schermointero, "F11", "F11", {"schermo intero o finestra"}},
    {{PhysicalKey::kF1, ""}, mostraelenco, "F1", "F1", {"questo elenco"}},
};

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

// All of F1's box, as riquadro() describes it; a page has no window to
// close.
std::vector<std::string> componi(tastifinestra::Ospite dove) {
  std::vector<std::string> box = {"TASTI DELLA FINESTRA", ""};
  aggiungi(box, kPrima.nome, kPrima.righe);
  for (const tastifinestra::Tasto& t : kTasti) {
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
  if (evento.value >= 0 && static_cast<std::size_t>(evento.value) < std::size(kTasti)) {
    kTasti[evento.value].azione(p);
  }
}

}  // namespace

namespace tastifinestra {

std::span<const Tasto> tasti() { return kTasti; }

const char* primariga(const Tasto& t, Ospite dove) {
  return dove == Ospite::kPagina && t.pagina ? t.pagina : t.righe[0];
}

const std::vector<std::string>& riquadro(Ospite dove) {
  static const std::vector<std::string> finestra = componi(Ospite::kFinestra);
  static const std::vector<std::string> pagina = componi(Ospite::kPagina);
  return dove == Ospite::kPagina ? pagina : finestra;
}

namespace {

// The table's keys for the window, with plots running or without: a key
// that acts on plots alone is no binding without them.
const WindowKeyBinding* legami(bool piano) {
  static const auto fatti = [] {
    std::array<std::array<WindowKeyBinding, std::size(kTasti)>, 2> l{};
    for (std::size_t k = 0; k < std::size(kTasti); ++k) {
      l[1][k] = kTasti[k].tasto;
      l[0][k] = kTasti[k].conpiano ? WindowKeyBinding{PhysicalKey::kNone, ""} : kTasti[k].tasto;
    }
    return l;
  }();
  return fatti[piano ? 1 : 0].data();
}

}  // namespace

void installa(Ospite dove) {
  ospite = dove;
  setwindowkeys(legami(false), static_cast<int>(std::size(kTasti)));
  setwindowhandler(gestisci, nullptr);
}

void collega(Piano* p) {
  setwindowkeys(legami(p != nullptr), static_cast<int>(std::size(kTasti)));
  setwindowhandler(gestisci, p);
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
