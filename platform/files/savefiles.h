// The files the window's S key saves (setsavefiles), all under one base
// name, with the screenshots' rule: `stem` (dated_stem()), or stem-2,
// stem-3... the first for which none of the names is taken; each written
// as a NewFile, so nothing is ever replaced or written through a link.
// Needs no display. Internal to platform/.
#pragma once

#include <string>

#include "savefile.h"

namespace platform {

// Saves the `count` files in `folder` (empty: the current one), in order,
// until one fails, and says what happened; it tells the user nothing itself.
Saved save_files(const SaveFile* files, int count, const std::string& folder, const std::string& stem);

}  // namespace platform
