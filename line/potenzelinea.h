// The powers and standing-wave page. Returns the key that ended it: 'e'
// asks to leave.
#pragma once

#include <cstdint>

#include "datilinea.h"

std::uint8_t potenzelinea(DatiLinea& d);
