/*
 * Saves a set of files under one shared base name. The name is settled first, then the files are
 * written in order, each through a NewFile of its own. The first failure ends the loop, and the
 * paths saved before it stay in the result beside the reason.
 */
#include "savefiles.h"

#include <sys/stat.h>

#include <cerrno>

#include "newfile.h"
#include "reason.h"

namespace platform {
namespace {

// The first of stem, stem-2, stem-3... under which no file is there yet.
std::string free_base(const std::string& folder, const std::string& stem, const SaveFile* files, int count) {
  return platform::free_stem(stem, [&](const std::string& s) {
    struct stat st;
    for (int k = 0; k < count; ++k) {
      // One taken suffix rejects the stem for the whole set. lstat does not follow links, so a
      // dangling link counts as taken too.
      if (lstat((folder + "/" + s + files[k].suffix).c_str(), &st) == 0) return false;
    }
    return true;
  });
}

// One file, whole or not at all; "" when saved, else why not.
std::string save_one(const SaveFile& f, const std::string& folder, const std::string& stem, std::string& path) {
  NewFile file(folder, stem, f.suffix);
  path = file.path();
  if (!file.open()) return file.reason();
  const std::string content = f.content();
  if (std::fwrite(content.data(), 1, content.size(), file.stream()) != content.size()) {
    // A short write that left errno at 0 is given as EIO.
    file.discard(errno != 0 ? errno : EIO);
    return file.reason();
  }
  if (!file.commit()) return file.reason();
  path = file.path();
  return "";
}

}  // namespace

Saved save_files(const SaveFile* files, int count, const std::string& folder, const std::string& stem) {
  const std::string where = folder_or_current(folder);
  const std::string base = free_base(where, stem, files, count);
  Saved saved;
  for (int k = 0; k < count; ++k) {
    std::string path;
    saved.reason = save_one(files[k], where, base, path);
    if (!saved.reason.empty()) {
      saved.wanted = path;
      return saved;
    }
    saved.paths.push_back(path);
  }
  return saved;
}

}  // namespace platform
