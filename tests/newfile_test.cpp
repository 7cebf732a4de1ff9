// Files saved for the user under names no file had: the naming rule the F12
// picture and any other saved file share, with text written through the
// stream, and a temporary that never outlives a failure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "local_zone.h"
#include "newfile.h"

namespace {

// Each test gets a fresh directory of its own, so the first name tried is always free and the
// numbering is predictable.
class NewFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so this must be a writable array and not a pointer
    // to a literal.
    char base[] = "/tmp/simlinea-newfile-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    folder = base;
  }
  void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
  std::string read(const std::string& name) {
    std::ifstream in(folder + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) {
    // lstat does not follow links, so even a dangling symbolic link counts as an existing name.
    struct stat st{};
    return lstat((folder + "/" + name).c_str(), &st) == 0;
  }
  std::string folder;
};

TEST_F(NewFileTest, EachSaveTakesTheNextFreeNameTable) {
  struct Case { const char* text; const char* name; };
  const Case cases[] = {
      {"first", "s-inviluppo.svg"}, {"second", "s-2-inviluppo.svg"}, {"third", "s-3-inviluppo.svg"},
  };
  // The committed files stay in the folder between rounds, so the second save finds
  // s-inviluppo.svg taken and gets s-2-inviluppo.svg, the number going between stem and suffix.
  for (const Case& c : cases) {
    platform::NewFile file(folder, "s", "-inviluppo.svg");
    ASSERT_TRUE(file.open()) << file.reason();
    std::fputs(c.text, file.stream());
    ASSERT_TRUE(file.commit()) << file.reason();
    EXPECT_EQ(file.path(), folder + "/" + c.name);
    // The file object is still alive here, so commit itself must have flushed the stream's text.
    EXPECT_EQ(read(c.name), c.text);
  }
  EXPECT_FALSE(exists("s-inviluppo.svg.part"));
  EXPECT_FALSE(exists("s-2-inviluppo.svg.part"));
}

TEST_F(NewFileTest, DiscardedOrAbandonedLeavesNothing) {
  {
    platform::NewFile file(folder, "s", ".csv");
    ASSERT_TRUE(file.open());
    std::fputs("half", file.stream());
    // discard returns false and turns the errno value it is given into the text of reason().
    EXPECT_FALSE(file.discard(ENOSPC));
    EXPECT_EQ(file.reason(), "spazio esaurito sul disco");
  }
  {
    platform::NewFile file(folder, "s", ".csv");
    ASSERT_TRUE(file.open());
  }  // destroyed uncommitted
  EXPECT_FALSE(exists("s.csv"));
  EXPECT_FALSE(exists("s.csv.part"));
}

// The stem names the second it was made in local time: the date and the
// time of day written here from localtime_r of each second the call spanned.
TEST(NewFileNames, DatedStemIsTheLocalSecond) {
  ASSERT_NO_FATAL_FAILURE(expect_zone_in_effect());
  const std::time_t before = std::time(nullptr);
  const std::string stem = platform::dated_stem();
  const std::time_t after = std::time(nullptr);
  EXPECT_TRUE(std::regex_match(stem, std::regex("simlinea-[0-9]{8}-[0-9]{6}"))) << stem;
  bool matched = false;
  for (std::time_t t = before; t <= after; ++t) {
    std::tm local{};
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    char want[64];
    std::snprintf(want, sizeof want, "simlinea-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    matched = matched || stem == want;
  }
  EXPECT_TRUE(matched) << stem;
}

TEST(NewFileNames, MissingFolderIsNamed) {
  platform::NewFile file("/nonexistent-simlinea-folder", "s", ".png");
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.reason(), "cartella inesistente");
  // The name tried remains readable after open fails.
  EXPECT_EQ(file.path(), "/nonexistent-simlinea-folder/s.png");
}

}  // namespace
