// Placeholder plots, replaced by the real ones.
#include "plots/plots.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "line/datilinea.h"
void gestwindow1() {}
void gestwindow2() {}
void ondeplot() { initgraph(9, 1, " "); plotnodi(); }
void plotnodi() { datilinea.c = static_cast<unsigned char>(getch()); }
