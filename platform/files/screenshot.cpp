#include "screenshot.h"

#include <cerrno>
#include <vector>

#include "png_library.h"
#include "reason.h"
#include "screen.h"

namespace platform {

bool write_png(const gfx::Page& page, int background, NewFile& file) {
  if (!png_library::load()) return file.discard(ELIBACC);  // take_screenshot() asks first
  const png_library::Functions& png = png_library::api();
  // Rows repeated as the window repeats them: the 4:3 picture it shows, in
  // which a circle of the screen is round.
  std::vector<png_byte> bytes(std::size_t{gfx::kWidth} * gfx::kShownHeight * 3);
  std::size_t k = 0;
  for (int r = 0; r < gfx::kShownHeight; ++r) {
    for (int x = 0; x < gfx::kWidth; ++x, k += 3) {
      const std::uint32_t colour = gfx::rgb(page[gfx::pixel_index(x, gfx::shown_row(r))], background);
      bytes[k] = static_cast<png_byte>(colour >> 16);
      bytes[k + 1] = static_cast<png_byte>(colour >> 8);
      bytes[k + 2] = static_cast<png_byte>(colour);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = gfx::kWidth;
  image.height = gfx::kShownHeight;
  image.format = PNG_FORMAT_RGB;
  errno = 0;
  const bool written =
      png.png_image_write_to_stdio(&image, file.stream(), 0, bytes.data(), gfx::kWidth * 3, nullptr) != 0;
  png.png_image_free(&image);
  if (!written) return file.discard(errno != 0 ? errno : EIO);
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
