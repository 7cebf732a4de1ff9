#include "screenshot.h"

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "png_library.h"
#include "reason.h"
#include "screen.h"

namespace platform {

namespace {

// libpng's errors go back to write_image() by png_longjmp, unprinted: the
// file's reason says what failed. Its warnings are not the student's.
[[noreturn]] void on_error(png_structp png, png_const_charp /*message*/) {
  png_library::api().png_longjmp(png, 1);
  std::abort();  // png_longjmp does not return
}
void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

// The screen's 16 colours in their order, entry 0 the background's.
std::array<png_color, 16> palette(int background) {
  std::array<png_color, 16> colours{};
  for (int k = 0; k < 16; ++k) {
    const std::uint32_t c = gfx::rgb(k, background);
    colours[static_cast<std::size_t>(k)] = png_color{static_cast<png_byte>(c >> 16),
                                                     static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)};
  }
  return colours;
}

// The picture through libpng's defaults for a palette image (rows
// unfiltered, deflated at level 6): the page's own indices, 8 bits a
// pixel, its rows repeated as the window repeats them, the 4:3 picture it
// shows, in which a circle of the screen is round. False when libpng
// failed; its error jumps back to the setjmp here, so nothing in this frame
// has a destructor to skip.
bool write_image(png_structp png, png_infop info, const gfx::Page& page, const png_color* colours,
                 std::FILE* out) {
  const png_library::Functions& f = png_library::api();
  if (setjmp(*f.png_set_longjmp_fn(png, longjmp, sizeof(std::jmp_buf))) != 0) return false;
  f.png_init_io(png, out);
  f.png_set_IHDR(png, info, gfx::kWidth, gfx::kShownHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  f.png_set_PLTE(png, info, colours, 16);
  f.png_write_info(png, info);
  for (int r = 0; r < gfx::kShownHeight; ++r) f.png_write_row(png, &page[gfx::pixel_index(0, gfx::shown_row(r))]);
  f.png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool write_png(const gfx::Page& page, int background, NewFile& file) {
  if (!png_library::load()) return file.discard(ELIBACC);  // take_screenshot() asks first
  const png_library::Functions& f = png_library::api();
  png_structp png = f.png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png != nullptr ? f.png_create_info_struct(png) : nullptr;
  const std::array<png_color, 16> colours = palette(background);
  errno = 0;
  const bool written = info != nullptr && write_image(png, info, page, colours.data(), file.stream());
  const int err = errno;
  f.png_destroy_write_struct(&png, &info);
  if (!written) return file.discard(err != 0 ? err : EIO);
  return file.commit();
}

Saved take_screenshot(const gfx::Page& page, int background, const std::string& folder,
                      const std::string& stem) {
  NewFile file(folder, stem, ".png");
  Saved saved;
  if (!png_library::load()) {  // nothing is created without the means to write it
    saved.reason = png_library::failure();
    saved.wanted = file.path();
    return saved;
  }
  if (file.open() && write_png(page, background, file)) {
    saved.paths.push_back(file.path());
  } else {
    saved.reason = file.reason().empty() ? "errore nella scrittura del PNG" : file.reason();
    saved.wanted = file.path();
  }
  return saved;
}

}  // namespace platform
