#include "keydecoder.h"

#include "keyboard.h"

namespace keyboard {
namespace {

// The final letter of ESC O x or ESC [ ... x: the arrows (A to D), Home and
// End (H, F); the rest (F1 to F4, the keypad's keys) is unnamed.
int letter_key(unsigned char byte) {
  if (byte >= 'A' && byte <= 'D') return kUp + (byte - 'A');
  if (byte == 'H') return kHome;
  if (byte == 'F') return kEnd;
  return kOther;
}

// ESC [ n ~ as the terminals of the xterm, VT220 and rxvt families send
// Home (1, 7), Delete (3) and End (4, 8); other numbers are function keys.
int tilde_key(int parameter) {
  switch (parameter) {
    case 1: case 7: return kHome;
    case 3: return kDelete;
    case 4: case 8: return kEnd;
    default: return kOther;
  }
}

}  // namespace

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

// A control sequence's bytes after ESC [: its first number, then any other
// parameters and intermediates, then the final byte that names the key.
void KeyDecoder::csi(unsigned char byte, std::vector<int>& out) {
  if (byte >= '0' && byte <= '9' && !more_) {
    if (parameter_ < 1000) parameter_ = parameter_ * 10 + (byte - '0');
    return;
  }
  if (byte >= 0x20 && byte <= 0x3f) {
    more_ = true;
    return;
  }
  finish(byte == '~' ? tilde_key(parameter_) : letter_key(byte), out);
}

void KeyDecoder::feed(unsigned char byte, std::vector<int>& out) {
  switch (state_) {
    case State::kIdle:
      start(byte, out);
      return;
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kCsi;
        parameter_ = 0;
        more_ = false;
        return;
      }
      if (byte == 'O') { state_ = State::kSs3; return; }
      out.push_back(0x1b);  // Escape on its own, then this byte afresh
      state_ = State::kIdle;
      start(byte, out);
      return;
    case State::kSs3:
      finish(letter_key(byte), out);
      return;
    case State::kCsi:
      csi(byte, out);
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
