// A file the window's S key saves, as the program offers it.
#pragma once

#include <string>

// Named as the F12 screenshots are, its base name followed by `suffix`;
// `content` makes what it holds when the key is pressed.
struct SaveFile {
  const char* suffix;
  std::string (*content)();
};
