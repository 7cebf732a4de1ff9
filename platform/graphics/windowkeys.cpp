/*
 * Holds the key bindings and the handler the program registers, and answers which binding, by its
 * index, a pressed key or a typed character belongs to. The bindings are kept by pointer, not
 * copied, so the array must stay alive while it is registered. Until a handler is set, the lookups
 * match nothing.
 */
#include "windowkeys.h"

#include <cstring>

namespace {

const WindowKeyBinding* bindings = nullptr;  // the keys the program took, `count` of them
int count = 0;
void (*handler)(void*, const WindowEvent&) = nullptr;
void* handler_context = nullptr;

}  // namespace

void setwindowkeys(const WindowKeyBinding* taken_keys, int taken_count) {
  bindings = taken_keys;
  // A null array counts as empty whatever count came with it, so the lookups never index it.
  count = taken_keys ? taken_count : 0;
}

void setwindowhandler(void (*handle)(void* context, const WindowEvent& event), void* context) {
  handler = handle;
  handler_context = context;
}

const char* physicalkeyname(PhysicalKey key) {
  switch (key) {
    case PhysicalKey::kF1: return "F1";
    case PhysicalKey::kF11: return "F11";
    case PhysicalKey::kF12: return "F12";
    case PhysicalKey::kPause: return "Pause";
    case PhysicalKey::kLeft: return "ArrowLeft";
    case PhysicalKey::kRight: return "ArrowRight";
    case PhysicalKey::kShiftLeft: return "Shift+ArrowLeft";
    case PhysicalKey::kShiftRight: return "Shift+ArrowRight";
    case PhysicalKey::kHome: return "Home";
    case PhysicalKey::kEnd: return "End";
    case PhysicalKey::kUp: return "ArrowUp";
    case PhysicalKey::kDown: return "ArrowDown";
    case PhysicalKey::kEnter: return "Enter";
    case PhysicalKey::kBackspace: return "Backspace";
    case PhysicalKey::kEscape: return "Escape";
    case PhysicalKey::kNone: break;
  }
  return "";
}

namespace windowkeys {

int find(PhysicalKey key) {
  if (key == PhysicalKey::kNone || !handler) return -1;
  for (int k = 0; k < count; ++k) {
    // A binding that is off does not end the search: a later one for the same key can still match.
    if (bindings[k].key == key && !bindings[k].off) return k;
  }
  return -1;
}

int find(char typed) {
  // strchr also finds a string's terminator, so '\0' would match the first binding that has chars
  // and is not off.
  if (typed == '\0' || !handler) return -1;
  for (int k = 0; k < count; ++k) {
    if (bindings[k].chars && std::strchr(bindings[k].chars, typed) && !bindings[k].off) return k;
  }
  return -1;
}

// Accepts the -1 of find(), so its result needs no check first.
bool taken(int index) { return handler && index >= 0 && index < count && !bindings[index].off; }

char typed_when_off(int index) {
  if (!handler || index < 0 || index >= count || !bindings[index].off || !bindings[index].chars) return '\0';
  return bindings[index].chars[0];
}

bool ends_pause(int index) { return taken(index) && bindings[index].ends_pause; }

void run(const WindowEvent& event) {
  if (handler) handler(handler_context, event);
}

}  // namespace windowkeys
