#include "report_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "reason.h"

namespace report_file {
namespace {

int fd = -1;          // -1 when no report is asked for, or it failed
std::string name;     // for the message of a failed write
std::string buffer;   // printed, not yet written
int write_error = 0;  // the first write that failed, told at the next flush
bool line_start = true;
int passes = 0;            // passes begun since open()
bool listed_saves = false;  // "file salvati:" written in this pass
// A line of the report's own began where the console's text was in the
// middle of a line, after the line end it took early: the console's next
// line end is that one, not written twice.
bool owed_line_end = false;

// Text is written in pieces of about this size, as a stream's buffer would.
constexpr std::size_t kPiece = 4096;
// How long a FIFO may take to get its reader (a `cat` started just before).
constexpr int kReaderWaitMs = 1000;
constexpr int kReaderPollMs = 10;

// write(2) that raises no signal: a reader of the report that went away
// (SIGPIPE) or a limit on the size of files (SIGXFSZ) must only stop the
// report, while standard output keeps the signals' ends. Both are blocked
// on this thread for the call, and one the call raised, if any, is taken
// off before they are unblocked; one that was pending already is left
// alone.
ssize_t write_without_signals(const char* data, std::size_t length) {
  sigset_t raised_by_write, old;
  sigemptyset(&raised_by_write);
  sigaddset(&raised_by_write, SIGPIPE);
  sigaddset(&raised_by_write, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &raised_by_write, &old);
  sigset_t before;
  sigemptyset(&before);
  sigpending(&before);
  const ssize_t written = ::write(fd, data, length);
  const int error = errno;
  const int raised = written >= 0 ? 0 : error == EPIPE ? SIGPIPE : error == EFBIG ? SIGXFSZ : 0;
  if (raised != 0 && sigismember(&before, raised) != 1) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, raised);
    const struct timespec now = {0, 0};
    sigtimedwait(&only, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return written;
}

// The buffer to the file; the first failure is kept and stops the writing.
void drain() {
  std::size_t done = 0;
  while (fd >= 0 && write_error == 0 && done < buffer.size()) {
    const ssize_t n = write_without_signals(buffer.data() + done, buffer.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n == 0) write_error = EIO;
    else if (errno != EINTR) write_error = errno != 0 ? errno : EIO;
  }
  buffer.clear();
}

// The report stops at a write that failed with `error`: the message.
std::string failed(int error) {
  ::close(fd);
  fd = -1;
  return "\nsimlinea: rapporto non più scritto in " + name + ": " + platform::reason(error) + "\n";
}

bool is_fifo(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISFIFO(st.st_mode);
}

// Opens for writing without blocking: a FIFO with no reader fails at once
// (ENXIO) instead of waiting for one for ever, so it is tried again for a
// short while.
int open_without_blocking(const char* path) {
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int opened = ::open(path, flags, 0666);
  const bool fifo = opened < 0 && errno == ENXIO && is_fifo(path);
  for (int waited = 0; fifo && opened < 0 && errno == ENXIO && waited < kReaderWaitMs; waited += kReaderPollMs) {
    const struct timespec pause = {0, kReaderPollMs * 1000000L};
    nanosleep(&pause, nullptr);
    opened = ::open(path, flags, 0666);
  }
  return opened;
}

// Whether `st` is the file open on descriptor `standard`. Terminals and
// other character devices are left out: writing the report to one loses
// nothing (/dev/null, the terminal itself).
bool same_file(const struct stat& st, int standard) {
  struct stat other;
  return !S_ISCHR(st.st_mode) && fstat(standard, &other) == 0 && other.st_dev == st.st_dev &&
         other.st_ino == st.st_ino;
}

// Why the file open on `opened` may not take the report, or "".
std::string refusal(int opened, const struct stat& st) {
  if (same_file(st, STDIN_FILENO)) return "è lo stesso file dell'ingresso standard, da cui si leggono i tasti";
  if (same_file(st, STDOUT_FILENO)) return "è lo stesso file dell'uscita standard";
  // Emptied only now that it is known to be neither; writes block again.
  if (S_ISREG(st.st_mode) && ftruncate(opened, 0) != 0) return platform::reason(errno);
  const int flags = fcntl(opened, F_GETFL);
  if (flags < 0 || fcntl(opened, F_SETFL, flags & ~O_NONBLOCK) != 0) return platform::reason(errno);
  return "";
}

}  // namespace

std::string open(const char* path) {
  if (*path == '\0') return "il nome del file è vuoto";
  const int opened = open_without_blocking(path);
  if (opened < 0) {
    const int error = errno;
    if (error == ENXIO && is_fifo(path)) return "nessun programma legge la FIFO";
    return platform::reason(error);
  }
  struct stat st;
  std::string why = fstat(opened, &st) == 0 ? refusal(opened, st) : platform::reason(errno);
  if (!why.empty()) {
    ::close(opened);
    return why;
  }
  fd = opened;
  name = path;
  buffer.clear();
  write_error = 0;
  line_start = true;
  passes = 0;
  listed_saves = false;
  owed_line_end = false;
  return "";
}

std::string heading(const char* program, const std::tm& when) {
  char moment[64];
  if (std::strftime(moment, sizeof moment, "sessione del %d/%m/%Y, ore %H:%M:%S", &when) == 0) moment[0] = '\0';
  return std::string(program) + " - " + moment + "\n";
}

void start(const char* program) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  const std::string line = localtime_r(&now, &local) ? heading(program, local) : std::string(program) + "\n";
  text(line.data(), line.size());
}

namespace {

void append(const char* data, std::size_t length) {
  if (fd < 0 || length == 0) return;
  buffer.append(data, length);
  if (buffer.size() >= kPiece) drain();
  line_start = data[length - 1] == '\n';
}

// `line`, whole, on a line of its own, so that taking these lines out
// leaves the console's text as it was.
void own_line(const std::string& line) {
  const bool early = !line_start;
  if (early) append("\n", 1);
  append(line.data(), line.size());
  owed_line_end = owed_line_end || early;
}

}  // namespace

void pass() {
  listed_saves = false;
  own_line("--- simulazione " + std::to_string(++passes) + " ---\n");
}

void note(const std::string& line) { own_line(line + "\n"); }

void saved(const std::vector<std::string>& paths) {
  if (fd < 0 || paths.empty()) return;
  if (!listed_saves) own_line("file salvati:\n");
  listed_saves = true;
  for (const std::string& path : paths) own_line("  " + path + "\n");
  drain();
}

void text(const char* data, std::size_t length) {
  if (fd < 0 || length == 0) return;
  if (owed_line_end && data[0] == '\n') {
    ++data;
    --length;
  }
  owed_line_end = false;
  append(data, length);
}

void typed(const std::string& line) {
  std::string shown;
  for (char c : line) {
    if (c >= 0x20 && c < 0x7f) shown += c;  // what the line editor echoes
  }
  shown += '\n';
  text(shown.data(), shown.size());
}

bool at_line_start() { return fd < 0 || line_start; }

std::string flush() {
  drain();
  if (fd >= 0 && write_error != 0) return failed(write_error);
  return "";
}

std::string close() {
  if (!line_start) text("\n", 1);  // a text file ends with a line end
  std::string said = flush();
  if (fd >= 0 && ::close(fd) != 0) {
    said = "\nsimlinea: rapporto non scritto per intero in " + name + ": " + platform::reason(errno) + "\n";
  }
  fd = -1;
  return said;
}

}  // namespace report_file
