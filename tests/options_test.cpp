// The command line read without printing or ending anything: what each
// argument list asks for, the texts worked out by hand from the options'
// table (the usage line) and the version the build is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

constexpr char kUsage[] =
    "uso: simlinea [-h|--help] [--version] [--rapporto FILE] [--schermo-intero]  (simlinea --help per l'aiuto)\n";

// read_options on "simlinea" and `args`, kept until the next call: the
// options point into them.
Command read(const std::vector<std::string>& args) {
  static std::vector<std::string> kept;
  kept = args;
  kept.insert(kept.begin(), "simlinea");
  std::vector<char*> argv;
  argv.reserve(kept.size() + 1);
  for (std::string& a : kept) argv.push_back(a.data());
  argv.push_back(nullptr);
  return read_options(static_cast<int>(kept.size()), argv.data());
}

TEST(Options, WhatEachCommandLineAsksFor) {
  const std::string help = help_text();
  const std::string version = "simlinea " SIMLINEA_VERSION_TESTED "\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;
    const char* rapporto;
    bool schermo_intero;
  };
  const Case cases[] = {
      {{}, -1, "", "", nullptr, false},
      {{"--rapporto", "r.txt", "--schermo-intero"}, -1, "", "", "r.txt", true},
      {{"--rapporto=r.txt"}, -1, "", "", "r.txt", false},
      {{"--rapporto="}, -1, "", "", "", false},
      {{"--help"}, 0, help, "", nullptr, false},
      {{"-h"}, 0, help, "", nullptr, false},
      {{"--version"}, 0, version, "", nullptr, false},
      {{"--version", "--help"}, 0, help, "", nullptr, false},
      {{"--nessuna"}, 2, "", kUsage, nullptr, false},
      {{"extra"}, 2, "", kUsage, nullptr, false},
      {{"--rapporto"}, 2, "", kUsage, nullptr, false},
      {{"--help=x"}, 2, "", kUsage, nullptr, false},
      {{"-x"}, 2, "", kUsage, nullptr, false},
      {{"--help", "--nessuna"}, 2, "", kUsage, nullptr, false},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& a : c.args) name += a + " ";
    SCOPED_TRACE(name);
    const Command command = read(c.args);
    EXPECT_EQ(command.status, c.status);
    EXPECT_EQ(command.out, c.out);
    EXPECT_EQ(command.err, c.err);
    if (c.status < 0) {
      EXPECT_EQ(command.options.rapporto == nullptr, c.rapporto == nullptr);
      if (c.rapporto && command.options.rapporto) {
        EXPECT_STREQ(command.options.rapporto, c.rapporto);
      }
      EXPECT_EQ(command.options.schermo_intero, c.schermo_intero);
    }
  }
}

// The line's model: simplified unless --modello names the exact one; any
// other name is a mistake, as an unknown option is.
TEST(Options, TheModelOfTheLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    Modello modello;
  };
  const Case cases[] = {
      {{}, -1, Modello::semplificato},
      {{"--modello", "esatto"}, -1, Modello::esatto},
      {{"--modello=esatto"}, -1, Modello::esatto},
      {{"--modello", "esatto", "--modello", "semplificato"}, -1, Modello::semplificato},
      {{"--modello", "ESATTO"}, 2, Modello::semplificato},
      {{"--modello="}, 2, Modello::semplificato},
      {{"--modello"}, 2, Modello::semplificato},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& a : c.args) name += a + " ";
    SCOPED_TRACE(name);
    const Command command = read(c.args);
    EXPECT_EQ(command.status, c.status);
    if (c.status < 0) EXPECT_EQ(command.options.modello, c.modello);
    else EXPECT_EQ(command.err, kUsage);
  }
  EXPECT_NE(std::string(help_text()).find("--modello esatto|semplificato"), std::string::npos);
}

}  // namespace
