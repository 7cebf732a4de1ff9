#include "line/datilinea.h"

DatiLinea datilinea{};
