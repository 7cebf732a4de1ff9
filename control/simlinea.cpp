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

void titolo() {
  print("\n");
  print("\n");
  print("                    SIMULAZIONE DI UNA LINEA DI TRASMISSIONE\n");
  print("                    CON IMPEDENZA CARATTERISTICA RESISTIVA\n");
  print("                  UGUALE ALLA RESISTENZA INTERNA DEL GENERATORE\n");
  print("\n");
  print("                      Programma didattico di elettrotecnica\n");
  print("                      Linee di trasmissione in regime sinusoidale\n");
  print("\n");
  print("                  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n");
  print("\n");
  print("\n");
}

// One key, by its low byte.
std::uint8_t tasto() { return static_cast<std::uint8_t>(getch()); }

}  // namespace

int simlinea() {
  clrscr();
  // The line of this pass and of the last one, which the next pass's
  // envelope may be compared with, and what the window's keys show.
  Sessione sessione;
  for (;;) {
    textmode(2);  // 80 columns
    textbackground(gfx::kBlue);
    textcolor(gfx::kYellow);
    clrscr();
    titolo();
    if (tasto() == kEsci) return 0;

    console_pass();
    DatiLinea& linea = sessione.linea;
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
