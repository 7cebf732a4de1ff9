#include "newfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "reason.h"
#include "terminal.h"

namespace platform {
namespace {


// The errno of a failed call, never 0 (a stream error may leave it unset).
int last_error() { return errno != 0 ? errno : EIO; }

// Gives `from` the name `to` unless `to` exists, for file systems without
// hard links. False with errno set otherwise.
bool rename_if_free(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else  // a C library without it (the browser build's): no safe rename
  (void)from, (void)to;
  errno = ENOSYS;
  return false;
#endif
}

// The signals that end the program wait for the end of a scope (the
// temporary created and listed, or gone and struck off, as one).
struct SignalsHeld {
  SignalsHeld() { terminal::hold_signals(); }
  ~SignalsHeld() { terminal::release_signals(); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
};

#ifdef SIMLINEA_TEST_HOOKS
// Test builds only: SIMLINEA_TEST_HOLD="MOMENT SUFFIX" (say "written .csv")
// stops the program for good once a file saved with SUFFIX reaches
// MOMENT: "created" (the temporary is open, nothing written), "written"
// (the data is on the disk, the temporary closed, no final name yet),
// "linked" (the final name given, the temporary not yet removed). It says
// so on standard error, so that a test can end the program there with a
// signal.
void test_hold(const char* moment, const std::string& suffix, const std::string& temp) {
  const char* hold = std::getenv("SIMLINEA_TEST_HOLD");
  if (hold == nullptr) return;
  const std::size_t length = std::strlen(moment);
  if (std::strncmp(hold, moment, length) != 0 || hold[length] != ' ' || suffix != hold + length + 1) return;
  std::fprintf(stderr, "simlinea: test: held %s %s\n", moment, temp.c_str());
  std::fflush(stderr);
  for (;;) pause();
}
#else
void test_hold(const char*, const std::string&, const std::string&) {}
#endif

}  // namespace

std::string folder_or_current(std::string folder) {
  if (!folder.empty()) return folder;
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::string numbered(const std::string& stem, int n) {
  return n > 1 ? stem + "-" + std::to_string(n) : stem;
}

std::string free_stem(const std::string& stem, const std::function<bool(const std::string& stem)>& free) {
  for (int n = 1; n < kMaxNumber; ++n) {
    std::string s = numbered(stem, n);
    if (free(s)) return s;
  }
  return numbered(stem, kMaxNumber);
}

std::string dated_stem() {
  char stem[64];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stem, sizeof stem, "simlinea-%Y%m%d-%H%M%S", &local);
  return stem;
}

NewFile::NewFile(std::string folder, std::string stem, std::string suffix)
    : folder_(folder_or_current(std::move(folder))),
      stem_(std::move(stem)),
      suffix_(std::move(suffix)),
      path_(folder_ + "/" + name(1)) {}

NewFile::~NewFile() {
  close_stream();
  remove_temp();
}

void NewFile::hold_size_signal() {
  sigset_t size;
  sigemptyset(&size);
  sigaddset(&size, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &size, &mask_before_);
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  size_signal_was_pending_ = sigismember(&pending, SIGXFSZ) == 1;
  size_signal_held_ = true;
}

void NewFile::release_size_signal() {
  if (!size_signal_held_) return;
  sigset_t size;
  sigemptyset(&size);
  sigaddset(&size, SIGXFSZ);
  const struct timespec now = {0, 0};
  if (!size_signal_was_pending_) sigtimedwait(&size, nullptr, &now);  // raised by a write beyond the limit
  pthread_sigmask(SIG_SETMASK, &mask_before_, nullptr);
  size_signal_held_ = false;
}

int NewFile::close_stream() {
  int closed = 0;
  if (stream_) closed = std::fclose(stream_);
  stream_ = nullptr;
  release_size_signal();
  return closed;
}

void NewFile::remove_temp() {
  const SignalsHeld held;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  terminal::strike_temporary(slot_);
  slot_ = -1;
}

std::string NewFile::name(int n) const { return numbered(stem_, n) + suffix_; }

bool NewFile::fail(int err) {
  reason_ = platform::reason(err);
  close_stream();
  remove_temp();
  return false;
}

bool NewFile::open() {
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::string temp = folder_ + "/" + name(n) + ".part";
    int fd = -1;
    int error = 0;
    {
      const SignalsHeld held;  // listed as soon as it is the program's
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      error = errno;
      if (fd >= 0) {
        temp_ = temp;
        slot_ = terminal::list_temporary(temp.c_str());
      }
    }
    if (fd < 0 && error == EEXIST) continue;  // taken, by a file or a link
    if (fd < 0) return fail(error);
    hold_size_signal();
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
      const int err = errno;
      close(fd);
      return fail(err);
    }
    test_hold("created", suffix_, temp_);
    return true;
  }
  return fail(EEXIST);
}

bool NewFile::link_final() {
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::string final_path = folder_ + "/" + name(n);
    if (link(temp_.c_str(), final_path.c_str()) == 0) {
      path_ = final_path;
      return true;
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EOPNOTSUPP) return fail(errno);
    const SignalsHeld held;  // renamed and struck off as one
    if (rename_if_free(temp_, final_path)) {  // no hard links here
      temp_.clear();
      terminal::strike_temporary(slot_);
      slot_ = -1;
      path_ = final_path;
      return true;
    }
    if (errno != EEXIST) return fail(errno);
  }
  return fail(EEXIST);
}

bool NewFile::commit() {
  if (stream_ == nullptr) return false;
  errno = 0;
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) return fail(last_error());
  if (fsync(fileno(stream_)) != 0) return fail(errno);
  const int closed = close_stream();
  if (closed != 0) return fail(last_error());
  test_hold("written", suffix_, temp_);
  if (!link_final()) return false;
  if (!temp_.empty()) test_hold("linked", suffix_, temp_);
  remove_temp();
  return true;
}

}  // namespace platform
