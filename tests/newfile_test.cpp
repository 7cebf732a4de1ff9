// Files saved for the user under names no file had: the naming rule the F12
// picture and any other saved file share, with text written through the
// stream, and a temporary that never outlives a failure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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

TEST(NewFileNames, DatedStemIsTheLocalSecond) {
  EXPECT_TRUE(std::regex_match(platform::dated_stem(), std::regex("simlinea-[0-9]{8}-[0-9]{6}")));
}

TEST(NewFileNames, MissingFolderIsNamed) {
  platform::NewFile file("/nonexistent-simlinea-folder", "s", ".png");
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.reason(), "cartella inesistente");
  // The name tried remains readable after open fails.
  EXPECT_EQ(file.path(), "/nonexistent-simlinea-folder/s.png");
}

}  // namespace
