// What the benchmarks share: the example line's report, run with its output
// captured, and the pairing of each piece of work with its floor.
#pragma once

#include "sessione.h"

namespace bench {

// The session the benchmarks run, its line filled by example_report().
Sessione& sessione();

// The four report pages for the example line (R 10, C 40, G 1, L 0.4,
// F 1000, length 2, Rc 50, Xc 30, Vc 100), keys pushed and output captured:
// leaves the record as the plots find it. Ends the program if a page asks
// for more keys than a report takes.
void example_report();

// Registers the window's presentation of one page: to be run after every
// other benchmark, since once installed the window paces every frame.
void register_window();

}  // namespace bench
