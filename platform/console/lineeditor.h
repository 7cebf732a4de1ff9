// The line typed at a number prompt, edited key by key. Pure: keys in, the
// line and the bytes that show the edit out, so that nothing is written
// where nothing is echoed. Internal to platform/.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace console {

// The lines typed at one prompt, for Up and Down to bring back: oldest
// first, each line once (typed again, it moves to the end, the newest), at
// most kMaxLines (the oldest go first).
class History {
 public:
  static constexpr std::size_t kMaxLines = 32;

  // A line ended by Enter; an empty one is not kept.
  void add(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

class LineEditor {
 public:
  // Longest line kept; what is typed beyond it is dropped.
  static constexpr std::size_t kMaxLine = 64 * 1024;

  // `history`: the lines typed before, oldest first, which Up and Down walk
  // through; it must outlive the editor. With `echo` false feed() never
  // writes anything.
  LineEditor(const std::vector<std::string>& history, bool echo)
      : history_(history), echo_(echo), recall_(history.size()) {}

  // One key. Printable ASCII is typed; Backspace (0x7f or 0x08) deletes the
  // last character; Ctrl-U clears the line; Up brings back the line typed
  // before the one shown, Down the one after (past the last: empty). Any
  // other key is ignored. Appends to `shown` the bytes that show the edit on
  // the terminal: the character, or "\b \b" for each character erased.
  void feed(int key, std::string& shown);

  const std::string& line() const { return line_; }

 private:
  void replace(const std::string& with, std::string& shown);

  const std::vector<std::string>& history_;
  bool echo_;
  std::string line_;
  std::size_t recall_;  // the history line shown; history_.size(): none
};

}  // namespace console
