#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/testing/harness.h"

// Static managers initialize once per process, so every test runs in a process of its own, also when a suite
// is started by hand. A test fails if it leaves error lines in the log that it has not taken.
namespace test {

// The log lines since the last call.
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeInfos();

// Runs `body` in a fork of this process and fails the test if it fails there: one "launch" of the game, for
// restart tests (with Prefs::Open on a TempPath) and for table rows that each need fresh statics.
void InChildProcess(const std::function<void()>& body);

// A path in a folder that is removed when the test ends.
std::string TempPath(const std::string& name);
// A path under tests/fixtures.
std::string FixturePath(const std::string& name);

// Makes a file or folder unwritable until destroyed. Root writes past permissions, so it is marked immutable
// (which needs a file system that has the flag); others lose the write permissions when that fails. `held()`
// is false where neither worked, and `why()` says what failed.
class Unwritable {
 public:
  explicit Unwritable(std::string path);
  ~Unwritable();
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;

  bool held() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  std::string path_;
  std::string why_;
  bool immutable_ = false;
  unsigned mode_ = 0;  // to restore, where the permissions were taken
};

// EXPECT_THAT(call, test::ThrowsText("..."))
inline auto ThrowsText(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

MATCHER_P2(IsNear, expected, tolerance, "") { return (arg - expected).Length() <= tolerance; }
inline auto Near(engine::Vector3 expected, float tolerance = 1e-3f) { return IsNear(expected, tolerance); }

}  // namespace test

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Vector3 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(Rgba c, std::ostream* out) {
  *out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
