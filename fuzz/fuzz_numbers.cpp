// Any typed text through the number scanner: every call either reads a
// number, reports an invalid word or uses the line up, and always shortens it;
// the same text as a whole line at a prompt of each unit gets one verdict.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numberscan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  for (int u = 0; u <= static_cast<int>(Unit::kAmpere); ++u) {
    double value = 0;
    const console::Verdict v = console::scan_answer(line, static_cast<Unit>(u), value);
    if (console::refusal(v, NumberPrompt{static_cast<Unit>(u), nullptr, ""}).empty()) std::abort();
  }
  for (;;) {
    std::size_t before = line.size();
    double value = 0;
    console::Scan s = console::scan_number(line, value);
    if (s != console::Scan::kNumber) {
      if (!line.empty()) std::abort();  // an invalid word drops the rest of the line
      break;
    }
    if (line.size() >= before) std::abort();
  }
  return 0;
}
