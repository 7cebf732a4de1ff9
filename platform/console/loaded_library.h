// A shared library the program loads when it is first needed instead of
// linking it, and calls through a table of functions found by name: a run
// that never needs it does not map it, and a machine without it loses only
// what it does. Internal to platform/.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace loaded_library {

// The file to open: the one the environment variable `variable` names (a
// test aid), else `standard`.
inline const char* file(const char* variable, const char* standard) {
  const char* named = std::getenv(variable);
  return named != nullptr && *named != '\0' ? named : standard;
}

// One function of a table from `library`: false when it is not there.
template <typename Pointer>
bool find(void* library, const char* name, Pointer& slot) {
  slot = reinterpret_cast<Pointer>(dlsym(library, name));
  return slot != nullptr;
}

// A library and its table `Functions`, opened once and kept open for the
// rest of the run; afterwards it answers as it did then.
template <typename Functions>
class Library {
 public:
  // Fills the table from the open library: nullptr, or the name of the
  // first function missing.
  using Fill = const char* (*)(void* library, Functions& functions);
  // Why it failed, for failure(): `missing` the function missing, or
  // nullptr when the file itself would not open.
  using Explain = std::string (*)(const std::string& file, const char* missing);

  bool load(const std::string& name, Fill fill, Explain explain) {
    if (tried_) return ok_;
    tried_ = true;
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      why_ = explain(name, nullptr);
      return false;
    }
    if (const char* missing = fill(library, functions_)) {
      why_ = explain(name, missing);
      dlclose(library);
      functions_ = Functions{};
      return false;
    }
    ok_ = true;
    return true;
  }
  const Functions& api() const { return functions_; }
  // Why load() was false; nullptr when it was not, or was not tried.
  const char* failure() const { return tried_ && !ok_ ? why_.c_str() : nullptr; }

 private:
  bool tried_ = false;
  bool ok_ = false;
  std::string why_;
  Functions functions_;
};

}  // namespace loaded_library
