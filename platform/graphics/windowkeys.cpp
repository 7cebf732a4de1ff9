#include "windowkeys.h"

namespace {

const WindowKey* keys = nullptr;  // the keys the program took, `count` of them
int count = 0;
void (*handler)(WindowKey) = nullptr;

}  // namespace

void setwindowkeys(const WindowKey* taken_keys, int taken_count, void (*press)(WindowKey key)) {
  keys = taken_keys;
  count = taken_keys ? taken_count : 0;
  handler = press;
}

namespace windowkeys {

bool taken(WindowKey key) {
  for (int k = 0; k < count; ++k) {
    if (keys[k] == key) return handler != nullptr;
  }
  return false;
}

void press(WindowKey key) {
  if (taken(key)) handler(key);
}

}  // namespace windowkeys
