// The window's keys as the program's one table has them: F1's box as it
// reads, every key named where the user reads about it (--help, the
// manual page, the README), each press reaching its action, and what S says
// of what saving did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display.h"
#include "help_box.h"
#include "options.h"
#include "savefile.h"
#include "piano.h"
#include "sessione.h"
#include "tastifinestra.h"
#include "windowkeys.h"

namespace {

std::string source_file(const std::string& path) {
  std::ifstream in(std::string(SIMLINEA_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The part of `text` from the line `from` starts (included) to the next
// line that starts with one of `to` (excluded); empty when `from` is absent.
std::string section(const std::string& text, const std::string& from, const std::vector<std::string>& to) {
  const std::size_t begin = text.find(from);
  if (begin == std::string::npos) return "";
  std::size_t end = text.size();
  for (const std::string& t : to) {
    const std::size_t at = text.find("\n" + t, begin + from.size());
    if (at != std::string::npos && at < end) end = at;
  }
  return text.substr(begin, end - begin);
}

// Whether `word` stands in `text` on its own: no letter or digit either side.
bool has_word(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]));
    const std::size_t after = at + word.size();
    const bool next = after < text.size() && std::isalnum(static_cast<unsigned char>(text[after]));
    if (!before && !next) return true;
  }
  return false;
}

TEST(WindowKeys, TheBoxReadsAsItShould) {
  const std::vector<std::string> want = {
      "TASTI DELLA FINESTRA",
      "",
      "Un tasto qualsiasi  ferma l'animazione; sull'inviluppo disegnato,",
      "                    e chiude ed esce, un altro tasto ricomincia",
      "Pausa               ferma l'animazione fino al tasto seguente",
      "F12                 salva l'immagine (PNG) nella cartella corrente",
      "S                   salva figura (SVG) e dati (CSV) dell'inviluppo",
      "C                   mostra o nasconde l'inviluppo precedente, grigio",
      "T                   mostra o nasconde l'onda totale",
      "A                   mostra o nasconde i valori sugli assi",
      "Z                   carta di Smith, S la salva; Z o Invio torna",
      "B                   risposta in frequenza, S salva; B o Invio torna",
      "                    sulla carta di Smith: Zi lungo la banda",
      "K                   risposta in frequenza: Ri e Xi, o |Zi| e fase",
      "L                   frequenze su scala lineare o logaritmica",
      "Sinistra, Destra    sonda 1/200, Maiusc 1/2000; capi: Inizio, Fine",
      "V                   pannello dei valori: Su, Giu', +, -, Invio",
      "F11                 schermo intero o finestra",
      "F1                  questo elenco",
      "Ctrl-C              termina il programma",
      "Chiusura finestra   termina il programma",
      "",
      "Un tasto qualsiasi chiude questo elenco",
  };
  EXPECT_EQ(tastifinestra::riquadro(), want);
}

// In the browser page the saves are downloads and there is no window to
// close: those lines differ, every other is the window's.
TEST(WindowKeys, ThePagesBoxNamesDownloads) {
  std::vector<std::string> want = tastifinestra::riquadro();
  want[5] = "F12                 scarica l'immagine (PNG)";
  want[6] = "S                   scarica figura (SVG) e dati (CSV), in un ZIP";
  want.erase(want.begin() + 20);  // "Chiusura finestra"
  EXPECT_EQ(tastifinestra::riquadro(tastifinestra::Ospite::kPagina), want);
}

// The probe's keys and the panel's act on every picture of the plots: the
// same two lines, before F11, in the box of each host on the animation,
// the envelope and the chart, which the box has room for; each key of
// theirs named there (Maiusc+Destra by its two words).
TEST(WindowKeys, EveryBoxNamesTheProbesAndThePanelsKeys) {
  const std::vector<std::string> lines = {
      "Sinistra, Destra    sonda 1/200, Maiusc 1/2000; capi: Inizio, Fine",
      "V                   pannello dei valori: Su, Giu', +, -, Invio",
      "F11                 schermo intero o finestra",
  };
  using tastifinestra::Ospite;
  for (const Ospite ospite : {Ospite::kFinestra, Ospite::kPagina}) {
    for (const unsigned mostrati : {0U, unsigned{tastifinestra::kInviluppo}, unsigned{tastifinestra::kCarta}}) {
      SCOPED_TRACE(std::to_string(mostrati) + (ospite == Ospite::kPagina ? " page" : " window"));
      const std::vector<std::string>& box = tastifinestra::riquadro(ospite, mostrati);
      EXPECT_LE(box.size(), std::size_t{help_box::kLines});
      const auto at = std::search(box.begin(), box.end(), lines.begin(), lines.end());
      ASSERT_NE(at, box.end());
      const std::string text = lines[0] + "\n" + lines[1];
      for (const tastifinestra::Tasto& t : tastifinestra::tastimisura()) {
        std::string nome = t.nome;
        const std::size_t piu = nome.find('+');
        if (piu != std::string::npos && nome.size() > 1) {
          EXPECT_TRUE(has_word(text, nome.substr(0, piu))) << nome;
          nome = nome.substr(piu + 1);
        }
        EXPECT_TRUE(has_word(text, nome)) << nome;
      }
    }
  }
}

// Each key of the table in the window's part of each text: a word of
// --help, a ".B" line of the manual page, a bold name in the README.
TEST(WindowKeys, EveryKeyIsInTheHelpTheManualAndTheReadme) {
  const std::string help = section(help_text(), "Tasti nella finestra:", {"Stato di uscita:"});
  const std::string manual = section(source_file("docs/simlinea.1"), ".SS Tasti nella finestra", {".SH", ".SS"});
  const std::string readme = section(source_file("README.md"), "### Keys", {"### "});
  ASSERT_FALSE(help.empty());
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  ASSERT_EQ(tastifinestra::tasti().size(), 17u);
  for (const tastifinestra::Tasto& t : tastifinestra::tasti()) {
    SCOPED_TRACE(t.nome);
    EXPECT_TRUE(has_word(help, t.nome));
    EXPECT_NE(manual.find("\n.B " + std::string(t.nome) + "\n"), std::string::npos);
    EXPECT_NE(readme.find("**" + std::string(t.nome_readme) + "**"), std::string::npos);
  }
}

// A press of the table's key, as the window hands it to the program.
void press(int binding) { windowkeys::run({WindowEvent::kOwnKey, binding}); }

// The names of the keys `text` speaks of: in --help's paragraph each
// clause after "; " that starts with a capital, in the manual each term of
// a ".TP" set in bold.
std::vector<std::string> help_keys(const std::string& text) {
  std::string flat;  // the paragraph on one line
  for (char c : text) {
    if (c == '\n') c = ' ';
    if (!(c == ' ' && !flat.empty() && flat.back() == ' ')) flat += c;
  }
  std::vector<std::string> names;
  for (std::size_t at = flat.find(": "); at != std::string::npos; at = flat.find("; ", at)) {
    at += 2;
    const std::string word = flat.substr(at, flat.find_first_of(" ,;", at) - at);
    if (!word.empty() && std::isupper(static_cast<unsigned char>(word[0]))) names.push_back(word);
  }
  return names;
}

std::vector<std::string> manual_keys(const std::string& section) {
  std::vector<std::string> names;
  for (std::size_t at = section.find(".TP\n.B "); at != std::string::npos; at = section.find(".TP\n.B ", at + 1)) {
    const std::size_t begin = at + 7;
    std::string name = section.substr(begin, section.find('\n', begin) - begin);
    for (std::size_t dash = name.find("\\-"); dash != std::string::npos; dash = name.find("\\-")) name.erase(dash, 1);
    names.push_back(name);
  }
  return names;
}

// The other way round: every key --help and the manual page name in the
// window's part is one of the table's, or a way out that F1's box lists
// too (Ctrl-C); each of the table's letters answers in both cases and
// types nothing else, each other key is a key that types nothing.
TEST(WindowKeys, TheHelpAndTheManualNameNoKeyBeyondTheTable) {
  std::vector<std::string> known = {"Ctrl-C"};
  for (const tastifinestra::Tasto& t : tastifinestra::tasti()) known.push_back(t.nome);
  const std::string help = section(help_text(), "Tasti nella finestra:", {"Stato di uscita:"});
  const std::string manual = section(source_file("docs/simlinea.1"), ".SS Tasti nella finestra", {".SH", ".SS"});
  const std::vector<std::string> in_help = help_keys(help), in_manual = manual_keys(manual);
  EXPECT_GE(in_help.size(), tastifinestra::tasti().size());
  EXPECT_EQ(in_manual.size(), tastifinestra::tasti().size() + 1);
  for (const std::vector<std::string>* named : {&in_help, &in_manual}) {
    for (const std::string& name : *named) {
      SCOPED_TRACE(name);
      EXPECT_NE(std::find(known.begin(), known.end(), name), known.end());
    }
  }
  for (const tastifinestra::Tasto& t : tastifinestra::tasti()) {
    SCOPED_TRACE(t.nome);
    const std::string nome = t.nome;
    if (nome.size() == 1) {
      EXPECT_EQ(t.tasto.key, PhysicalKey::kNone);
      const char minuscola = static_cast<char>(std::tolower(static_cast<unsigned char>(nome[0])));
      EXPECT_EQ(std::string(t.tasto.chars), std::string({minuscola, nome[0]}));
    } else {
      EXPECT_NE(t.tasto.key, PhysicalKey::kNone);
      EXPECT_STREQ(t.tasto.chars, "");
      EXPECT_STREQ(physicalkeyname(t.tasto.key), t.nome_readme);  // the README says Pause, the box Pausa
    }
  }
}

// Installed, the table takes its seven keys; T and F11 each turn their
// setting over, and S with nothing on offer says so on standard error.
TEST(WindowKeys, EachPressReachesItsAction) {
  tastifinestra::installa();
  for (PhysicalKey k : {PhysicalKey::kF1, PhysicalKey::kF11, PhysicalKey::kF12, PhysicalKey::kPause}) {
    EXPECT_GE(windowkeys::find(k), 0);
  }
  for (char c : {'s', 'S', 't', 'T', 'z', 'Z'}) EXPECT_GE(windowkeys::find(c), 0);
  Sessione sessione;
  Piano piano(sessione);
  press(windowkeys::find('t'));
  EXPECT_TRUE(sessione.impostazioni.totale);
  press(windowkeys::find('T'));
  EXPECT_FALSE(sessione.impostazioni.totale);
  display::setfullscreen(false);
  press(windowkeys::find(PhysicalKey::kF11));
  EXPECT_TRUE(display::fullscreen());
  press(windowkeys::find(PhysicalKey::kF11));
  EXPECT_FALSE(display::fullscreen());
  display::offer(nullptr, 0);
  testing::internal::CaptureStderr();
  press(windowkeys::find('s'));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Nessuna figura da salvare: S salva l'inviluppo, una volta disegnato\n");
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
  EXPECT_LT(windowkeys::find('t'), 0);
}

// What S says on standard error, and in the window's box: there the name of
// the first file, the second by its extension, or why not.
TEST(WindowKeys, WhatSSaysOfWhatSavingDid) {
  struct Case { const char* name; Saved saved; const char* said; const char* shown; };
  const Case cases[] = {
      {"both saved", {{"/w/a.svg", "/w/a.csv"}, "", ""}, "Inviluppo salvato:\n/w/a.svg\n/w/a.csv\n",
       "Salvato: a.svg e .csv"},
      {"the first refused", {{}, "cartella inesistente", "/w/a.svg"},
       "Inviluppo non salvato: cartella inesistente\n/w/a.svg\n", "Non salvato: cartella inesistente"},
      {"the second refused", {{"/w/a.svg"}, "spazio esaurito sul disco", "/w/a.csv"},
       "Inviluppo salvato:\n/w/a.svg\nInviluppo non salvato: spazio esaurito sul disco\n/w/a.csv\n",
       "Salvato: a.svg; non salvato: a.csv: spazio esaurito sul disco"},
      {"the second refused, dated names too long for the box",
       {{"/w/simlinea-20261225-213000-inviluppo.svg"},
        "file troppo grande (limite di dimensione)",
        "/w/simlinea-20261225-213000-inviluppo.csv"},
       "Inviluppo salvato:\n/w/simlinea-20261225-213000-inviluppo.svg\n"
       "Inviluppo non salvato: file troppo grande (limite di dimensione)\n/w/simlinea-20261225-213000-inviluppo.csv\n",
       "Salvato: .svg; non salvato: .csv: file troppo grande (limite di dimensione)"},
      {"the second refused, the reason accented",
       {{"/w/b.svg"}, "il nome è un collegamento simbolico", "/w/b.csv"},
       "Inviluppo salvato:\n/w/b.svg\nInviluppo non salvato: il nome è un collegamento simbolico\n/w/b.csv\n",
       "Salvato: b.svg; non salvato: b.csv: il nome e' un collegamento simbolico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tastifinestra::salvataggio(c.saved), c.said);
    EXPECT_EQ(tastifinestra::avviso(c.saved), c.shown);
  }
  EXPECT_EQ(tastifinestra::salvataggiocarta({{"/w/a-smith.svg"}, "", ""}), "Carta di Smith salvata:\n/w/a-smith.svg\n");
  EXPECT_EQ(tastifinestra::salvataggiocarta({{}, "permesso negato", "/w/a-smith.svg"}),
            "Carta di Smith non salvata: permesso negato\n/w/a-smith.svg\n");
}

// What F12 says, and in the window's box, in its font (ASCII: an accented
// letter with an apostrophe).
TEST(WindowKeys, WhatF12SaysOfWhatSavingDid) {
  EXPECT_EQ(tastifinestra::schermata({{"/w/simlinea-20261225-193000.png"}, "", ""}),
            "Schermata salvata:\n/w/simlinea-20261225-193000.png\n");
  EXPECT_EQ(tastifinestra::schermata({{}, "permesso negato", "/w/simlinea-20261225-193000.png"}),
            "Schermata non salvata: permesso negato\n/w/simlinea-20261225-193000.png\n");
  EXPECT_EQ(tastifinestra::avviso({{"/w/simlinea-20261225-193000.png"}, "", ""}),
            "Salvato: simlinea-20261225-193000.png");
  EXPECT_EQ(tastifinestra::avviso({{}, "il nome è un collegamento simbolico", "/w/a.png"}),
            "Non salvato: il nome e' un collegamento simbolico");
}

// Through the display: F12 and S, once the display has saved, tell standard
// error and show the notice in the window; S with nothing on offer shows
// none.
std::vector<std::string> notices;
const SaveFile kOffered[] = {{"-inviluppo.svg", [] { return std::string("<svg/>"); }},
                             {"-inviluppo.csv", [] { return std::string("a\n"); }}};
TEST(WindowKeys, F12AndSShowWhatTheySavedInTheWindow) {
  display::Display window{};
  window.notice = [](const std::string& text) { notices.push_back(text); };
  window.screenshot = [] { return Saved{{"/w/simlinea-20261225-193000.png"}, "", ""}; };
  window.save = [](const SaveFile*, int) {
    return Saved{{"/w/simlinea-20261225-193001-inviluppo.svg", "/w/simlinea-20261225-193001-inviluppo.csv"}, "", ""};
  };
  display::install(&window);
  tastifinestra::installa();
  notices.clear();
  testing::internal::CaptureStderr();
  press(windowkeys::find(PhysicalKey::kF12));
  press(windowkeys::find('S'));  // nothing on offer
  display::offer(kOffered, 2);
  press(windowkeys::find('S'));
  const std::string said = testing::internal::GetCapturedStderr();
  display::offer(nullptr, 0);
  display::install(nullptr);
  setwindowkeys(nullptr, 0);
  setwindowhandler(nullptr, nullptr);
  EXPECT_EQ(notices, (std::vector<std::string>{"Salvato: simlinea-20261225-193000.png",
                                               "Salvato: simlinea-20261225-193001-inviluppo.svg e .csv"}));
  EXPECT_NE(said.find("Schermata salvata:\n/w/simlinea-20261225-193000.png\n"), std::string::npos);
  EXPECT_NE(said.find("Inviluppo salvato:\n"), std::string::npos);
}

}  // namespace

