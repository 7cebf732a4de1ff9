// The tests of what carries the local time (the report's heading, the dated
// names) run again under zones away from UTC (tests/CMakeLists.txt). There
// the zone must really be in effect: a machine without its data falls back
// to UTC without a word, and under UTC local time cannot be told from it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

// Fails when TZ names a zone of the time zone database (Area/City) whose
// file this machine does not have; does nothing otherwise.
inline void expect_zone_in_effect() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || std::strchr(tz, '/') == nullptr) return;
  std::string file = tz[0] == ':' ? tz + 1 : tz;
  if (file[0] != '/') {
    const char* dir = std::getenv("TZDIR");
    file = std::string(dir ? dir : "/usr/share/zoneinfo") + "/" + file;
  }
  ASSERT_EQ(access(file.c_str(), R_OK), 0) << "TZ=" << tz << ": no such zone here; is tzdata installed?";
}
