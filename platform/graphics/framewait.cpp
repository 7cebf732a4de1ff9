/*
 * Times a window's waiting: wait_out asks the pacer again after each sleep until a key or the due
 * time, while Live spaces out refreshes during unpaced drawing.
 */
#include "framewait.h"

#include <algorithm>
#include <chrono>

#include "keyboard.h"

namespace framewait {
namespace {

constexpr auto kLivePeriod = std::chrono::milliseconds(16);
constexpr unsigned kCallsPerClockCheck = 256;

}  // namespace

int sleep_ms(pacing::Clock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  // Rounded up, 0.3 ms left gives 1; 5 s left gives 1000, and wait_out then goes round again for
  // the rest.
  return static_cast<int>(std::clamp<long long>(ms, 1, 1000));
}

void wait_out(pacing::Pacer& pacer, bool (*held)(), void (*sleep)(int ms)) {
  for (;;) {
    const auto now = pacing::Clock::now();
    const pacing::Step step = pacer.step(now, keyboard::waiting(), held());
    if (step.kind == pacing::Step::kKey || step.kind == pacing::Step::kDue) return;
    sleep(step.kind == pacing::Step::kFrozen ? -1 : sleep_ms(step.until - now));
  }
}

bool Live::due() {
  if (++calls_ % kCallsPerClockCheck != 0) return false;
  const auto now = pacing::Clock::now();
  if (now - last_ < kLivePeriod) return false;
  last_ = now;
  return true;
}

}  // namespace framewait
