// Paced frames on a fake clock: each case a script of what the window does
// (begins a frame, looks during its wait, Pause, a key press) and what the
// pacer must answer, worked out by hand at 10 frames a second (100 ms).
#include <gtest/gtest.h>

#include <vector>

#include "pacing.h"

namespace {

using pacing::Step;
using Ms = std::chrono::milliseconds;

// The fake clock's origin, long after the clock's epoch.
const pacing::Time kT0 = pacing::Time{} + std::chrono::hours(1);

enum Kind { kBegin, kLook, kPause, kRelease };
struct Act {
  Kind what;
  int ms;          // the time, after kT0 (kBegin, kLook)
  std::size_t queued;  // keys queued (kBegin, kLook)
  bool held;       // the window holds the picture (kLook)
  int want;        // kBegin, kRelease: 1 true, 0 false; kLook: a Step::Kind
  int until = -1;  // kLook answering kWait: until when
};
Act begin(int ms, std::size_t queued, bool wanted = true) { return {kBegin, ms, queued, false, wanted}; }
Act look(int ms, std::size_t queued, Step::Kind want, int until = -1) { return {kLook, ms, queued, false, want, until}; }
Act held(int ms, std::size_t queued) { return {kLook, ms, queued, true, Step::kFrozen}; }
Act pause() { return {kPause, 0, 0, false, 0}; }
Act release(bool released) { return {kRelease, 0, 0, false, released}; }

struct Case {
  const char* name;
  int per_second;
  std::vector<Act> acts;
};

TEST(Pacing, FramesKeysAndPauseOnAFakeClock) {
  const Case cases[] = {
      {"on time: the first frame is due at once, then every 100 ms from the due times",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(30, 0), look(30, 0, Step::kWait, 100), look(99, 0, Step::kWait, 100), look(100, 0, Step::kDue),
        begin(170, 0), look(170, 0, Step::kWait, 200), look(200, 0, Step::kDue)}},
      {"late: a frame begun after its time is due then, and the next 100 ms later, no burst",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(350, 0), look(350, 0, Step::kDue),
        begin(360, 0), look(360, 0, Step::kWait, 450), look(450, 0, Step::kDue)}},
      {"a sleep that overran: the next is due 100 ms after the due time, not the wake, or at once",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(10, 0), look(10, 0, Step::kWait, 100), look(130, 0, Step::kDue),
        begin(135, 0), look(135, 0, Step::kWait, 200), look(330, 0, Step::kDue),
        begin(335, 0), look(335, 0, Step::kDue),
        begin(340, 0), look(340, 0, Step::kWait, 435)}},
      {"a fresh key stops the frame at once; the next is due 100 ms after that stop",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(10, 0), look(10, 0, Step::kWait, 100), look(40, 1, Step::kKey),
        begin(50, 1), look(50, 1, Step::kWait, 140), look(140, 1, Step::kDue)}},
      {"a key already seen never stops later frames; taken, the next key is fresh again",
       10,
       {begin(0, 1), look(0, 1, Step::kKey),
        begin(5, 1), look(5, 1, Step::kWait, 100), look(100, 1, Step::kDue),
        begin(110, 0), look(110, 0, Step::kWait, 200), look(120, 1, Step::kKey)}},
      {"Pause freezes past the due time until a key press; the next frame counts from the thaw",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(10, 0), pause(), look(10, 0, Step::kFrozen), look(5000, 0, Step::kFrozen),
        release(true), release(false), look(6000, 0, Step::kDue),
        begin(6010, 0), look(6010, 0, Step::kWait, 6100)}},
      {"Pause with the seen key waiting (the envelope) freezes; with a fresh one, the key wins",
       10,
       {begin(0, 1), look(0, 1, Step::kKey),
        begin(10, 1), pause(), look(10, 1, Step::kFrozen), release(true), look(20, 1, Step::kWait, 100),
        look(100, 1, Step::kDue),
        begin(110, 1), pause(), look(110, 2, Step::kKey), release(false)}},
      {"the window holding the picture freezes the frame too, and the next counts from its end",
       10,
       {begin(0, 0), look(0, 0, Step::kDue),
        begin(10, 0), held(10, 0), held(900, 3), look(1000, 3, Step::kKey),
        begin(1010, 3), held(1010, 3), look(1500, 3, Step::kDue),
        begin(1510, 3), look(1510, 3, Step::kWait, 1600)}},
      {"below 1 a second a frame is not held, and the rhythm is left as it was",
       0,
       {begin(0, 0, false), begin(50, 1, false)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pacing::Pacer pacer;
    int n = 0;
    for (const Act& a : c.acts) {
      SCOPED_TRACE("act " + std::to_string(n++));
      const pacing::Time now = kT0 + Ms(a.ms);
      switch (a.what) {
        case kBegin:
          ASSERT_EQ(pacer.begin(now, c.per_second, a.queued), a.want == 1);
          break;
        case kLook: {
          const Step step = pacer.step(now, a.queued, a.held);
          ASSERT_EQ(step.kind, a.want);
          if (step.kind == Step::kWait) {
            ASSERT_EQ(step.until, kT0 + Ms(a.until));
          }
          break;
        }
        case kPause:
          pacer.ask_pause();
          break;
        case kRelease:
          ASSERT_EQ(pacer.release(), a.want == 1);
          break;
      }
    }
  }
}

// Below 1 a second between paced frames: the next frame at 10 a second
// still counts from the last paced one. Negative rates are not held either.
TEST(Pacing, FramesBelowOneASecondLeaveTheRhythmAlone) {
  pacing::Pacer pacer;
  ASSERT_TRUE(pacer.begin(kT0, 10, 0));
  ASSERT_EQ(pacer.step(kT0, 0, false).kind, Step::kDue);
  EXPECT_FALSE(pacer.begin(kT0 + Ms(20), 0, 0));
  EXPECT_FALSE(pacer.begin(kT0 + Ms(30), -5, 0));
  ASSERT_TRUE(pacer.begin(kT0 + Ms(40), 10, 0));
  const Step step = pacer.step(kT0 + Ms(40), 0, false);
  EXPECT_EQ(step.kind, Step::kWait);
  EXPECT_EQ(step.until, kT0 + Ms(100));
}

}  // namespace
