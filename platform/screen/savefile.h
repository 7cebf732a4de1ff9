// A file the window's S key saves, as the program offers it, and what saving
// such files did.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Named as the F12 screenshots are, its base name followed by `suffix`;
// `content` makes what it holds when the key is pressed, from whatever the
// view that offers it holds.
struct SaveFile {
  const char* suffix;
  std::function<std::string()> content;
};

// What saving files in turn did, for the words that tell the user: the full
// path of each file saved, in order; then, when one could not be saved, why
// (`reason`, empty when all were) and the path it was wanted at. Saving
// stops at the first file that fails.
struct Saved {
  std::vector<std::string> paths;
  std::string reason;
  std::string wanted;
};
