/*
 * Holds the shared record through which the pages pass their values.
 */
#include "datilinea.h"

DatiLinea datilinea{};
