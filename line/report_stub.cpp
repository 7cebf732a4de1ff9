// Placeholder pages, replaced by the real report.
#include "line/report.h"
#include "platform/console.h"
#include "line/datilinea.h"
void costantilinea() {}
void caricolinea() {}
void ondecarico() {}
void potenzelinea() { print("  PREMERE INVIO PER CONTINUARE, e PER USCIRE"); datilinea.c = static_cast<unsigned char>(getch()); }
