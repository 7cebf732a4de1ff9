#include "newfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <utility>

#include "reason.h"

namespace platform {
namespace {


// The errno of a failed call, never 0 (a stream error may leave it unset).
int last_error() { return errno != 0 ? errno : EIO; }

// Gives `from` the name `to` unless `to` exists, for file systems without
// hard links. False with errno set otherwise.
bool rename_if_free(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

std::string folder_or_current(std::string folder) {
  if (!folder.empty()) return folder;
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::string numbered(const std::string& stem, int n) {
  return n > 1 ? stem + "-" + std::to_string(n) : stem;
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
  if (stream_) std::fclose(stream_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

std::string NewFile::name(int n) const { return numbered(stem_, n) + suffix_; }

bool NewFile::fail(int err) {
  reason_ = platform::reason(err);
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  return false;
}

bool NewFile::open() {
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::string temp = folder_ + "/" + name(n) + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;  // taken, by a file or a link
    if (fd < 0) return fail(errno);
    temp_ = temp;
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
      const int err = errno;
      close(fd);
      return fail(err);
    }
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
    if (rename_if_free(temp_, final_path)) {  // no hard links here
      temp_.clear();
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
  const int closed = std::fclose(stream_);
  stream_ = nullptr;
  if (closed != 0) return fail(last_error());
  if (!link_final()) return false;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  return true;
}

}  // namespace platform
