// A whole session driven by an arbitrary keystroke stream on the in-memory
// screen: title, report, animation, envelope and decision, pass after pass,
// until the student leaves or the stream runs out.
#include <cstdint>
#include <string>

#include "simlinea.h"
#include "console_capture.h"
#include "ending.h"
#include "keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::string out;
  out.clear();
  console::capture(&out);
  console::reset();
  keyboard::reset();
  for (std::size_t k = 0; k < size; ++k) keyboard::push(data[k]);
  keyboard::close_input();
  try {
    simlinea();
  } catch (const platform::End&) {  // the stream ran out inside a pass
  }
  return 0;
}
