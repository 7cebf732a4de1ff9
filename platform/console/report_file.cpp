#include "report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include "reason.h"

namespace report_file {
namespace {

std::FILE* file = nullptr;  // null when no report is asked for, or it failed
std::string name;           // for the message of a failed write
bool line_start = true;

// The report stops at a write that failed with `error`: the message.
std::string failed(int error) {
  std::fclose(file);
  file = nullptr;
  return "\nsimlinea: rapporto non più scritto in " + name + ": " + platform::reason(error) + "\n";
}

}  // namespace

bool open(const char* path) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  file = fdopen(fd, "w");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  name = path;
  return true;
}

void text(const char* data, std::size_t length) {
  if (file == nullptr || length == 0) return;
  std::fwrite(data, 1, length, file);
  line_start = data[length - 1] == '\n';
}

void typed(const std::string& line) {
  std::string shown;
  for (char c : line) {
    if (c >= 0x20 && c < 0x7f) shown += c;  // what the line editor echoes
  }
  shown += '\n';
  text(shown.data(), shown.size());
}

bool at_line_start() { return file == nullptr || line_start; }

std::string flush() {
  if (file != nullptr && (std::fflush(file) != 0 || std::ferror(file))) return failed(errno ? errno : EIO);
  return "";
}

std::string close() {
  if (!line_start) text("\n", 1);  // a text file ends with a line end
  std::string said = flush();
  if (file != nullptr && std::fclose(file) != 0) {
    said = "\nsimlinea: rapporto non scritto per intero in " + name + ": " + platform::reason(errno) + "\n";
  }
  file = nullptr;
  return said;
}

}  // namespace report_file
