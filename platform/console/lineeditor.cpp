#include "lineeditor.h"

#include "keyboard.h"

namespace console {
namespace {

constexpr int kCtrlA = 0x01, kCtrlE = 0x05, kCtrlH = 0x08, kCtrlK = 0x0b, kCtrlU = 0x15, kCtrlW = 0x17;
constexpr int kBackspace = 0x7f;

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

void LineEditor::place_cursor(std::string& shown) {
  if (!echo_) return;
  if (shown_at_ > cursor_) shown.append(shown_at_ - cursor_, '\b');
  else shown.append(line_, shown_at_, cursor_ - shown_at_);
  shown_at_ = cursor_;
}

// The character, then the rest of the line written again one place on, and
// the cursor back to just after the character.
void LineEditor::insert(char c, std::string& shown) {
  if (line_.size() >= kMaxLine) return;
  place_cursor(shown);
  line_.insert(cursor_, 1, c);
  if (echo_) {
    shown.append(line_, cursor_, std::string::npos);
    shown.append(line_.size() - cursor_ - 1, '\b');
  }
  shown_at_ = ++cursor_;
}

// Characters from..to taken out. At the end of the line each is rubbed out
// from the right; inside it, what follows is written again over them and
// blanks over the places left, and the cursor goes back to `from`.
void LineEditor::remove(std::size_t from, std::size_t to, std::string& shown) {
  if (from >= to) return;
  const bool at_end = to == line_.size() && shown_at_ == to;
  line_.erase(from, to - from);
  cursor_ = from;
  if (!echo_) {
    shown_at_ = cursor_;
    return;
  }
  if (at_end) {
    erase(to - from, shown);
    shown_at_ = from;
    return;
  }
  if (shown_at_ > from) shown.append(shown_at_ - from, '\b');
  else shown.append(line_, shown_at_, from - shown_at_);
  const std::size_t tail = line_.size() - from;
  shown.append(line_, from, std::string::npos);
  shown.append(to - from, ' ');
  shown.append(tail + (to - from), '\b');
  shown_at_ = from;
}

// A line recalled: the one shown rubbed out from its end, the other written.
void LineEditor::replace(const std::string& with, std::string& shown) {
  if (echo_) {
    cursor_ = line_.size();
    place_cursor(shown);
    erase(line_.size(), shown);
    shown += with;
  }
  line_ = with;
  cursor_ = shown_at_ = line_.size();
}

// Where Ctrl-W starts: back over blanks, then over the word before them.
std::size_t LineEditor::word_start() const {
  std::size_t at = cursor_;
  while (at > 0 && line_[at - 1] == ' ') --at;
  while (at > 0 && line_[at - 1] != ' ') --at;
  return at;
}

void LineEditor::feed(int key, std::string& shown) {
  if (key >= 0x20 && key < 0x7f) {
    insert(static_cast<char>(key), shown);
  } else if ((key == kBackspace || key == kCtrlH) && cursor_ > 0) {
    remove(cursor_ - 1, cursor_, shown);
  } else if (key == keyboard::kDelete && cursor_ < line_.size()) {
    remove(cursor_, cursor_ + 1, shown);
  } else if (key == kCtrlU) {
    remove(0, cursor_, shown);
  } else if (key == kCtrlK) {
    remove(cursor_, line_.size(), shown);
  } else if (key == kCtrlW) {
    remove(word_start(), cursor_, shown);
  } else if (key == keyboard::kLeft && cursor_ > 0) {
    --cursor_;
  } else if (key == keyboard::kRight && cursor_ < line_.size()) {
    ++cursor_;
  } else if (key == keyboard::kHome || key == kCtrlA) {
    cursor_ = 0;
  } else if (key == keyboard::kEnd || key == kCtrlE) {
    cursor_ = line_.size();
  } else if (key == keyboard::kUp && recall_ > 0) {
    replace(history_[--recall_], shown);
  } else if (key == keyboard::kDown && recall_ < history_.size()) {
    ++recall_;
    replace(recall_ < history_.size() ? history_[recall_] : "", shown);
  }
}

}  // namespace console
