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
  std::vector<png_byte> bytes(page.size() * 3);
  for (std::size_t k = 0; k < page.size(); ++k) {
    const std::uint32_t colour = gfx::rgb(page[k], background);
    bytes[3 * k] = static_cast<png_byte>(colour >> 16);
    bytes[3 * k + 1] = static_cast<png_byte>(colour >> 8);
    bytes[3 * k + 2] = static_cast<png_byte>(colour);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = gfx::kWidth;
  image.height = gfx::kHeight;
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
