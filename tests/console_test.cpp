// Number reads and key reads sharing one keystroke stream, as a student
// types them or a file pipes them in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "console.h"
#include "console_capture.h"
#include "keydecoder.h"
#include "keyboard.h"
#include "lineeditor.h"
#include "numberscan.h"

namespace {

// The keys a decoder makes of `bytes`, whatever is still pending flushed.
std::vector<int> decoded(const std::string& bytes) {
  keyboard::KeyDecoder d;
  std::vector<int> out;
  for (const char b : bytes) d.feed(static_cast<unsigned char>(b), out);
  d.flush(out);
  return out;
}

constexpr char kNotice[] = "  VALORE NON VALIDO, REINSERIRE:";

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::reset();
    out.clear();
    console::capture(&out);
  }
  void TearDown() override { console::capture(nullptr); }
  void type(const std::string& keys, bool end = true) {
    for (const char k : keys) keyboard::push(static_cast<unsigned char>(k));
    if (end) keyboard::close_input();
  }
  std::string out;
};

TEST_F(Console, NumberReadsTable) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case { const char* typed; float want; int notices; };
  const Case cases[] = {
      {"10\n", 10.0f, 0},        {"   0.4\n", 0.4f, 0},     {"0,4\n", 0.4f, 0},
      {"-2,5e1\n", -25.0f, 0},   {"1e-3\n", 0.001f, 0},    {".5\n", 0.5f, 0},
      {"5.\n", 5.0f, 0},         {"\n\n  7\n", 7.0f, 0},   {"1e50\n", inf, 0},
      {"5", 5.0f, 0},            {"3\r\n", 3.0f, 0},       {"+8\n", 8.0f, 0},
      {"abc\n7\n", 7.0f, 1},     {"0.4.5\n7\n", 7.0f, 1},  {"12abc\n7\n", 7.0f, 1},
      {".\n7\n", 7.0f, 1},       {"-\n7\n", 7.0f, 1},      {"1e\n7\n", 7.0f, 1},
      {"1,2,3\n7\n", 7.0f, 1},   {"x 9\n7\n", 7.0f, 1},    {"inf\nnan\n7\n", 7.0f, 2},
  };
  for (const Case& k : cases) {
    SetUp();
    type(k.typed);
    float field = -1;
    ASSERT_TRUE(readreal(field)) << k.typed;
    EXPECT_EQ(field, k.want) << k.typed;
    std::size_t notices = 0;
    for (std::size_t at = out.find(kNotice); at != std::string::npos; at = out.find(kNotice, at + 1))
      ++notices;
    EXPECT_EQ(notices, static_cast<std::size_t>(k.notices)) << k.typed;
  }
}

TEST_F(Console, EndOfInputKeepsTheField) {
  type("");
  float field = 3.5f;
  EXPECT_FALSE(readreal(field));
  EXPECT_EQ(field, 3.5f);
  EXPECT_EQ(out, "");
}

TEST_F(Console, InvalidWordAtEndOfInputKeepsTheField) {
  type("abc\n");
  float field = 2.0f;
  EXPECT_FALSE(readreal(field));
  EXPECT_EQ(field, 2.0f);
  EXPECT_EQ(out, kNotice);
}

TEST_F(Console, NoticeStartsOnItsOwnLine) {
  print("  FREQUENZA, F (Hz):");
  type("abc\n50\n");
  float f = 0;
  ASSERT_TRUE(readreal(f));
  EXPECT_EQ(out, std::string("  FREQUENZA, F (Hz):\n") + kNotice);
}

TEST_F(Console, TwoNumbersOnOneLine) {
  type("1 2\n");
  float a = 0, b = 0;
  ASSERT_TRUE(readreal(a));
  ASSERT_TRUE(readreal(b));
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
}

TEST_F(Console, KeyAfterNumberWaitsForANewKey) {
  // The Enter that ended the number stays with the number reader; the pause
  // takes the next keystroke, and the rest of the number's line is kept.
  type("10 20\nx");
  float a = 0, b = 0;
  ASSERT_TRUE(readreal(a));
  EXPECT_EQ(getch(), 'x');
  ASSERT_TRUE(readreal(b));
  EXPECT_EQ(a, 10.0f);
  EXPECT_EQ(b, 20.0f);
}

TEST_F(Console, KeysAreCodesAndKbhitLeavesThemQueued) {
  type("", false);
  EXPECT_EQ(kbhit(), 0);
  keyboard::push('e');
  keyboard::push(keyboard::kUp);
  keyboard::push(13);
  EXPECT_NE(kbhit(), 0);
  EXPECT_NE(kbhit(), 0);
  EXPECT_EQ(getch(), 'e');
  EXPECT_EQ(getch(), 0);  // a key that sends several codes
  EXPECT_EQ(getch(), 13);
  EXPECT_EQ(kbhit(), 0);
}

TEST(KeyDecoder, TerminalBytesBecomeOneKeyPerPress) {
  using keyboard::kOther;
  struct Case { std::string bytes; std::vector<int> keys; };
  const std::vector<Case> cases = {
      {"a\r", {'a', 13}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {keyboard::kUp, keyboard::kDown, keyboard::kRight, keyboard::kLeft}},
      {"\x1bOP", {kOther}},            // F1
      {"\x1b[15~x", {kOther, 'x'}},    // F5, then a letter
      {"\x1b[1;5A", {keyboard::kUp}},  // Ctrl-Up
      {"\xc3\xa9", {kOther}},          // e acute, two bytes
      {"\xe2\x82\xac" "1", {kOther, '1'}},
      {"\x1b" "e", {27, 'e'}},         // Escape then e
      {"\xc3" "a", {kOther, 'a'}},     // broken character
      {"\xff", {kOther}},
  };
  for (const Case& k : cases) EXPECT_EQ(decoded(k.bytes), k.keys) << k.bytes;
}

TEST(KeyDecoder, LoneEscapeWaitsForTheTimeout) {
  keyboard::KeyDecoder d;
  std::vector<int> out;
  d.feed(0x1b, out);
  EXPECT_TRUE(d.pending());
  EXPECT_TRUE(out.empty());
  d.flush(out);
  EXPECT_EQ(out, std::vector<int>{27});
  EXPECT_FALSE(d.pending());
}

// What one prompt remembers, oldest first as the editor walks it: each line
// once, the one typed again moved to the newest, nothing for an empty line.
TEST(History, KeepsEachLineOnceNewestLastTable) {
  struct Case {
    std::vector<std::string> typed;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{}, {}},
      {{""}, {}},
      {{"10", "", "40"}, {"10", "40"}},
      {{"10", "10"}, {"10"}},
      {{"10", "40", "10"}, {"40", "10"}},
      {{"1000", "50000", "1e6", "50000"}, {"1000", "1e6", "50000"}},
      {{"0,4", "0.4"}, {"0,4", "0.4"}},  // kept as typed, not as read
  };
  for (const Case& c : cases) {
    console::History h;
    for (const std::string& line : c.typed) h.add(line);
    EXPECT_EQ(h.lines(), c.kept) << testing::PrintToString(c.typed);
  }
}

// Past its limit the oldest lines go; Up from the newest reaches the oldest
// still kept.
TEST(History, DropsTheOldestPastItsLimit) {
  console::History h;
  const std::size_t n = console::History::kMaxLines + 3;
  for (std::size_t k = 1; k <= n; ++k) h.add(std::to_string(k));
  ASSERT_EQ(h.lines().size(), console::History::kMaxLines);
  EXPECT_EQ(h.lines().front(), "4");
  EXPECT_EQ(h.lines().back(), std::to_string(n));
  console::LineEditor editor(h.lines(), false);
  std::string shown;
  for (std::size_t k = 0; k < n; ++k) editor.feed(keyboard::kUp, shown);
  EXPECT_EQ(editor.line(), "4");
}

// Keys in, the line and the bytes that show it out; with echo off (the
// report going to a file) nothing at all is written, whatever the edits.
TEST(LineEditor, EditsAndTheirEchoTable) {
  const std::vector<std::string> history = {"10", "40"}, none;
  constexpr int BS = 0x7f, CtrlH = 0x08, CtrlU = 0x15, Up = keyboard::kUp, Down = keyboard::kDown;
  struct Case {
    std::vector<int> keys;
    const char* line;
    const char* shown;
    const std::vector<std::string>* lines_before = nullptr;  // the history; none given: {"10", "40"}
  };
  const Case cases[] = {
      {{'1', '2', BS, '0'}, "10", "12\b \b0"},
      {{'1', '2', CtrlH, CtrlH, CtrlH, '7'}, "7", "12\b \b\b \b7"},  // nothing left to erase
      {{'1', '2', CtrlU, '5'}, "5", "12\b \b\b \b5"},
      {{CtrlU, BS}, "", ""},
      {{Up}, "40", "40"},
      {{'9', Up}, "40", "9\b \b40"},
      {{Up, Up}, "10", "40\b \b\b \b10"},
      {{Up, Up, Up}, "10", "40\b \b\b \b10"},  // no line before the first
      {{Up, Up, Down}, "40", "40\b \b\b \b10\b \b\b \b40"},
      {{Up, Down}, "", "40\b \b\b \b"},       // past the last: empty again
      {{Down, '3'}, "3", "3"},                      // nothing after the line being typed
      {{'1', keyboard::kLeft, keyboard::kRight, keyboard::kOther, 0x1b, 13, 0x03, 0xe9}, "1", "1"},
      // The ends of the history: Down past the newest gives the empty line
      // once, and nothing more; Up from there starts again at the newest.
      {{Up, Down, Down}, "", "40\b \b\b \b"},
      {{Up, Up, Down, Down, Down, '7'}, "7", "40\b \b\b \b10\b \b\b \b40\b \b\b \b7"},
      {{Up, Up, Up, Down}, "40", "40\b \b\b \b10\b \b\b \b40"},
      {{Up, Down, Up}, "40", "40\b \b\b \b40"},
      // A line typed, then Up and Down: the line typed is not kept.
      {{'9', Up, Down}, "", "9\b \b40\b \b\b \b"},
      // A recalled line edited: Up and Down walk on from where it came and
      // erase the whole edited line; the history keeps the line as it was.
      {{Up, '5', Up}, "10", "405\b \b\b \b\b \b10"},
      {{Up, '5', Up, Down}, "40", "405\b \b\b \b\b \b10\b \b\b \b40"},
      {{Up, BS, Down}, "", "40\b \b\b \b"},
      {{Up, Up, BS, BS, Down}, "40", "40\b \b\b \b10\b \b\b \b40"},
      {{Up, CtrlU, Up}, "10", "40\b \b\b \b10"},
      {{Up, CtrlU, Down}, "", "40\b \b\b \b"},
      // No history at all: Up and Down are ignored, before and after typing.
      {{Up, Down, '8', Up, Down, '1'}, "81", "81", &none},
      {{Up, Up, Down}, "", "", &none},
  };
  for (const Case& c : cases) {
    for (bool echo : {true, false}) {
      console::LineEditor editor(c.lines_before ? *c.lines_before : history, echo);
      std::string shown;
      for (int key : c.keys) editor.feed(key, shown);
      EXPECT_EQ(editor.line(), c.line) << c.shown << (echo ? " echoed" : " not echoed");
      EXPECT_EQ(shown, echo ? c.shown : "") << c.shown << (echo ? " echoed" : " not echoed");
    }
  }
}

// The limit exactly and one over, typed and recalled: a key past it is
// neither kept nor echoed, and after a Backspace there is room for one.
TEST(LineEditor, TheLimitExactlyAndOneOverTable) {
  constexpr std::size_t kMax = console::LineEditor::kMaxLine;
  const std::vector<std::string> none, full = {std::string(kMax, '4')}, under = {std::string(kMax - 1, '4')};
  constexpr int BS = 0x7f, Up = keyboard::kUp;
  struct Case {
    const char* what;
    const std::vector<std::string>& history;
    bool recall;             // Up first
    std::size_t typed;       // '1's typed then
    std::vector<int> after;  // keys after those
    std::size_t length;      // the line's length at the end
    std::string line_end;    // its last characters
    std::size_t echoed;      // bytes echoed in all
    std::string echo_end;    // the last of them
  };
  const Case cases[] = {
      {"one under", none, false, kMax - 1, {}, kMax - 1, "11", kMax - 1, "11"},
      {"exactly", none, false, kMax, {}, kMax, "11", kMax, "11"},
      {"one over", none, false, kMax + 1, {}, kMax, "11", kMax, "11"},
      {"one over, a Backspace, one", none, false, kMax + 1, {BS, '2'}, kMax, "12", kMax + 4, "1\b \b2"},
      {"exactly, a Backspace, two", none, false, kMax, {BS, '2', '3'}, kMax, "12", kMax + 4, "1\b \b2"},
      {"recalled at the limit", full, true, 1, {}, kMax, "44", kMax, "44"},
      {"recalled one under", under, true, 2, {}, kMax, "41", kMax, "41"},
  };
  for (const Case& c : cases) {
    for (bool echo : {true, false}) {
      console::LineEditor editor(c.history, echo);
      std::string shown;
      if (c.recall) editor.feed(Up, shown);
      for (std::size_t k = 0; k < c.typed; ++k) editor.feed('1', shown);
      for (int key : c.after) editor.feed(key, shown);
      const std::string& line = editor.line();
      EXPECT_EQ(line.size(), c.length) << c.what;
      EXPECT_TRUE(line.ends_with(c.line_end)) << c.what;
      if (echo) {
        EXPECT_EQ(shown.size(), c.echoed) << c.what;
        EXPECT_TRUE(shown.ends_with(c.echo_end)) << c.what;
      } else {
        EXPECT_EQ(shown, "") << c.what << " not echoed";
      }
    }
  }
}

TEST(LineEditor, ALineStopsGrowingAtItsLimit) {
  const std::vector<std::string> none;
  console::LineEditor editor(none, false);
  std::string shown;
  for (std::size_t k = 0; k < console::LineEditor::kMaxLine + 10; ++k) editor.feed('1', shown);
  EXPECT_EQ(editor.line().size(), console::LineEditor::kMaxLine);
  editor.feed(0x7f, shown);
  EXPECT_EQ(editor.line().size(), console::LineEditor::kMaxLine - 1);
}

}  // namespace

namespace {

// One line per prompt, as a student types it: the value read into the
// prompt's own unit, or the reason it is refused (the rule of the prompt
// standing in for "REGOLA"). Values worked out by hand: the prefix moves
// the decimal point.
TEST(Answer, TypedLinesPerPromptTable) {
  using console::Verdict;
  constexpr char kOne[] = "  UN SOLO VALORE PER RIGA";
  constexpr char kGroups[] = "  SENZA SEPARATORE DELLE MIGLIAIA: 1000 O 1000,5 (NON 1 000 O 1.000,5)";
  constexpr char kWord[] = "  NON E' UN NUMERO: SCRIVERE AD ESEMPIO 40, 0,4 OPPURE 1e-4";
  auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  struct Case { Unit unit; const char* typed; double value; std::string reason; };
  const std::string unit_at = "  UNITA' NON VALIDA QUI: SI ASPETTA ";
  const Case cases[] = {
      {Unit::kHertz, "1000", 1000, ""},          {Unit::kHertz, "1 kHz", 1000, ""},
      {Unit::kHertz, "1k", 1000, ""},            {Unit::kHertz, "1kHz", 1000, ""},
      {Unit::kHertz, "1 KHZ", 1000, ""},         {Unit::kHertz, "2,5 MHz", 2.5e6, ""},
      {Unit::kHertz, "1,5e-3 MHz", 1500, ""},    {Unit::kHertz, " 50000 Hz \r", 50000, ""},
      {Unit::kHertz, "0,001 GHz", 1e6, ""},     {Unit::kHertz, "0", 0, "  REGOLA"},
      {Unit::kHertz, "40 nF", 0, unit_at + "Hz"}, {Unit::kHertz, "1 mHz", 0, unit_at + "Hz"},
      {Unit::kHertz, "12abc", 0, unit_at + "Hz"}, {Unit::kHertz, "1 k Hz", 0, unit_at + "Hz"},
      {Unit::kHertz, "1 000", 0, kGroups},       {Unit::kHertz, "12 500", 0, kGroups},
      {Unit::kHertz, "1.000,5", 0, kGroups},     {Unit::kHertz, "1,000.5", 0, kGroups},
      {Unit::kHertz, "0.4.5", 0, kGroups},       {Unit::kHertz, "10 20", 0, kOne},
      {Unit::kHertz, "1 kHz 2", 0, kOne},        {Unit::kHertz, "5-3", 0, kOne},
      {Unit::kHertz, "abc", 0, kWord},           {Unit::kHertz, "inf", 0, kWord},
      {Unit::kHertz, "1e", 0, kWord},            {Unit::kHertz, "x 9", 0, kWord},
      {Unit::kOhm, "4,7 k\xce\xa9", 4700, ""},   {Unit::kOhm, "600 ohm", 600, ""},
      {Unit::kOhm, "600 OHM", 600, ""},          {Unit::kOhm, "50\xe2\x84\xa6", 50, ""},
      {Unit::kOhm, "1M", 1e6, ""},              {Unit::kOhm, "30 V", 0, unit_at + "OHM"},
      {Unit::kOhmPerKm, "10 ohm/km", 10, ""},    {Unit::kOhmPerKm, "10 OHM/Km", 10, ""},
      {Unit::kOhmPerKm, "10 ohm", 0, unit_at + "OHM/Km"},
      {Unit::kNanofaradPerKm, "40 nF/km", 40, ""}, {Unit::kNanofaradPerKm, "0,04 \xc2\xb5" "F/km", 40, ""},
      {Unit::kNanofaradPerKm, "0.04 uF/Km", 40, ""}, {Unit::kNanofaradPerKm, "40000 pF/km", 40, ""},
      {Unit::kNanofaradPerKm, "40n", 40, ""},    {Unit::kNanofaradPerKm, "40 nF", 0, unit_at + "nF/Km"},
      {Unit::kMicrosiemensPerKm, "1 uS/km", 1, ""}, {Unit::kMicrosiemensPerKm, "1000 nS/km", 1, ""},
      {Unit::kMicrosiemensPerKm, "0,001 mS/km", 1, ""},
      {Unit::kMillihenryPerKm, "0.6 mH/km", 0.6, ""}, {Unit::kMillihenryPerKm, "400 \xce\xbcH/km", 0.4, ""},
      {Unit::kMillihenryPerKm, "0.4 MH/km", 0, unit_at + "mH/Km"},
      {Unit::kWavelengths, "2 \xce\xbb", 2, ""}, {Unit::kWavelengths, "2lambda", 2, ""},
      {Unit::kWavelengths, "2 m", 0, unit_at + "LAMBDA"}, {Unit::kWavelengths, "2k", 0, unit_at + "LAMBDA"},
      {Unit::kVolt, "100 V", 100, ""},           {Unit::kVolt, "0,1 kV", 100, ""},
      {Unit::kAmpere, "2 A", 2, ""},             {Unit::kAmpere, "200 mA", 0.2, ""},
  };
  for (const Case& c : cases) {
    const NumberPrompt prompt{c.unit, positive, "REGOLA"};
    double value = -1;
    const Verdict v = console::scan_answer(c.typed, c.unit, value);
    const bool taken = v == Verdict::kNumber && prompt.accept(value);
    if (c.reason.empty()) {
      EXPECT_TRUE(taken) << c.typed;
      EXPECT_EQ(value, c.value) << c.typed;
    } else {
      EXPECT_FALSE(taken) << c.typed;
      EXPECT_EQ(console::refusal(v, prompt), c.reason) << c.typed;
    }
  }
}

// Every line taken before, one number alone on its line, is read as the
// word-by-word reader reads it, to the bit.
TEST(Answer, ALoneNumberReadsAsBefore) {
  for (const char* typed : {"10", "0,4", "-2,5e1", "1e-3", ".5", "5.", "1e50", "+8", "  7  ", "3\r",
                            "1e-46", "-0", "0.35", "1e39", "100000", "123456789"}) {
    std::string line = std::string(typed) + "\n";
    double before = 0, now = 0;
    ASSERT_EQ(console::scan_number(line, before), console::Scan::kNumber) << typed;
    ASSERT_EQ(console::scan_answer(typed, Unit::kHertz, now), console::Verdict::kNumber) << typed;
    std::uint64_t bits_before = 0, bits_now = 0;
    std::memcpy(&bits_before, &before, sizeof before);
    std::memcpy(&bits_now, &now, sizeof now);
    EXPECT_EQ(bits_before, bits_now) << typed;
  }
}

// Each reason fits a line of the screen: at most 78 columns (a character
// beyond ASCII is one column, several bytes).
TEST(Answer, EveryReasonFitsALine) {
  using console::Verdict;
  for (Unit u : {Unit::kOhmPerKm, Unit::kNanofaradPerKm, Unit::kMicrosiemensPerKm, Unit::kMillihenryPerKm,
                 Unit::kHertz, Unit::kWavelengths, Unit::kOhm, Unit::kVolt, Unit::kAmpere}) {
    for (Verdict v : {Verdict::kNotNumber, Verdict::kTwoValues, Verdict::kGrouping, Verdict::kWrongUnit}) {
      const std::string r = console::refusal(v, NumberPrompt{u, nullptr, ""});
      std::size_t columns = 0;
      for (const char c : r) columns += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
      EXPECT_LE(columns, 78u) << r;
    }
  }
}

TEST(KeyDecoder, EditingKeysTable) {
  using keyboard::kDelete, keyboard::kEnd, keyboard::kHome, keyboard::kOther;
  struct Case { std::string bytes; std::vector<int> keys; };
  const std::vector<Case> cases = {
      {"\x1b[H\x1b[F", {kHome, kEnd}},        // xterm
      {"\x1bOH\x1bOF", {kHome, kEnd}},        // xterm, application mode
      {"\x1b[1~\x1b[4~", {kHome, kEnd}},      // VT220, tmux, screen
      {"\x1b[7~\x1b[8~", {kHome, kEnd}},      // rxvt
      {"\x1b[3~", {kDelete}},
      {"\x1b[3;5~", {kDelete}},               // Ctrl-Delete
      {"\x1b[1;5H", {kHome}},                 // Ctrl-Home
      {"\x1b[2~\x1b[15~", {kOther, kOther}},  // Insert, F5
      {"\x1b[13~", {kOther}},                 // F3 on some: not Delete
  };
  for (const Case& k : cases) EXPECT_EQ(decoded(k.bytes), k.keys) << k.bytes;
}

// Keys in the middle of a line, as a shell's editor takes them: the line,
// and the bytes a terminal is sent (backspaces to go left, the characters
// passed over written again to go right), worked out by hand.
TEST(LineEditor, CursorKeysTable) {
  const std::vector<std::string> history = {"10", "40"};
  constexpr int BS = 0x7f, CtrlA = 0x01, CtrlE = 0x05, CtrlK = 0x0b, CtrlU = 0x15, CtrlW = 0x17;
  constexpr int L = keyboard::kLeft, R = keyboard::kRight, Home = keyboard::kHome, End = keyboard::kEnd,
                Del = keyboard::kDelete, Up = keyboard::kUp;
  struct Case { const char* ready; std::vector<int> keys; const char* line; const char* shown; };
  const Case cases[] = {
      {"", {'1', '2', '3', L, L, '9'}, "1923", "123\b\b923\b\b"},
      {"", {'1', '2', Home, '9'}, "912", "12\b\b912\b\b"},
      {"", {'1', '2', CtrlA, CtrlE, '3'}, "123", "123"},
      {"", {'1', '2', '3', Home, Del}, "23", "123\b\b\b23 \b\b\b"},
      {"", {'1', '2', '3', L, BS}, "13", "123\b\b3 \b\b"},
      {"", {'1', '2', '3', L, L, CtrlK}, "1", "123\b \b\b \b"},
      {"", {'1', '2', '3', Home, R, CtrlK}, "1", "123\b \b\b \b"},  // the terminal still at the end
      {"", {'1', '2', '3', L, CtrlU}, "3", "123\b\b\b3  \b\b\b"},
      {"", {'1', ' ', 'k', 'H', 'z', CtrlW}, "1 ", "1 kHz\b \b\b \b\b \b"},
      {"", {'1', ' ', 'k', ' ', ' ', CtrlW, CtrlW}, "", "1 k  \b \b\b \b\b \b\b \b\b \b"},
      {"", {Up, L, '5'}, "450", "40\b50\b"},
      {"", {'1', '2', L, 'x', Up}, "40", "12\bx2\b2\b \b\b \b\b \b40"},
      {"", {L, Home, '1', R, End, Del}, "1", "1"},  // nothing to go past or delete
      {"0,4", {BS, '5'}, "0,5", "\b \b5"},              // a line ready to edit
      {"1 kHz", {Home, Del, '2'}, "2 kHz", "\b\b\b\b\b kHz \b\b\b\b\b2 kHz\b\b\b\b"},
  };
  for (const Case& c : cases) {
    for (bool echo : {true, false}) {
      console::LineEditor editor(history, echo, c.ready);
      std::string shown;
      for (int key : c.keys) editor.feed(key, shown);
      EXPECT_EQ(editor.line(), c.line) << c.shown;
      EXPECT_EQ(shown, echo ? c.shown : "") << c.shown << (echo ? " echoed" : " not echoed");
    }
  }
}

// A move alone writes nothing until place_cursor: a run of keys costs one
// move; the terminal's cursor then stands where the editor's does.
TEST(LineEditor, AMoveIsShownByPlaceCursor) {
  const std::vector<std::string> none;
  console::LineEditor editor(none, true, "1234");
  std::string shown;
  for (int key : {keyboard::kLeft, keyboard::kLeft, keyboard::kLeft}) editor.feed(key, shown);
  EXPECT_EQ(shown, "");
  editor.place_cursor(shown);
  EXPECT_EQ(shown, "\b\b\b");
  editor.feed(keyboard::kEnd, shown);
  editor.place_cursor(shown);
  EXPECT_EQ(shown, "\b\b\b234");
  EXPECT_EQ(editor.cursor(), 4u);
}

}  // namespace
