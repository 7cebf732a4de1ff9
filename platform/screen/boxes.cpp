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

}  // namespace boxes
