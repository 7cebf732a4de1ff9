// The session's report file: what the console prints, with each line typed
// at a number prompt where it was typed, as a terminal shows it, whether or
// not anything was echoed (here nothing is: keys come as from a pipe).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "console.h"
#include "console_capture.h"
#include "keyboard.h"
#include "local_zone.h"
#include "reason.h"
#include "report_file.h"

namespace {

class ReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::reset();
    console::capture(&screen);
    char name[] = "/tmp/simlinea-report-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    path = name;
    ASSERT_EQ(report_file::open(path.c_str()), "");
  }
  void TearDown() override {
    report_file::close();
    console::capture(nullptr);
    unlink(path.c_str());
  }
  void type(const std::string& keys) {
    for (const char k : keys) keyboard::push(static_cast<unsigned char>(k));
    keyboard::close_input();
  }
  std::string file() {
    report_file::close();
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Two prompts and their reads, as a page asks.
  void two_prompts() {
    float a = 0, b = 0;
    print("  R:");
    readreal(a);
    print("\n  C:");
    readreal(b);
    print("\n");
  }
  std::string screen, path;
};

// What the terminal would show for each way of typing the two values; the
// screen (a pipe) shows the prompts alone.
TEST_F(ReportFile, TypedValuesWhereTheyWereTyped) {
  struct Case { const char* typed; const char* shown; const char* on_screen; };
  const Case cases[] = {
      {"10\n40\n", "  R:10\n\n  C:40\n\n", "  R:\n  C:\n"},
      {"0,4\n-3e2\n", "  R:0,4\n\n  C:-3e2\n\n", "  R:\n  C:\n"},
      // The second value was on the first line: nothing typed at C.
      {"10 40\n", "  R:10 40\n\n  C:\n", "  R:\n  C:\n"},
      {"abc\n5\n6\n", "  R:abc\n  VALORE NON VALIDO, REINSERIRE:5\n\n  C:6\n\n",
       "  R:\n  VALORE NON VALIDO, REINSERIRE:\n  C:\n"},
      // Control characters and characters beyond ASCII do not show (and
      // make a word that is not a number).
      {"1\r\n2\x1b\n", "  R:1\n\n  C:2\n  VALORE NON VALIDO, REINSERIRE:\n",
       "  R:\n  C:\n  VALORE NON VALIDO, REINSERIRE:\n"},
      {"7\xc3\xa9\n8\n", "  R:7\n  VALORE NON VALIDO, REINSERIRE:8\n\n  C:\n",
       "  R:\n  VALORE NON VALIDO, REINSERIRE:\n  C:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TearDown();
    screen.clear();
    SetUp();
    type(c.typed);
    two_prompts();
    EXPECT_EQ(file(), c.shown);
    EXPECT_EQ(screen, c.on_screen);
  }
}

TEST_F(ReportFile, ScreenAndFileAgreeBesideTheTypedLines) {
  type("x");
  print("  PREMERE INVIO PER CONTINUARE");
  EXPECT_EQ(getch(), 'x');
  // Flushed at the key wait: the pause's prompt is in the file already.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "  PREMERE INVIO PER CONTINUARE");
  EXPECT_EQ(screen, "  PREMERE INVIO PER CONTINUARE");
  EXPECT_EQ(file(), "  PREMERE INVIO PER CONTINUARE\n");  // a text file ends a line
}

// The lines the report adds to the screen's: each pass's number on a line
// of its own, and the files saved in a pass under one heading, written to
// the file before any pause flushes it; taken out, they leave the console's
// text as it was, the line end they took early not written twice.
TEST_F(ReportFile, PassesNumberedAndFilesSavedListed) {
  report_file::pass();
  print("\n  PREMERE INVIO PER CONTINUARE, e PER USCIRE");
  report_file::saved({"/w/simlinea-20261225-193000.png"});
  std::ifstream in(path, std::ios::binary);
  std::stringstream at_once;
  at_once << in.rdbuf();
  EXPECT_EQ(at_once.str(),
            "--- simulazione 1 ---\n\n  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n"
            "file salvati:\n  /w/simlinea-20261225-193000.png\n");
  report_file::saved({"/w/a-inviluppo.svg", "/w/a-inviluppo.csv"});
  print("\n  titolo\n");
  report_file::pass();
  report_file::saved({});
  print("  R:");
  report_file::pass();
  report_file::saved({"/w/b.png"});
  EXPECT_EQ(file(),
            "--- simulazione 1 ---\n\n  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n"
            "file salvati:\n  /w/simlinea-20261225-193000.png\n  /w/a-inviluppo.svg\n  /w/a-inviluppo.csv\n"
            "  titolo\n--- simulazione 2 ---\n  R:\n--- simulazione 3 ---\nfile salvati:\n  /w/b.png\n");
  EXPECT_EQ(screen, "\n  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n  titolo\n  R:");
}

// The first line, for a moment written out by hand: the day and the month
// before the year, each with two digits, the time to the second.
TEST(ReportFileHeading, NamesTheProgramAndTheMoment) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 5;
  when.tm_hour = 9;
  when.tm_min = 7;
  when.tm_sec = 2;
  EXPECT_EQ(report_file::heading("simlinea 1.0", when), "simlinea 1.0 - sessione del 05/03/2026, ore 09:07:02\n");
}

// console_report starts the file with that line, for the time it was made,
// in local time.
TEST(ReportFileHeading, WrittenFirstForNow) {
  ASSERT_NO_FATAL_FAILURE(expect_zone_in_effect());
  keyboard::reset();
  console::reset();
  char name[] = "/tmp/simlinea-heading-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::time_t before = std::time(nullptr);
  console_report(name, "simlinea " SIMLINEA_VERSION_TESTED);
  const std::time_t after = std::time(nullptr);
  report_file::close();
  std::ifstream in(name, std::ios::binary);
  std::string line;
  std::getline(in, line);
  unlink(name);
  std::tm local{};
  bool matched = false;
  for (std::time_t t = before; t <= after; ++t) {
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    matched = matched || line + "\n" == report_file::heading("simlinea " SIMLINEA_VERSION_TESTED, local);
  }
  EXPECT_TRUE(matched) << line;
}

TEST_F(ReportFile, CreatedAnewOrRefused) {
  print("old session\n");
  EXPECT_EQ(file(), "old session\n");
  ASSERT_EQ(report_file::open(path.c_str()), "");
  EXPECT_EQ(file(), "");  // truncated
  struct Case { const char* path; const char* why; };
  const Case refused[] = {{"/nonexistent-folder/r.txt", "cartella inesistente"},
                          {"/tmp", "è una cartella"},
                          {"", "il nome del file è vuoto"}};
  for (const Case& c : refused) EXPECT_EQ(report_file::open(c.path), c.why) << c.path;
}

// The file on one of the standard descriptors, as `simlinea --rapporto
// k.txt < k.txt` has it, is refused before anything is emptied: the keys
// stay readable and the output whole. A terminal or /dev/null there is no
// such file: nothing written to it is lost.
TEST_F(ReportFile, NotTheStandardInputOrOutput) {
  print("the keys\n");
  ASSERT_EQ(file(), "the keys\n");
  struct Case { int standard; const char* path; const char* why; };
  const Case cases[] = {
      {STDIN_FILENO, path.c_str(), "è lo stesso file dell'ingresso standard, da cui si leggono i tasti"},
      {STDOUT_FILENO, path.c_str(), "è lo stesso file dell'uscita standard"},
      {STDIN_FILENO, "/dev/null", ""},
      {STDOUT_FILENO, "/dev/null", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.standard) + " " + c.path);
    const int saved = dup(c.standard);
    ASSERT_GE(saved, 0);
    const int there = ::open(c.path, O_RDWR);
    ASSERT_GE(there, 0);
    dup2(there, c.standard);
    close(there);
    const std::string why = report_file::open(c.path);
    dup2(saved, c.standard);  // gtest writes on standard output
    close(saved);
    EXPECT_EQ(why, c.why);
    report_file::close();
    EXPECT_EQ(file(), "the keys\n");  // not emptied
  }
}

// A pipe whose reader went away is a write error like a full disk: told
// once, the session going on, whatever SIGPIPE would do (here the default,
// which would end the tests), and no SIGPIPE left pending.
TEST(ReportFilePipe, ReaderGoneStopsTheReportAlone) {
  keyboard::reset();
  console::reset();
  std::string screen;
  console::capture(&screen);
  char folder[] = "/tmp/simlinea-fifo-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/r";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct sigaction old {};
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &dfl, &old);
  ASSERT_EQ(report_file::open(fifo.c_str()), "");
  close(reader);
  for (char k : std::string("xy")) keyboard::push(static_cast<unsigned char>(k));
  print("  PREMERE INVIO PER CONTINUARE");
  testing::internal::CaptureStderr();
  EXPECT_EQ(getch(), 'x');
  print("  PREMERE INVIO PER CONTINUARE");
  EXPECT_EQ(getch(), 'y');
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\nsimlinea: rapporto non più scritto in " + fifo + ": il lettore ha chiuso il canale\n");
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  EXPECT_EQ(report_file::close(), "");
  EXPECT_EQ(screen, "  PREMERE INVIO PER CONTINUARE  PREMERE INVIO PER CONTINUARE");
  sigaction(SIGPIPE, &old, nullptr);
  console::capture(nullptr);
  unlink(fifo.c_str());
  rmdir(folder);
}

}  // namespace

namespace {

// A report that can no longer be written (a full disk) is told once, at the
// next pause, on standard error through the messages' path, and the session
// goes on.
TEST(ReportFileFull, ToldOnceOnStandardError) {
  keyboard::reset();
  console::reset();
  std::string screen;
  console::capture(&screen);
  ASSERT_EQ(report_file::open("/dev/full"), "");
  for (char k : std::string("xy")) keyboard::push(static_cast<unsigned char>(k));
  print("  PREMERE INVIO PER CONTINUARE");
  testing::internal::CaptureStderr();
  EXPECT_EQ(getch(), 'x');
  EXPECT_EQ(getch(), 'y');
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\nsimlinea: rapporto non più scritto in /dev/full: spazio esaurito sul disco\n");
  EXPECT_EQ(report_file::close(), "");
  EXPECT_EQ(screen, "  PREMERE INVIO PER CONTINUARE");
  console::capture(nullptr);
}

}  // namespace
