#include "simlinea.h"

#include "datilinea.h"
#include "report.h"
#include "console.h"
#include "graphics.h"
#include "plots.h"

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

}  // namespace

int simlinea() {
  clrscr();
  for (;;) {
    textmode(2);
    textbackground(1);
    textcolor(14);
    clrscr();
    titolo();
    datilinea.c = static_cast<std::uint8_t>(getch());
    if (datilinea.c == kEsci) return 0;

    costantilinea();
    caricolinea();
    ondecarico();
    potenzelinea();
    if (datilinea.c == kEsci) return 0;

    ondeplot();

    datilinea.c = static_cast<std::uint8_t>(getch());
    if (datilinea.c == kEsci) {
      cleardevice();
      restorecrtmode();
      return 0;
    }
  }
}
