/*
 * Queued input and recorded output share one static record that lasts as long as the process, so a
 * test calls reset() before it starts. Events go in as a kind shifted left by 16 bits with the
 * value below it; simlinea_page_wait reports how many are queued and simlinea_page_next takes them
 * oldest first. The output calls add to the same record or overwrite it, and the tests read it
 * back.
 */
#include "fake_page.h"

#include "page.h"

namespace fake_page {

Page& page() {
  static Page p;
  return p;
}

void reset() { page() = Page{}; }

void type(const std::string& bytes) {
  // Without the cast a signed char such as 0xC3 would extend to a negative int and overwrite the
  // kind bits.
  for (const char c : bytes) page().events.push_back(kPageByte << 16 | static_cast<unsigned char>(c));
}

void own_key(int window_key) { page().events.push_back(kPageOwnKey << 16 | window_key); }

void canvas_key(int code) { page().events.push_back(kPageWindowKey << 16 | code); }

void canvas_key_later(int code) { page().later.push_back(kPageWindowKey << 16 | code); }

}  // namespace fake_page

namespace {
constexpr std::size_t kRgbaBytes = 640 * 350 * 4;
}

extern "C" {

char* simlinea_page_kept(void) { return nullptr; }

// Never sleeps: what is queued is all that will come.
int simlinea_page_wait(int timeout_ms) {
  fake_page::Page& p = fake_page::page();
  p.waits.push_back(timeout_ms);
  // Keys held for later are released when the wait has no end and nothing else is queued; a timed
  // wait leaves them held.
  if (timeout_ms < 0 && p.events.empty()) {
    p.events.insert(p.events.end(), p.later.begin(), p.later.end());
    p.later.clear();
  }
  return static_cast<int>(p.events.size());
}

int simlinea_page_next(void) {
  auto& events = fake_page::page().events;
  if (events.empty()) return -1;
  const int event = events.front();
  events.pop_front();
  return event;
}

void simlinea_page_canvas(int shown) { fake_page::page().canvas = shown; }

void simlinea_page_present(const std::uint8_t* rgba, int x, int y, int w, int h) {
  fake_page::Page& p = fake_page::page();
  // The whole picture is copied, 896000 bytes, even when the changed rectangle is small, so pixels
  // outside it can be checked too.
  p.picture.assign(rgba, rgba + kRgbaBytes);
  p.rects.push_back({x, y, w, h});
  ++fake_page::page().presents;
}

void simlinea_page_download(const char* name, const char* data, int length, const char* type) {
  fake_page::Page& p = fake_page::page();
  p.downloads.push_back({name, std::string(data, static_cast<std::size_t>(length)), type});
  if (!p.bundles.empty() && p.bundles.back().open) ++p.bundles.back().count;
}

void simlinea_page_bundle(const char* name) {
  fake_page::Page& p = fake_page::page();
  // The index of the next download is the bundle's first; the count grows as files arrive until
  // simlinea_page_bundled closes it.
  p.bundles.push_back({name, p.downloads.size(), 0, true});
}

void simlinea_page_bundled(void) {
  fake_page::Page& p = fake_page::page();
  if (!p.bundles.empty()) p.bundles.back().open = false;
}

void simlinea_page_png(const char* name, const std::uint8_t* indices, const std::uint8_t* palette) {
  // Built from pointer ranges, since zero bytes are valid indices and colours: 307200 + 48 bytes.
  // An open bundle's count is left alone.
  fake_page::page().downloads.push_back(
      {name, std::string(indices, indices + 640 * 480) + std::string(palette, palette + 48), "png"});
}

int simlinea_page_taken(const char* name) {
  for (const fake_page::Download& d : fake_page::page().downloads) {
    if (d.name == name) return 1;
  }
  return 0;
}

void simlinea_page_fullscreen(int on) { fake_page::page().fullscreen = on; }
}
