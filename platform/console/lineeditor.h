// The line typed at a number prompt, edited key by key. Pure: keys in, the
// line and the bytes that show the edit out, so that nothing is written
// where nothing is echoed. Internal to platform/.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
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

// The bytes written are plain text, backspaces and spaces, which every
// terminal shows alike: the cursor goes left by "\b" and right by writing
// again the character it passes over; no escape sequence is needed.
class LineEditor {
 public:
  // Longest line kept; what is typed beyond it is dropped.
  static constexpr std::size_t kMaxLine = 64 * 1024;

  // `history`: the lines typed before, oldest first, which Up and Down walk
  // through; it must outlive the editor. With `echo` false feed() never
  // writes anything. `ready`: a line to edit, already shown by the caller,
  // the cursor at its end.
  LineEditor(const std::vector<std::string>& history, bool echo, std::string ready = "")
      : history_(history), echo_(echo), line_(std::move(ready)), cursor_(line_.size()),
        shown_at_(cursor_), recall_(history.size()) {}

  // One key, as a shell's line editor takes it. Printable ASCII is typed at
  // the cursor; Backspace (0x7f or 0x08) deletes the character before it,
  // Delete the one under it; Ctrl-U deletes from the start of the line to
  // the cursor, Ctrl-K from the cursor to the end, Ctrl-W the word before
  // the cursor (with the blanks after it). Left, Right, Home (or Ctrl-A) and
  // End (or Ctrl-E) move the cursor. Up brings back the line typed before
  // the one shown, Down the one after (past the last: empty), the cursor at
  // its end. Any other key is ignored. Appends to `shown` the bytes that show
  // an edit on the terminal; a move of the cursor alone is shown by
  // place_cursor.
  void feed(int key, std::string& shown);
  // Appends the bytes that take the terminal's cursor where the editor's
  // is: once after a run of keys is enough.
  void place_cursor(std::string& shown);

  const std::string& line() const { return line_; }
  std::size_t cursor() const { return cursor_; }

 private:
  void insert(char c, std::string& shown);
  void remove(std::size_t from, std::size_t to, std::string& shown);
  void replace(const std::string& with, std::string& shown);
  std::size_t word_start() const;

  const std::vector<std::string>& history_;
  bool echo_;
  std::string line_;
  std::size_t cursor_;    // where the next character goes, 0..line_.size()
  std::size_t shown_at_;  // where the terminal's cursor is, in the line
  std::size_t recall_;    // the history line shown; history_.size(): none
};

}  // namespace console
