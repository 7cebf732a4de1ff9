#include "simlinea.h"

#include <cstdint>

#include "colours.h"
#include "caricolinea.h"
#include "console.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "graphics.h"
#include "ondecarico.h"
#include "piano.h"
#include "potenzelinea.h"
#include "sessione.h"

namespace {

constexpr std::uint8_t kEsci = 'e';  // the only key that ends the program

// At the title page, the key that switches the line's model.
constexpr bool cambiamodello(std::uint8_t k) { return k == 'm' || k == 'M'; }

// What the model assumes, in the title's second and third lines.
void titolo(Modello m) {
  const bool esatto = m == Modello::esatto;
  print("\n");
  print("\n");
  print("                    SIMULAZIONE DI UNA LINEA DI TRASMISSIONE\n");
  if (esatto) {
    print("                    CON IMPEDENZA CARATTERISTICA COMPLESSA\n");
    print("                  UGUALE ALL'IMPEDENZA INTERNA DEL GENERATORE\n");
    print("                  MODELLO ESATTO: Zo E GAMMA = ALFA + j BETA\n");
    print("                  DALLE COSTANTI PRIMARIE, SENZA APPROSSIMAZIONI\n");
  } else {
    print("                    CON IMPEDENZA CARATTERISTICA RESISTIVA\n");
    print("                  UGUALE ALLA RESISTENZA INTERNA DEL GENERATORE\n");
  }
  print("\n");
  print("                      Programma didattico di elettrotecnica\n");
  print("                      Linee di trasmissione in regime sinusoidale\n");
  print("\n");
  print("                  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n");
  if (esatto) print("                  M PER IL MODELLO SEMPLIFICATO\n");
  print("\n");
  print("\n");
}

// One key, by its low byte.
std::uint8_t tasto() { return static_cast<std::uint8_t>(getch()); }

// The title page until a key other than M: M switches the model and the
// page is written again with it. Returns that key.
std::uint8_t paginatitolo(Modello& modello) {
  for (;;) {
    clrscr();
    titolo(modello);
    const std::uint8_t k = tasto();
    if (!cambiamodello(k)) return k;
    modello = modello == Modello::esatto ? Modello::semplificato : Modello::esatto;
  }
}

}  // namespace

int simlinea(Modello modello) {
  clrscr();
  // The line of this pass and of the last one, which the next pass's
  // envelope may be compared with, the model, and what the window's keys
  // show.
  Sessione sessione;
  sessione.modello = modello;
  for (;;) {
    textmode(2);  // 80 columns
    textbackground(gfx::kBlue);
    textcolor(gfx::kYellow);
    if (paginatitolo(sessione.modello) == kEsci) return 0;

    console_pass();
    DatiLinea& linea = sessione.linea;
    linea.modello = sessione.modello;
    if (linea.modello == Modello::esatto) console_note("--- modello esatto ---");
    costantilinea(linea);
    caricolinea(linea);
    ondecarico(linea);
    if (potenzelinea(linea) == kEsci) return 0;

    if (static_cast<std::uint8_t>(ondeplot(sessione)) == kEsci) {
      cleardevice();
      restorecrtmode();
      return 0;
    }
    sessione.precedente = linea;
  }
}
