// The files S saves, under one new base name: a name taken by a file or by
// a planted link moves every file to the next base, nothing is written
// through a link or over a file, two saves in one second get two bases,
// and a folder that cannot be written saves nothing.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "savefiles.h"

namespace {

std::string figure() { return "figure"; }
std::string table() { return "table"; }
const SaveFile kFiles[] = {{"-a.svg", figure}, {"-a.csv", table}};
constexpr char kStem[] = "simlinea-20270115-080000";

class SaveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/simlinea-savefiles-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
  }
  void TearDown() override { ASSERT_EQ(std::system(("rm -rf " + folder).c_str()), 0); }
  Saved save() { return platform::save_files(kFiles, 2, folder, kStem); }
  std::string at(const std::string& name) const { return folder + "/" + name; }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string folder;
};

TEST_F(SaveFiles, TakenNamesMoveEveryFileToTheNextBase) {
  const std::string base = kStem;
  enum Planted { kNothing, kLink, kFile };
  struct Case { const char* name; Planted what; std::string planted; std::string wanted; };
  const Case cases[] = {
      {"nothing there", kNothing, "", base},
      {"a link at the figure's name", kLink, base + "-a.svg", base + "-2"},
      {"a file at the table's name", kFile, base + "-a.csv", base + "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.what == kLink) {
      ASSERT_EQ(symlink(at("victim").c_str(), at(c.planted).c_str()), 0);
    }
    if (c.what == kFile) std::ofstream(at(c.planted)) << "older";
    const Saved said = save();
    EXPECT_EQ(said.paths, (std::vector<std::string>{at(c.wanted + "-a.svg"), at(c.wanted + "-a.csv")}));
    EXPECT_EQ(said.reason, "");
    EXPECT_EQ(read(at(c.wanted + "-a.svg")), "figure");
    EXPECT_EQ(read(at(c.wanted + "-a.csv")), "table");
    struct stat st;
    EXPECT_NE(lstat(at("victim").c_str(), &st), 0);  // never written through the link
    if (c.what == kFile) {
      EXPECT_EQ(read(at(c.planted)), "older");
    }
    // Nothing else left behind: the two files and what was planted.
    EXPECT_EQ(std::system(("test $(ls -A " + folder + " | wc -l) -eq " + (c.what == kNothing ? "2" : "3")).c_str()), 0);
  }
}

TEST_F(SaveFiles, TwiceInOneSecondAndAFolderThatCannotBeWritten) {
  save();
  EXPECT_EQ(save().paths, (std::vector<std::string>{at(std::string(kStem) + "-2-a.svg"),
                                                     at(std::string(kStem) + "-2-a.csv")}));
  const std::string gone = at("gone");
  const Saved said = platform::save_files(kFiles, 2, gone, kStem);
  EXPECT_TRUE(said.paths.empty());
  EXPECT_EQ(said.reason, "cartella inesistente");
  EXPECT_EQ(said.wanted, gone + "/" + kStem + "-a.svg");
}

// Under a limit on file sizes (ulimit -f) with its signal as a shell leaves
// it, which ends a process that writes beyond it: the figure fits, the table
// does not. The save goes on to say so, the figure saved, the table's
// temporary gone.
TEST_F(SaveFiles, AFileSizeLimitFailsTheFileItStopsAndNothingElse) {
  const auto big_table = [] { return std::string(3000, 't'); };
  const SaveFile files[] = {{"-a.svg", figure}, {"-a.csv", big_table}};
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const Saved said = platform::save_files(files, 2, folder, kStem);
    const std::string told = std::to_string(said.paths.size()) + "|" + said.reason + "|" + said.wanted;
    _exit(write(fds[1], told.data(), told.size()) < 0 ? 1 : 0);
  }
  close(fds[1]);
  std::string told;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) told.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(told, "1|file troppo grande (limite di dimensione)|" + at(std::string(kStem) + "-a.csv"));
  EXPECT_EQ(read(at(std::string(kStem) + "-a.svg")), "figure");
  EXPECT_EQ(std::system(("test \"$(ls -A " + folder + ")\" = " + kStem + "-a.svg").c_str()), 0);
}

}  // namespace
