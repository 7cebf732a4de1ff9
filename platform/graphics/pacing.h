// Paced frames: when each frame of an animation is due, and what a window
// does while it waits for that moment. Pure and display-free: it is told the
// time and how many keys are queued, and answers; the window does the
// sleeping, in its own way. Every window that shows paced frames drives one
// Pacer, so they all keep the same rhythm and answer keys and Pause alike.
#pragma once

#include <chrono>
#include <cstddef>

namespace pacing {

using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;

// What a window waiting out a frame does next.
struct Step {
  enum Kind {
    kWait,    // sleep, handling events, until `until` or the next event
    kFrozen,  // sleep, handling events, with no end in time
    kKey,     // the frame is over early: a key came that no wait has seen
    kDue,     // the frame is over: its time has come
  };
  Kind kind;
  Time until;  // kWait only
};

class Pacer {
 public:
  // A frame of an animation at `per_second` frames a second is shown at
  // `now`, `queued` keys waiting. Below 1 a second the frame is not held:
  // false, and nothing changes. Otherwise its wait begins, due 1/per_second
  // after the previous frame, or now when that moment has passed: a late
  // frame is not made up for by a burst of quick ones.
  bool begin(Time now, int per_second, std::size_t queued);

  // One look during the wait begun, at `now` with `queued` keys waiting;
  // `held` while the window itself holds the picture (F1's box). Says how
  // to go on waiting, or that the wait is over; ask again after each event.
  // A key stops the frame at once only if no wait has seen it: the key that
  // stopped the animation stays queued while the envelope is drawn, and does
  // not cut those frames short. A frame that ended early, by a key or after
  // a freeze, makes the next one due 1/per_second after that end.
  Step step(Time now, std::size_t queued, bool held);

  // Pause pressed: the wait in progress, or the next one, freezes until a
  // key press ends the pause (release) — unless a key no wait has seen is
  // queued by then, which ends the frame as any fresh key does.
  void ask_pause();
  // A key pressed: while the pause holds, it only ends it (true; the window
  // swallows the key). False when nothing is paused.
  bool release();
  bool paused() const { return paused_; }
  // Whether `queued` holds keys that the last frame's wait has not seen.
  bool unseen(std::size_t queued) const { return queued > keys_seen_; }
  // A key wait of the program, not a frame: a Pause asked for is dropped.
  void unpaced() { pause_asked_ = false; }
  // The window shown anew, or hidden: no pause, no key seen.
  void reset();

 private:
  Step end(Step::Kind kind, Time now);

  Time last_{};  // when the previous frame was due, or ended early
  Time due_{};
  std::size_t keys_seen_ = 0;  // keys queued when a wait last looked
  bool pause_asked_ = false;
  bool paused_ = false;
  bool froze_ = false;  // the wait in progress was frozen at some point
};

}  // namespace pacing
