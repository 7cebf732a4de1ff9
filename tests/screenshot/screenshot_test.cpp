// The F12 picture writer against a folder someone has prepared: planted
// links, files already there, two pictures in one second, a folder it cannot
// write, a file-size limit, a full file system, and libpng missing or not
// libpng. Whatever happens nothing
// outside the folder changes, each confirmation names a file of its own, and
// no temporary is left. And the picture itself, read back with zlib alone:
// its palette, its size and the page's rows repeated as the window shows
// them.
//
// Each case runs in a child process, which may drop its rights or mount a
// small file system of its own, and sends back its messages and what the
// folder then holds.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen.h"
#include "screenshot.h"

namespace {

constexpr char kStem[] = "simlinea-20261223-101500";
const gfx::Page kPicture = [] {
  gfx::Page page;
  page.fill(1);  // blue
  return page;
}();

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The folder's entries, sorted, links marked "@".
std::string listing(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      struct stat st{};
      lstat((folder + "/" + n).c_str(), &st);
      names.push_back(S_ISLNK(st.st_mode) ? n + "@" : n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  std::string all;
  for (const std::string& n : names) all += n + " ";
  return all;
}

// A private mount of a small file system over `folder`: root only.
bool own_file_system(const std::string& folder, unsigned long flags, const char* options) {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", folder.c_str(), "tmpfs", flags, options) == 0;
}

// Fills the file system under `folder` until it has no room left.
void fill(const std::string& folder) {
  std::ofstream out(folder + "/filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

struct Setting {
  std::string folder, outside;
};

struct Case {
  const char* name;
  void (*prepare)(const Setting&);  // in the child: plants links, drops rights...
  int shots;
  const char* saved;      // the names confirmed, in order, or the reason of a failure
  const char* holds;      // what the folder holds afterwards
};

void nothing(const Setting&) {}
void link_at_temporary(const Setting& s) {
  symlink((s.outside + "/victim").c_str(), (s.folder + "/" + kStem + ".png.part").c_str());
}
void link_at_final(const Setting& s) {
  symlink((s.outside + "/victim").c_str(), (s.folder + "/" + kStem + ".png").c_str());
}
void dangling_link_at_final(const Setting& s) {
  symlink((s.outside + "/new").c_str(), (s.folder + "/" + kStem + ".png").c_str());
}
void file_at_final(const Setting& s) { spit(s.folder + "/" + kStem + ".png", "old"); }
void read_only(const Setting& s) {
  if (geteuid() == 0) {  // root writes any folder: mount one that cannot be written
    if (!own_file_system(s.folder, MS_RDONLY, "size=64k")) _exit(77);
  } else {
    chmod(s.folder.c_str(), 0555);
  }
}
void size_limit(const Setting&) {
  signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  const rlimit limit{1000, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}
// The same limit with its signal as a shell leaves it, which would end the
// process: the writer holds it and the write fails all the same.
void size_limit_signalled(const Setting&) {
  signal(SIGXFSZ, SIG_DFL);
  const rlimit limit{1000, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}
// libpng is loaded at the first picture: a file that is not there, and a
// library without its functions (zlib, which libpng itself needs).
void no_library(const Setting&) { setenv("SIMLINEA_PNG_LIBRARY", "/nonexistent/libpng16.so.16", 1); }
void not_libpng(const Setting&) { setenv("SIMLINEA_PNG_LIBRARY", "libz.so.1", 1); }
void full(const Setting& s) {
  if (geteuid() != 0 || !own_file_system(s.folder, 0, "size=64k")) _exit(77);
  fill(s.folder);
}

const Case kCases[] = {
    {"link at the temporary name", link_at_temporary, 1, "S.png", "S.png S.png.part@ "},
    {"link at the final name", link_at_final, 1, "S-2.png", "S-2.png S.png@ "},
    {"dangling link at the final name", dangling_link_at_final, 1, "S-2.png", "S-2.png S.png@ "},
    {"file at the final name", file_at_final, 1, "S-2.png", "S-2.png S.png "},
    {"two shots in one second", nothing, 3, "S.png S-2.png S-3.png", "S-2.png S-3.png S.png "},
    {"read-only folder", read_only, 1, geteuid() == 0 ? "file system in sola lettura" : "permesso negato", ""},
    {"file-size limit", size_limit, 1, "file troppo grande (limite di dimensione)", ""},
    {"file-size limit, its signal not ignored", size_limit_signalled, 1,
     "file troppo grande (limite di dimensione)", ""},
    {"full file system", full, 1, "spazio esaurito sul disco", "filler "},
    {"no libpng", no_library, 1,
     "la libreria /nonexistent/libpng16.so.16 non si trova o non si carica (va installata: pacchetto libpng16-16)", ""},
    {"not libpng", not_libpng, 1,
     "la libreria libz.so.1 non ha la funzione png_create_write_struct (troppo vecchia: ne va installata una "
     "versione recente)",
     ""},
};

// What a shot's result tells: "saved PATH" or "not saved: REASON, PATH".
std::string told(const Saved& saved) {
  if (!saved.paths.empty()) return "saved " + saved.paths.front() + "\n";
  return "not saved: " + saved.reason + ", " + saved.wanted + "\n";
}

// What a child sends back: what its shots told, then the folder's listing.
struct Outcome {
  bool skipped = false;
  std::string messages, holds;
};

Outcome run_case(const Case& c, const Setting& s) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    c.prepare(s);
    std::string report;
    for (int k = 0; k < c.shots; ++k) report += told(platform::take_screenshot(kPicture, 0, s.folder, kStem));
    report += '\0' + listing(s.folder);
    if (write(pipe_fds[1], report.data(), report.size()) < 0) _exit(1);
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Outcome o;
  o.skipped = WIFEXITED(status) && WEXITSTATUS(status) == 77;
  const std::size_t cut = got.find('\0');
  o.messages = got.substr(0, cut);
  if (cut != std::string::npos) o.holds = got.substr(cut + 1);
  return o;
}

// "S" in the table stands for the stem.
std::string expand(std::string text) {
  for (std::size_t at; (at = text.find("S.")) != std::string::npos || (at = text.find("S-")) != std::string::npos;)
    text.replace(at, 1, kStem);
  return text;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> all;
  for (std::string w; in >> w;) all.push_back(w);
  return all;
}

std::string wanted_messages(const Case& c, const std::string& folder) {
  const std::string saved = expand(c.saved);
  if (saved.find(".png") == std::string::npos) {  // a failure and its reason
    return "not saved: " + saved + ", " + folder + "/" + kStem + ".png\n";
  }
  std::string all;
  for (const std::string& name : words(saved)) all += "saved " + folder + "/" + name + "\n";
  return all;
}

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    char base[] = "/tmp/simlinea-shot-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    root = base;
    s.folder = root + "/pictures";
    s.outside = root + "/outside";
    mkdir(s.folder.c_str(), 0755);
    mkdir(s.outside.c_str(), 0755);
    spit(s.outside + "/victim", "the user's own file");
  }
  void TearDown() override {
    chmod(s.folder.c_str(), 0755);
    std::system(("rm -rf '" + root + "'").c_str());
  }
  std::string root;
  Setting s;
};

TEST_F(Screenshot, PlantedNamesAndFailuresTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const Outcome o = run_case(c, s);
    if (o.skipped) {
      std::printf("[ SKIPPED  ] %s: needs root and a private mount\n", c.name);
      continue;
    }
    EXPECT_EQ(o.messages, wanted_messages(c, s.folder));
    EXPECT_EQ(o.holds, expand(c.holds));
    EXPECT_EQ(listing(s.outside), "victim ");
    EXPECT_EQ(slurp(s.outside + "/victim"), "the user's own file");
    if (c.prepare == file_at_final) {
      EXPECT_EQ(slurp(s.folder + "/" + kStem + ".png"), "old");
    }
    for (const std::string& name : words(expand(c.saved))) {
      if (name.find(".png") != std::string::npos) {
        EXPECT_EQ(slurp(s.folder + "/" + name).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
      }
    }
  }
}

// ---- The picture read back ----

// A page whose every row says which it is: x < 160 holds y % 16, x < 320
// (y / 16) % 16, x < 480 y / 256, and the rest x % 16, so that a row of the
// file names the page row it came from, and its columns their place.
gfx::Page numbered_rows() {
  gfx::Page page;
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      const int band[] = {y % 16, y / 16 % 16, y / 256, x % 16};
      page[gfx::pixel_index(x, y)] = static_cast<std::uint8_t>(band[x / 160]);
    }
  }
  return page;
}

// The page row on row r of 480: the one under the centre of the row, at
// (r + 1/2) * 350 / 480 rows down the page.
int nearest_page_row(int r) { return (2 * r + 1) * gfx::kHeight / (2 * gfx::kShownHeight); }

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

// The file's chunks in order, each checked against its CRC.
struct Chunk {
  std::string type, body;
};
std::vector<Chunk> chunks(const std::string& file) {
  std::vector<Chunk> all;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t n = big_endian(file, at);
    Chunk c{file.substr(at + 4, 4), file.substr(at + 8, n)};
    const std::string typed = c.type + c.body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    EXPECT_EQ(big_endian(file, at + 8 + n), crc) << c.type << " at " << at;
    all.push_back(c);
    at += 12 + n;
  }
  return all;
}

// `page` saved by F12 on `background`, in a child (libpng, once loaded,
// stays in the process that loaded it): the file's bytes.
std::string shot(const gfx::Page& page, int background, const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) _exit(platform::take_screenshot(page, background, folder, kStem).paths.size() == 1 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return slurp(folder + "/" + kStem + ".png");
}

struct PaletteCase {
  int background;
  std::uint32_t first;  // the colour palette entry 0 shows
};

const PaletteCase kBackgrounds[] = {{0, 0x000000}, {1, 0x0000AA}, {14, 0xFFFF55}};

// The screen's colours, as a PC's colour display showed them.
constexpr std::array<std::uint32_t, 16> kColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

TEST_F(Screenshot, PaletteImageOfTheShownRowsTable) {
  const gfx::Page page = numbered_rows();
  for (const PaletteCase& c : kBackgrounds) {
    SCOPED_TRACE(c.background);
    TearDown();
    SetUp();
    const std::string file = shot(page, c.background, s.folder);
    ASSERT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const std::vector<Chunk> all = chunks(file);
    ASSERT_GE(all.size(), 4u);
    // 640x480, 8 bits of palette index a pixel, deflate, no filter, no interlace.
    EXPECT_EQ(all[0].type, "IHDR");
    EXPECT_EQ(all[0].body, std::string("\0\0\x02\x80\0\0\x01\xe0\x08\x03\0\0\0", 13));
    // The 16 colours in their order, entry 0 the background's.
    EXPECT_EQ(all[1].type, "PLTE");
    std::string colours;
    for (std::size_t k = 0; k < 16; ++k) {
      const std::uint32_t rgb = k == 0 ? c.first : kColours[k];
      colours += {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8 & 0xFF), static_cast<char>(rgb & 0xFF)};
    }
    EXPECT_EQ(all[1].body, colours);
    EXPECT_EQ(all.back().type, "IEND");
    EXPECT_EQ(all.back().body, "");
    std::string stream;
    for (std::size_t k = 2; k + 1 < all.size(); ++k) {
      EXPECT_EQ(all[k].type, "IDAT") << k;  // nothing else: no time, gamma or text
      stream += all[k].body;
    }
    // Each row its filter byte, 0 (none), and the page row under it.
    std::string rows;
    for (int r = 0; r < gfx::kShownHeight; ++r) {
      rows += '\0';
      for (int x = 0; x < gfx::kWidth; ++x) rows += static_cast<char>(page[gfx::pixel_index(x, nearest_page_row(r))]);
    }
    std::string inflated(rows.size() + 1, '\0');
    uLongf length = inflated.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                         reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
              Z_OK);
    inflated.resize(length);
    EXPECT_TRUE(inflated == rows) << "the rows differ";
    // Deflated as zlib does at its default level, 6, with its defaults.
    std::string deflated(compressBound(rows.size()), '\0');
    uLongf deflated_length = deflated.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflated_length,
                        reinterpret_cast<const Bytef*>(rows.data()), rows.size(), 6),
              Z_OK);
    deflated.resize(deflated_length);
    EXPECT_TRUE(stream == deflated) << "not deflated as zlib at level 6";
  }
}

}  // namespace
