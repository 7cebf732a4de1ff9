// The host core every window shares (host.h), on its own: where a key
// pressed in the window goes in each state (F1's box, a pause, a held
// picture, a key the program took or not, held down), when the page it
// keeps is stale, the notice's end on a clock the test sets, and the
// program's events handed over only when the window says so.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "graphics.h"
#include "host.h"
#include "keyboard.h"
#include "screen.h"

namespace {

using host::Routed;
using std::chrono::milliseconds;

// The program's table for these tests: F1, and the letter T in both cases.
const WindowKeyBinding kBindings[] = {{PhysicalKey::kF1, ""}, {PhysicalKey::kNone, "tT"}};
constexpr int kF1 = 0, kT = 1;

// What the program's handler was given, "own 1", "held 13", in order.
std::vector<std::string> handled;
void record(void*, const WindowEvent& e) {
  handled.push_back((e.kind == WindowEvent::kOwnKey ? "own " : "held ") + std::to_string(e.value));
}

std::vector<int> typed() {
  std::vector<int> k;
  while (keyboard::waiting() > 0) k.push_back(keyboard::take());
  return k;
}

const host::Clock::time_point t0 = host::Clock::time_point{} + std::chrono::hours(1);

class Host : public testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    display::hold(false);
    handled.clear();
    setwindowkeys(kBindings, 2);
    setwindowhandler(record, nullptr);
    core_ = std::make_unique<host::Host>();
    core_->show();
  }
  void TearDown() override {
    setwindowkeys(nullptr, 0);
    setwindowhandler(nullptr, nullptr);
    display::hold(false);
    keyboard::reset();
  }
  std::unique_ptr<host::Host> core_;
};

// The states a key can find the window in.
enum class State { kPlain, kHelp, kPaused, kHeld, kHidden };

void enter(host::Host& core, State state) {
  static const std::string lines[] = {"TASTI DELLA FINESTRA"};
  switch (state) {
    case State::kPlain: break;
    case State::kHelp: core.open_help(lines, 1); break;
    case State::kPaused:
      core.pause();
      ASSERT_TRUE(core.pacer().begin(t0, 25, 0));
      ASSERT_EQ(core.pacer().step(t0, 0, false).kind, pacing::Step::kFrozen);
      break;
    case State::kHeld: display::hold(true); break;
    case State::kHidden: core.hide(); break;
  }
}

// One press: a key that types nothing (its physical key and code) or the
// characters typed.
struct Press {
  PhysicalKey key;
  int code;
  const char* text;  // nullptr: a key, not characters
  bool repeat;
};
constexpr Press kF1Key{PhysicalKey::kF1, keyboard::kOther, nullptr, false};
constexpr Press kF1Held{PhysicalKey::kF1, keyboard::kOther, nullptr, true};
constexpr Press kF12Key{PhysicalKey::kF12, -1, nullptr, false};  // not taken, no code
constexpr Press kEnter{PhysicalKey::kNone, 13, nullptr, false};
constexpr Press kEnterHeld{PhysicalKey::kNone, 13, nullptr, true};
constexpr Press kLeft{PhysicalKey::kNone, keyboard::kLeft, nullptr, false};
constexpr Press kLetterKey{PhysicalKey::kNone, -1, nullptr, false};  // a letter's key, before its character
constexpr Press kSmallT{PhysicalKey::kNone, -1, "t", false};
constexpr Press kCapitalT{PhysicalKey::kNone, -1, "T", false};
constexpr Press kSmallTHeld{PhysicalKey::kNone, -1, "t", true};
constexpr Press kX{PhysicalKey::kNone, -1, "x", false};
constexpr Press kEgrave{PhysicalKey::kNone, -1, "\xc3\xa8", false};

Routed press(host::Host& core, const Press& p) {
  return p.text ? core.text(p.text, p.repeat) : core.key(p.key, p.code, p.repeat);
}

// A binding marked to end a pause is the program's but in a pause, which
// it only ends, as an ordinary key does; held, it is still the program's.
TEST_F(Host, AKeyThatEndsAPauseOnlyEndsIt) {
  const WindowKeyBinding bindings[] = {{PhysicalKey::kF1, ""},
                                       {PhysicalKey::kNone, "tT"},
                                       {.key = PhysicalKey::kNone, .chars = "bB", .ends_pause = true}};
  struct Case {
    const char* name;
    State state;
    Routed routed;
    std::vector<std::string> handled;
    bool paused_after;
  };
  const Case cases[] = {
      {"plain: the program's", State::kPlain, Routed::kQueued, {"own 2"}, false},
      {"paused: it ends the pause alone", State::kPaused, Routed::kReleased, {}, false},
      {"held: the program's", State::kHeld, Routed::kQueued, {"own 2"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    setwindowkeys(bindings, 3);
    enter(*core_, c.state);
    EXPECT_EQ(press(*core_, {PhysicalKey::kNone, -1, "b", false}), c.routed);
    core_->run();
    EXPECT_EQ(handled, c.handled);
    EXPECT_TRUE(typed().empty());
    EXPECT_EQ(core_->pacer().paused(), c.paused_after);
    TearDown();
  }
}

TEST_F(Host, EachKeyGoesWhereItsStateSends) {
  struct Case {
    const char* name;
    State state;
    Press press;
    Routed routed;
    std::vector<std::string> handled;  // once the window hands the events over
    std::vector<int> typed;            // in the keyboard queue
    bool help_after, paused_after;
  };
  const std::string own_f1 = "own " + std::to_string(kF1), own_t = "own " + std::to_string(kT);
  const Case cases[] = {
      {"F1 taken", State::kPlain, kF1Key, Routed::kQueued, {own_f1}, {}, false, false},
      {"F1 held down", State::kPlain, kF1Held, Routed::kQueued, {}, {}, false, false},
      {"t taken", State::kPlain, kSmallT, Routed::kQueued, {own_t}, {}, false, false},
      {"T taken, the same key", State::kPlain, kCapitalT, Routed::kQueued, {own_t}, {}, false, false},
      {"t held down", State::kPlain, kSmallTHeld, Routed::kQueued, {}, {}, false, false},
      {"F12 not taken", State::kPlain, kF12Key, Routed::kIgnored, {}, {}, false, false},
      {"Enter", State::kPlain, kEnter, Routed::kKeyboard, {}, {13}, false, false},
      {"Enter held down repeats", State::kPlain, kEnterHeld, Routed::kKeyboard, {}, {13}, false, false},
      {"x", State::kPlain, kX, Routed::kKeyboard, {}, {'x'}, false, false},
      {"a letter beyond ASCII", State::kPlain, kEgrave, Routed::kKeyboard, {}, {keyboard::kOther}, false, false},
      {"the box: F1 closes it", State::kHelp, kF1Key, Routed::kHelpClosed, {}, {}, false, false},
      {"the box: F12 closes it", State::kHelp, kF12Key, Routed::kHelpClosed, {}, {}, false, false},
      {"the box: t closes it", State::kHelp, kSmallT, Routed::kHelpClosed, {}, {}, false, false},
      {"the box: Enter closes it", State::kHelp, kEnter, Routed::kHelpClosed, {}, {}, false, false},
      {"the box: a repeat does not", State::kHelp, kEnterHeld, Routed::kIgnored, {}, {}, true, false},
      {"the box: a letter's key waits for its character", State::kHelp, kLetterKey, Routed::kIgnored, {}, {},
       true, false},
      {"paused: Enter ends it", State::kPaused, kEnter, Routed::kReleased, {}, {}, false, false},
      {"paused: x ends it", State::kPaused, kX, Routed::kReleased, {}, {}, false, false},
      {"paused: t is the program's", State::kPaused, kSmallT, Routed::kQueued, {own_t}, {}, false, true},
      {"paused: F1 is the program's", State::kPaused, kF1Key, Routed::kQueued, {own_f1}, {}, false, true},
      {"held: Enter is the picture's", State::kHeld, kEnter, Routed::kQueued, {"held 13"}, {}, false, false},
      {"held: an arrow as getch gives it", State::kHeld, kLeft, Routed::kQueued, {"held 0"}, {}, false, false},
      {"held: x is the picture's", State::kHeld, kX, Routed::kQueued, {"held 120"}, {}, false, false},
      {"held: T is still the program's", State::kHeld, kCapitalT, Routed::kQueued, {own_t}, {}, false, false},
      {"held: Enter held down, once", State::kHeld, kEnterHeld, Routed::kQueued, {}, {}, false, false},
      {"hidden: nothing", State::kHidden, kF1Key, Routed::kIgnored, {}, {}, false, false},
      {"hidden: nothing typed", State::kHidden, kX, Routed::kIgnored, {}, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    enter(*core_, c.state);
    EXPECT_EQ(press(*core_, c.press), c.routed);
    EXPECT_TRUE(handled.empty()) << "run inside the press";
    EXPECT_EQ(core_->pending(), !c.handled.empty());
    core_->run();
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(typed(), c.typed);
    EXPECT_EQ(core_->help(), c.help_after);
    EXPECT_EQ(core_->pacer().paused(), c.paused_after);
    TearDown();
  }
}

// The program's events wait for run(), however many keys and drawing calls
// come first, and come out in the order pressed; what an action presses
// meanwhile (a key typed while Z draws) is handled after it, in the same run.
TEST_F(Host, EventsWaitForTheWindowToHandThemOver) {
  static host::Host* core = nullptr;
  core = core_.get();
  setwindowhandler(
      [](void*, const WindowEvent& e) {
        record(nullptr, e);
        if (handled.size() == 1) {
          putpixel(1, 1, 15);  // the action draws: nothing runs inside it
          core->key(PhysicalKey::kF1, keyboard::kOther, false);
          EXPECT_EQ(handled.size(), 1u);
        }
      },
      nullptr);
  initgraph(9, 1, "");
  core_->text("T", false);
  for (int k = 0; k < 1000; ++k) putpixel(k % 640, 0, 14);
  display::hold(true);
  core_->key(PhysicalKey::kNone, 13, false);
  EXPECT_TRUE(handled.empty());
  core_->run();
  EXPECT_EQ(handled, (std::vector<std::string>{"own 1", "held 13", "own 0"}));
  EXPECT_FALSE(core_->pending());
  core_->run();
  EXPECT_EQ(handled.size(), 3u);
  // Shown anew or hidden, what was queued is dropped.
  core_->text("t", false);
  core_->show();
  core_->text("t", false);
  core_->hide();
  core_->run();
  EXPECT_EQ(handled.size(), 3u);
}

// While the program's events are handled, its drawing is never brought up
// to date on the way (a half-drawn picture): the action's picture is
// presented once it is done. Outside, the window looks at its first clock
// check, the 256th drawing call, since it has never looked.
int live_looks(host::Host& core) {
  int due = 0;
  for (int k = 0; k < 256; ++k) due += core.live_due();
  return due;
}

TEST_F(Host, NoPictureIsBroughtUpToDateInsideAnAction) {
  static host::Host* core = nullptr;
  static int inside = -1;
  core = core_.get();
  inside = -1;
  setwindowhandler([](void*, const WindowEvent&) { inside = live_looks(*core); }, nullptr);
  core_->text("T", false);
  core_->run();
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(live_looks(*core_), 1);
}

// A key the program took, held with Ctrl or Alt, is another key that does
// nothing: not queued, not typed, no pause ended; a key it did not take
// goes its way as before, and F1's box still closes at any key.
TEST_F(Host, AKeyTakenHeldWithCtrlOrAltDoesNothing) {
  struct Case {
    const char* name;
    State state;
    Press press;
    Routed routed;
    std::vector<int> typed;
    bool help_after, paused_after;
  };
  const Case cases[] = {
      {"Ctrl or Alt with t", State::kPlain, kSmallT, Routed::kIgnored, {}, false, false},
      {"Ctrl or Alt with T", State::kPlain, kCapitalT, Routed::kIgnored, {}, false, false},
      {"Ctrl or Alt with F1", State::kPlain, kF1Key, Routed::kIgnored, {}, false, false},
      {"paused: t does not end it", State::kPaused, kSmallT, Routed::kIgnored, {}, false, true},
      {"held: T is not the program's", State::kHeld, kCapitalT, Routed::kIgnored, {}, false, false},
      {"x, not taken, is typed", State::kPlain, kX, Routed::kKeyboard, {'x'}, false, false},
      {"Enter, not taken, is typed", State::kPlain, kEnter, Routed::kKeyboard, {13}, false, false},
      {"the box: t closes it", State::kHelp, kSmallT, Routed::kHelpClosed, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    enter(*core_, c.state);
    const Press& p = c.press;
    EXPECT_EQ(p.text ? core_->text(p.text, p.repeat, true) : core_->key(p.key, p.code, p.repeat, true), c.routed);
    EXPECT_FALSE(core_->pending());
    core_->run();
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(typed(), c.typed);
    EXPECT_EQ(core_->help(), c.help_after);
    EXPECT_EQ(core_->pacer().paused(), c.paused_after);
    TearDown();
  }
}

// With no handler the program took no key: each is an ordinary one.
TEST_F(Host, NoHandlerNoKeyTaken) {
  setwindowhandler(nullptr, nullptr);
  EXPECT_EQ(core_->text("t", false), Routed::kKeyboard);
  EXPECT_EQ(core_->key(PhysicalKey::kF1, keyboard::kOther, false), Routed::kKeyboard);
  EXPECT_EQ(core_->own(kT), Routed::kIgnored);
  EXPECT_EQ(typed(), (std::vector<int>{'t', keyboard::kOther}));
}

// A button of the page: its binding by index; the box closes first.
TEST_F(Host, AButtonIsItsBinding) {
  EXPECT_EQ(core_->own(kT), Routed::kQueued);
  EXPECT_EQ(core_->own(2), Routed::kIgnored);  // no such binding
  enter(*core_, State::kHelp);
  EXPECT_EQ(core_->own(kF1), Routed::kHelpClosed);
  core_->run();
  EXPECT_EQ(handled, std::vector<std::string>{"own 1"});
}

// A key from the terminal ends F1's box or a pause, and nothing else;
// otherwise it goes its way.
TEST_F(Host, TheTerminalsKeyEndsTheBoxOrThePause) {
  EXPECT_FALSE(core_->claiming());
  EXPECT_FALSE(core_->claims());
  enter(*core_, State::kHelp);
  EXPECT_TRUE(core_->claims());
  EXPECT_FALSE(core_->help());
  enter(*core_, State::kPaused);
  EXPECT_TRUE(core_->claiming());
  EXPECT_TRUE(core_->claims());
  EXPECT_FALSE(core_->pacer().paused());
  EXPECT_FALSE(core_->claims());
  // Pause pressed twice before a frame looks: nothing asked; a key wait
  // drops a Pause asked for.
  core_->pause();
  core_->unpaced();
  ASSERT_TRUE(core_->pacer().begin(t0, 25, 0));
  EXPECT_NE(core_->pacer().step(t0, 0, false).kind, pacing::Step::kFrozen);
  EXPECT_FALSE(core_->pacer().paused());
}

// The page kept is stale when the visible page, its version or the
// background differ; paced frames keep theirs.
TEST_F(Host, ThePageKeptIsStaleWhenTheScreenMovedOn) {
  auto screen = std::make_unique<gfx::Screen>();
  gfx::Screen& g = *screen;
  g.reset();
  EXPECT_TRUE(core_->refresh(g));
  EXPECT_TRUE(core_->due());
  core_->presented();
  EXPECT_FALSE(core_->refresh(g));
  EXPECT_FALSE(core_->due());
  struct Change {
    const char* name;
    void (*change)(gfx::Screen&);
  };
  const Change changes[] = {
      {"a pixel", [](gfx::Screen& s) { s.putpixel(3, 4, 12); }},
      {"the page shown", [](gfx::Screen& s) { s.setvisualpage(1); }},
      {"the background", [](gfx::Screen& s) { s.setbkcolor(1); }},
      {"the other page shown again", [](gfx::Screen& s) { s.setvisualpage(0); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.change(g);
    EXPECT_TRUE(core_->stale(g));
    core_->pace(true);
    EXPECT_FALSE(core_->refresh_live(g));  // the frame shown is kept
    core_->pace(false);
    EXPECT_TRUE(core_->refresh_live(g));
    EXPECT_FALSE(core_->stale(g));
    EXPECT_TRUE(core_->page() == g.page(g.visual_page()));
    EXPECT_EQ(core_->background(), g.background());
  }
  g.setactivepage(1);
  g.putpixel(0, 0, 9);  // on the page not shown
  EXPECT_FALSE(core_->stale(g));
  core_->forget();
  EXPECT_TRUE(core_->stale(g));
}

// The notice shows for 2 s: a wait is cut short at its end, which takes it
// off and makes the picture due once.
TEST_F(Host, TheNoticeEndsAfterTwoSeconds) {
  EXPECT_EQ(core_->wake_ms(-1, t0), -1);
  EXPECT_EQ(core_->wake_ms(40, t0), 40);
  core_->notice("Salvato: a.png", t0);
  EXPECT_TRUE(core_->due());
  core_->presented();
  EXPECT_EQ(core_->wake_ms(-1, t0), 1000);  // a second at most, then again
  EXPECT_EQ(core_->wake_ms(40, t0), 40);
  EXPECT_EQ(core_->wake_ms(-1, t0 + milliseconds(1995)), 5);
  EXPECT_EQ(core_->wake_ms(40, t0 + milliseconds(1990)), 10);
  EXPECT_FALSE(core_->expire(t0 + milliseconds(1999)));
  EXPECT_FALSE(core_->due());
  EXPECT_TRUE(core_->expire(t0 + milliseconds(2000)));
  EXPECT_TRUE(core_->due());
  EXPECT_FALSE(core_->expire(t0 + milliseconds(3000)));
  EXPECT_EQ(core_->wake_ms(-1, t0 + milliseconds(3000)), -1);
}

// F1's box, a held picture freeze the frames; F1's box and the notice are
// drawn over the page kept, never on it.
TEST_F(Host, TheBoxFreezesAndIsDrawnOverTheCopy) {
  auto screen = std::make_unique<gfx::Screen>();
  screen->reset();
  core_->refresh(*screen);
  EXPECT_FALSE(core_->frozen());
  EXPECT_TRUE(&core_->picture() == &core_->page());
  enter(*core_, State::kHelp);
  EXPECT_TRUE(core_->frozen());
  EXPECT_FALSE(core_->picture() == core_->page());
  EXPECT_TRUE(core_->page() == screen->page(0));
  core_->close_help();
  EXPECT_FALSE(core_->frozen());
  display::hold(true);
  EXPECT_TRUE(core_->frozen());
}

}  // namespace
