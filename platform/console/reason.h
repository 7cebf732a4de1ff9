// Why a system call failed, in the program's language. Internal to platform/.
#pragma once

#include <string>

namespace platform {

// A short Italian phrase for the error number `err` (an errno value), for
// messages such as "Schermata non salvata: <path>: <reason>".
std::string reason(int err);

}  // namespace platform
