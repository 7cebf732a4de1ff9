// The command line. Options are a table (options.cpp): a new one is one row
// and, if it carries a setting, one field here.
#pragma once

#include <string>

#include "datilinea.h"

struct Options {
  bool help = false;     // --help, -h: what the program does and how to use it
  bool version = false;  // --version: name and version
  const char* rapporto = nullptr;  // --rapporto FILE: the session also written there
  bool schermo_intero = false;     // --schermo-intero: the window opens full screen
  Modello modello = Modello::semplificato;  // --modello esatto|semplificato: the first pass's model
};

// What the command line asks for: a run with `options`, or, when `status`
// is 0 or more, to end at once with that status after printing `out` on
// standard output and `err` on standard error.
struct Command {
  Options options;
  int status = -1;
  std::string out;  // --help's text, or --version's line
  std::string err;  // the line of usage after a mistake
};

// Reads argv, printing nothing. A mistake (an unknown option, an argument,
// a value missing, a value given to an option that takes none, a model
// other than esatto or semplificato) asks for
// status 2 and one line of usage; --help, or else --version, for status 0
// and its text.
Command read_options(int argc, char** argv);

// The program's name and version, as --version prints them: "simlinea 1.0".
std::string name_and_version();

// What --help prints: what the program does, how to use it, its keys, its
// exit statuses and its environment.
const char* help_text();
