// The program's outer loop: title page, report, plots, decision, until the
// student asks to leave. Returns the exit status (0).
#pragma once

int simlinea();
