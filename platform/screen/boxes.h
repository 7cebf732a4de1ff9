// The page as the window shows it: F1's box and the notice of what was
// saved over it, on a copy, while they are shown; the screen's pages, which
// F12 saves, never carry them. Needs no display.
#pragma once

#include <chrono>
#include <string>

#include "screen.h"

namespace boxes {

// What is shown over the page.
struct Shown {
  const std::string* help_lines = nullptr;  // F1's box, `help_count` lines (none: not shown)
  int help_count = 0;
  std::string notice;                       // the notice's line (empty: not shown)
};

// `page` itself when nothing is shown over it; else `copy`, made the page
// with F1's box (help_box.h) and then the notice (notice_box.h) drawn on it.
const gfx::Page& over(const gfx::Page& page, const Shown& shown, gfx::Page& copy);

// What a window shows over its page as time goes: F1's box from open_help
// until close_help, the notice for notice_box::kDuration after notice().
class Over {
 public:
  using Clock = std::chrono::steady_clock;

  void open_help(const std::string* lines, int count);
  void close_help() { help_ = false; }
  bool help() const { return help_; }
  void notice(const std::string& text, Clock::time_point now);
  // Takes the notice off when its time is over at `now`: true if it did.
  bool expire(Clock::time_point now);
  // How long the notice still shows after `now`; Clock::duration::max()
  // when none shows.
  Clock::duration notice_left(Clock::time_point now) const;
  // Nothing over the page.
  void clear();
  // `page` as the window shows it (over() above).
  const gfx::Page& picture(const gfx::Page& page, gfx::Page& copy) const;

 private:
  bool help_ = false;
  const std::string* help_lines_ = nullptr;
  int help_count_ = 0;
  std::string notice_;
  Clock::time_point notice_until_{};
};

}  // namespace boxes
