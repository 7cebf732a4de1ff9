// Any terminal byte stream through the key decoder: it never produces more
// keys than bytes, and only byte codes or the named multi-code keys.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "keyboard.h"
#include "keydecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  keyboard::KeyDecoder decoder;
  std::vector<int> keys;
  for (std::size_t k = 0; k < size; ++k) decoder.feed(data[k], keys);
  decoder.flush(keys);
  if (keys.size() > size || decoder.pending()) std::abort();
  for (int key : keys)
    if (key < 0 || (key > 0xff && (key < keyboard::kOther || key > keyboard::kDelete))) std::abort();
  return 0;
}
