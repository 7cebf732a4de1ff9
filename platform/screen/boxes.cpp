/*
 * Holds what lies over the page as state with a deadline and composes it on demand, on the
 * caller's copy, so the page itself is never written.
 */
#include "boxes.h"

#include "help_box.h"
#include "notice_box.h"

namespace boxes {

const gfx::Page& over(const gfx::Page& page, const Shown& shown, gfx::Page& copy) {
  if (!shown.help_lines && shown.notice.empty()) return page;
  copy = page;
  if (shown.help_lines) help_box::draw(copy, shown.help_lines, shown.help_count);
  if (!shown.notice.empty()) notice_box::draw(copy, shown.notice);
  return copy;
}

void Over::open_help(const std::string* lines, int count) {
  help_lines_ = lines;
  help_count_ = count;
  help_ = true;
}

void Over::notice(const std::string& text, Clock::time_point now) {
  notice_ = text;
  notice_until_ = now + notice_box::kDuration;
}

bool Over::expire(Clock::time_point now) {
  // The end is exclusive: 1999 ms after notice() the text stays, at 2000 ms it is cleared.
  if (notice_.empty() || now < notice_until_) return false;
  notice_.clear();
  return true;
}

Over::Clock::duration Over::notice_left(Clock::time_point now) const {
  // Zero or negative once the time is over and expire() has not run yet.
  return notice_.empty() ? Clock::duration::max() : notice_until_ - now;
}

void Over::clear() {
  help_ = false;
  notice_.clear();
}

const gfx::Page& Over::picture(const gfx::Page& page, gfx::Page& copy) const {
  return over(page, {help_ ? help_lines_ : nullptr, help_count_, notice_}, copy);
}

}  // namespace boxes
