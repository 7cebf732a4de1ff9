#include "keydecoder.h"

#include "keyboard.h"

namespace keyboard {

void KeyDecoder::finish(int key, std::vector<int>& out) {
  out.push_back(key);
  state_ = State::kIdle;
}

void KeyDecoder::start(unsigned char byte, std::vector<int>& out) {
  if (byte == 0x1b) {
    state_ = State::kEscape;
  } else if (byte >= 0xc2 && byte <= 0xf4) {  // lead byte of a UTF-8 character
    state_ = State::kUtf8;
    utf8_left_ = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : 1;
  } else if (byte >= 0x80) {  // a stray continuation or an invalid byte
    out.push_back(kOther);
  } else {
    out.push_back(byte);
  }
}

void KeyDecoder::feed(unsigned char byte, std::vector<int>& out) {
  switch (state_) {
    case State::kIdle:
      start(byte, out);
      return;
    case State::kEscape:
      if (byte == '[') { state_ = State::kCsi; return; }
      if (byte == 'O') { state_ = State::kSs3; return; }
      out.push_back(0x1b);  // Escape on its own, then this byte afresh
      state_ = State::kIdle;
      start(byte, out);
      return;
    case State::kSs3:  // ESC O P..S: F1 to F4, ESC O A..D: cursor keys
      finish(byte >= 'A' && byte <= 'D' ? kUp + (byte - 'A') : kOther, out);
      return;
    case State::kCsi:
      if (byte >= 0x20 && byte <= 0x3f) return;  // parameters, intermediates
      finish(byte >= 'A' && byte <= 'D' ? kUp + (byte - 'A') : kOther, out);
      return;
    case State::kUtf8:
      if ((byte & 0xc0) != 0x80) {  // broken character: count it, restart
        out.push_back(kOther);
        state_ = State::kIdle;
        start(byte, out);
        return;
      }
      if (--utf8_left_ == 0) finish(kOther, out);
      return;
  }
}

void KeyDecoder::flush(std::vector<int>& out) {
  if (state_ == State::kEscape) out.push_back(0x1b);
  else if (state_ != State::kIdle) out.push_back(kOther);
  state_ = State::kIdle;
}

}  // namespace keyboard
