// What the benchmarks share: the example line's report, run with its output
// captured, and the pairing of each piece of work with its floor.
#pragma once

#include <memory>

#include "sessione.h"

class Piano;

namespace bench {

// The session the benchmarks run, its line filled by example_report().
Sessione& sessione();

// The four report pages for the example line (R 10, C 40, G 1, L 0.4,
// F 1000, length 2, Rc 50, Xc 30, Vc 100), keys pushed and output captured:
// leaves the record as the plots find it. Ends the program if a page asks
// for more keys than a report takes.
void example_report();

// The plots of the example line's pass as the window leaves them once a key
// stopped the animation: the envelope drawn whole and that key read; with
// `panel`, the panel of values open on its first value, R. The screen is
// set up as the animation sets it, in a window if one is installed.
std::unique_ptr<Piano> envelope_shown(bool panel);

// Registers the window's presentation of one page: to be run after every
// other benchmark, since once installed the window paces every frame.
void register_window();

}  // namespace bench
