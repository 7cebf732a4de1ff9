// A file written under a name no file had, never through a link. Internal
// to platform/: the F12 screenshot uses it, and so can any other picture or
// table the program saves for the student.
//
// Names follow one rule: `stem + suffix`, and when that exists `stem-2 +
// suffix`, `stem-3 + suffix`... (say "simlinea-20261223-101500.png", then
// "simlinea-20261223-101500-2.png"). The data goes first to a temporary in
// the same folder, created exclusively (O_CREAT | O_EXCL | O_NOFOLLOW, mode
// 0644), so neither a file nor a symbolic link planted under that name is
// ever written through. commit() flushes it to the disk and links it to the
// first final name that does not exist, which never replaces a file or a
// link; the temporary is removed in every case, failure included, and by a
// signal that ends the program meanwhile (terminal.h lists it for that).
// A limit on the size of files (ulimit -f) only fails the writes, with
// EFBIG: its signal, SIGXFSZ, is held on this thread while the temporary is
// open and the one the writes raised is taken off, so the session goes on.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

namespace platform {

// "simlinea-YYYYMMDD-HHMMSS", local time now: the stem of every file the
// program saves for the user in that second ("-inviluppo.svg" and the like
// may follow it).
std::string dated_stem();

// The numbers a name may take: stem, stem-2, ... stem-kMaxNumber, far
// beyond any lab session.
constexpr int kMaxNumber = 1000;
// `stem` for n = 1, `stem-n` from 2 on.
std::string numbered(const std::string& stem, int n);
// The first of stem, stem-2, stem-3... that `free` finds free (none of
// the names saved under it taken), or stem-kMaxNumber when none before is.
std::string free_stem(const std::string& stem, const std::function<bool(const std::string& stem)>& free);
// `folder`, or the full path of the current folder when it is empty.
std::string folder_or_current(std::string folder);

class NewFile {
 public:
  // `folder` empty: the current folder. Nothing is created yet.
  NewFile(std::string folder, std::string stem, std::string suffix);
  ~NewFile();  // an uncommitted file is removed
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Creates the temporary. False, with reason() set, when it cannot.
  bool open();
  // Where to write the data, between open() and commit().
  std::FILE* stream() const { return stream_; }
  // Flushes, syncs and closes the data, then gives it its final name. False,
  // with reason() set, when any of that failed; nothing is left behind then.
  bool commit();
  // Gives up the data after a write failed with `err`: the temporary is
  // removed and reason() says why. Returns false, for `return discard(e);`.
  bool discard(int err) { return fail(err); }

  // The full path of the final file once committed, else of the name wanted.
  const std::string& path() const { return path_; }
  // Why open() or commit() failed, in Italian.
  const std::string& reason() const { return reason_; }

 private:
  std::string name(int n) const;  // stem + ("-n" from 2 on) + suffix
  bool fail(int err);             // removes the temporary, keeps the reason
  bool link_final();
  void remove_temp();             // the temporary, if any, removed and struck off
  int close_stream();             // fclose (its result), then the size limit's signal let go
  void hold_size_signal();        // SIGXFSZ blocked on this thread
  void release_size_signal();     // one raised meanwhile taken off, the mask restored

  std::string folder_, stem_, suffix_;
  std::string temp_;               // full path of the temporary, once created
  int slot_ = -1;                  // where terminal.h lists it for a signal
  std::string path_, reason_;
  std::FILE* stream_ = nullptr;
  bool size_signal_held_ = false;     // between hold_ and release_size_signal()
  bool size_signal_was_pending_ = false;  // one pending before the writes is left alone
  sigset_t mask_before_{};             // this thread's mask before the hold
};

}  // namespace platform
