/*
 * Applies each key to the typed line and, with echo on, appends the terminal bytes that show the
 * same change. A recalled line is copied, so editing it leaves the history intact.
 */
#include "lineeditor.h"

#include "keyboard.h"

namespace console {
namespace {

void erase(std::size_t count, std::string& shown) {
  for (std::size_t k = 0; k < count; ++k) shown += "\b \b";
}

}  // namespace

void History::add(const std::string& line) {
  if (line.empty()) return;
  std::erase(lines_, line);
  // Checked after any duplicate is removed: retyping one of 32 kept lines evicts no other.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin());
  lines_.push_back(line);
}

void LineEditor::replace(const std::string& with, std::string& shown) {
  if (echo_) {
    // Must come before line_ changes: its old length is the number of characters to rub out.
    erase(line_.size(), shown);
    shown += with;
  }
  line_ = with;
}

void LineEditor::feed(int key, std::string& shown) {
  if (key >= 0x20 && key < 0x7f) {
    if (line_.size() >= kMaxLine) return;
    line_ += static_cast<char>(key);
    if (echo_) shown += static_cast<char>(key);
  } else if ((key == 0x7f || key == 0x08) && !line_.empty()) {
    line_.pop_back();
    if (echo_) erase(1, shown);
  } else if (key == 0x15) {
    replace("", shown);
  } else if (key == keyboard::kUp && recall_ > 0) {
    replace(history_[--recall_], shown);
  } else if (key == keyboard::kDown && recall_ < history_.size()) {
    ++recall_;
    replace(recall_ < history_.size() ? history_[recall_] : "", shown);
  }
}

}  // namespace console
