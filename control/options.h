// The command line. Options are a table (options.cpp): a new one is one row
// and, if it carries a setting, one field here.
#pragma once

struct Options {
  bool help = false;     // --help, -h: what the program does and how to use it
  bool version = false;  // --version: name and version
  const char* rapporto = nullptr;  // --rapporto FILE: the session also written there
  bool schermo_intero = false;     // --schermo-intero: the window opens full screen
};

// Reads argv. A mistake (an unknown option, an argument, a value missing)
// prints one line of usage on standard error and ends the program with
// status 2; --help and --version print their text and end it with status 0.
Options read_options(int argc, char** argv);

// What --help prints: what the program does, how to use it, its keys, its
// exit statuses and its environment.
const char* help_text();
