#include "simlinea.h"

#include <cstdint>
#include <optional>

#include "animazione.h"
#include "colours.h"
#include "caricolinea.h"
#include "console.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "graphics.h"
#include "ondecarico.h"
#include "potenzelinea.h"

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
  // The line of the last pass, for the next pass's envelope to be compared
  // with; kept until the next pass's plots are over, which may show it.
  std::optional<DatiLinea> precedente;
  for (;;) {
    textmode(2);  // 80 columns
    textbackground(gfx::kBlue);
    textcolor(gfx::kYellow);
    clrscr();
    titolo();
    if (tasto() == kEsci) return 0;

    console_pass();
    costantilinea();
    caricolinea();
    ondecarico();
    if (potenzelinea() == kEsci) return 0;

    ondeplot(datilinea, precedente ? &*precedente : nullptr);

    if (tasto() == kEsci) {
      cleardevice();
      restorecrtmode();
      return 0;
    }
    precedente = datilinea;
  }
}
