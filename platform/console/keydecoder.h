// Terminal bytes to keys. A key that sends several bytes (an escape sequence,
// a UTF-8 character) becomes one key, so one press is one key. Internal to
// platform/; kept pure so it can be tested and fuzzed without a terminal.
#pragma once

#include <vector>

namespace keyboard {

class KeyDecoder {
 public:
  // One byte from the terminal; completed keys are appended to `out`.
  void feed(unsigned char byte, std::vector<int>& out);
  // True while a sequence has begun and is not complete: the reader then
  // waits a little for its next byte before calling flush.
  bool pending() const { return state_ != State::kIdle; }
  // No more bytes came in time: a lone Escape is the Escape key, a broken
  // sequence one unnamed key.
  void flush(std::vector<int>& out);

 private:
  enum class State { kIdle, kEscape, kCsi, kSs3, kUtf8 };
  void start(unsigned char byte, std::vector<int>& out);
  void finish(int key, std::vector<int>& out);
  void csi(unsigned char byte, std::vector<int>& out);

  State state_ = State::kIdle;
  int utf8_left_ = 0;
  int parameter_ = 0;       // a control sequence's first number (ESC [ 3 ~: 3)
  bool more_ = false;       // past that first number (a ';' came)
};

}  // namespace keyboard
