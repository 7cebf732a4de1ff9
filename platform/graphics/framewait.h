// What every window does with time while it shows the screen: waiting out
// a paced frame as its Pacer says, and bringing the picture up to date while
// drawing goes on unpaced. Each window sleeps, handling its events, in its
// own way. Internal to platform/.
#pragma once

#include "pacing.h"

namespace framewait {

// How long a window may sleep before `left` is over, in whole milliseconds:
// at least 1, so that an early wake does not spin, and at most a second.
int sleep_ms(pacing::Clock::duration left);

// Waits out the frame `pacer` began: looks again after each sleep, with the
// keys queued and whether the window holds its picture (`held`, F1's box),
// and sleeps as the pacer says through `sleep` (milliseconds, -1 with no end
// in time), which returns after at least one event or the time given.
// Returns when the frame is over: its time came, or a fresh key.
void wait_out(pacing::Pacer& pacer, bool (*held)(), void (*sleep)(int ms));

// Drawing calls while frames are not paced: true about 60 times a second,
// when the window brings its picture up to date and handles its events. The
// clock is read once every 256 calls.
class Live {
 public:
  bool due();

 private:
  unsigned calls_ = 0;
  pacing::Time last_{};
};

}  // namespace framewait
