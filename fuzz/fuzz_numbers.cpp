// Any typed text through the number scanner: every call either reads a
// number, reports an invalid word or uses the line up, and always shortens it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numberscan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  for (;;) {
    std::size_t before = line.size();
    float value = 0;
    console::Scan s = console::scan_number(line, value);
    if (s != console::Scan::kNumber) {
      if (!line.empty()) std::abort();  // an invalid word drops the rest of the line
      break;
    }
    if (line.size() >= before) std::abort();
  }
  return 0;
}
