#include "pacing.h"

#include <algorithm>

namespace pacing {

bool Pacer::begin(Time now, int per_second, std::size_t queued) {
  if (per_second < 1) return false;
  due_ = std::max(now, last_ + std::chrono::nanoseconds(1'000'000'000 / per_second));
  froze_ = false;
  keys_seen_ = std::min(keys_seen_, queued);  // the program took some
  return true;
}

Step Pacer::step(Time now, std::size_t queued, bool held) {
  if (pause_asked_) {
    pause_asked_ = false;
    paused_ = queued <= keys_seen_;  // a fresh key ends the frame anyway
    froze_ = froze_ || paused_;
  }
  const bool running = !paused_ && !held;
  if (running) {
    const bool fresh = queued > keys_seen_;
    keys_seen_ = queued;
    if (fresh) return end(Step::kKey, now);
  }
  froze_ = froze_ || held;
  if (!running) return {Step::kFrozen, {}};
  if (now >= due_) return end(Step::kDue, now);
  return {Step::kWait, due_};
}

// The frame is over: the next one is due from its due time when it ran its
// course, from now when it ended early.
Step Pacer::end(Step::Kind kind, Time now) {
  last_ = kind == Step::kDue && !froze_ ? due_ : now;
  return {kind, {}};
}

void Pacer::ask_pause() { pause_asked_ = true; }

bool Pacer::release() {
  if (!paused_) return false;
  paused_ = false;
  return true;
}

void Pacer::reset() {
  keys_seen_ = 0;
  pause_asked_ = paused_ = false;
}

}  // namespace pacing
