// The manual page as man sets it: Italian words never broken with English
// hyphenation rules, and its FILES section naming every file the program
// writes: the F12 picture, each file S offers once the envelope is drawn
// (as the envelope offers them), and the report of --rapporto.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console_capture.h"
#include "datilinea.h"
#include "display.h"
#include "graphics.h"
#include "inviluppo.h"
#include "plots_session.h"
#include "keyboard.h"
#include "savefile.h"

namespace {

std::string manual_page() {
  std::ifstream in(std::string(SIMLINEA_SOURCE_DIR) + "/docs/simlinea.1", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// `text` as roff writes it: each '-' a minus sign, "\-".
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

TEST(ManualPage, NoHyphenationFromItsStart) {
  const std::string page = manual_page();
  const std::size_t nh = page.find("\n.nh\n");
  ASSERT_NE(nh, std::string::npos);
  EXPECT_LT(nh, page.find("\n.SH "));
  EXPECT_EQ(page.find("\n.hy"), std::string::npos);
}

TEST(ManualPage, FilesNamesEveryFileWritten) {
  const std::string page = manual_page();
  const std::size_t at = page.find("\n.SH FILE\n");
  ASSERT_NE(at, std::string::npos);
  const std::string files = page.substr(at, page.find("\n.SH ", at + 1) - at);
  // The envelope drawn, as at the end of a pass, for the files S offers.
  keyboard::reset();
  console::reset();
  std::string out;
  console::capture(&out);
  initgraph(9, 1, "");
  const DatiLinea line{};
  keyboard::push('x');
  prova::plotnodi(line);
  int count = 0;
  const SaveFile* offered = display::offered(count);
  console::capture(nullptr);
  ASSERT_EQ(count, 2);
  const std::string stem = ".BI simlinea\\- AAAAMMGG \\- HHMMSS ";
  EXPECT_NE(files.find(stem + ".png\n"), std::string::npos) << "F12's picture";
  for (int k = 0; k < count; ++k) {
    EXPECT_NE(files.find(stem + roff(offered[k].suffix) + "\n"), std::string::npos) << offered[k].suffix;
  }
  EXPECT_NE(files.find(".BI \\-\\-rapporto \" FILE\""), std::string::npos) << "the report";
}

}  // namespace
