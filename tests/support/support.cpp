#include "tests/support/support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"

namespace test {
namespace {

std::vector<std::string> errors;
std::vector<std::string> infos;
std::filesystem::path tempFolder;

bool Succeeded(pid_t child) {
  int status = 0;
  if (child <= 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::printf("The test process was killed by signal %d\n", WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The engine swallows exceptions at its callback boundaries, so the log is where such a fault shows.
void FailOnUntakenErrors() {
  constexpr size_t kShown = 5;
  const auto lines = TakeErrors();
  for (size_t i = 0; i < lines.size() && i < kShown; ++i) {
    ADD_FAILURE() << "Logged error " << i + 1 << " of " << lines.size() << ": " << lines[i];
  }
}

bool RunAlone(const testing::TestInfo& info) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string filter = std::string("--gtest_filter=") + info.test_suite_name() + "." + info.name();
  char* arguments[] = {program.data(), filter.data(), nullptr};
  setenv("VELORA_TEST_QUIET", "1", 1);
  std::fflush(nullptr);
  pid_t child = 0;
  const bool passed =
      posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 && Succeeded(child);
  if (!passed) std::printf("FAILED %s.%s\n", info.test_suite_name(), info.name());
  return passed;
}

class Isolation : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& unit) override {
    if (unit.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *unit.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        if (suite.GetTestInfo(t)->should_run() && !RunAlone(*suite.GetTestInfo(t))) ++failed;
      }
    }
    std::printf("%d passed, %d failed\n", unit.test_to_run_count() - failed, failed);
    std::exit(failed == 0 ? 0 : 1);
  }

  void OnTestEnd(const testing::TestInfo&) override { FailOnUntakenErrors(); }
};

// Prints failures only, for a test that runs as one of many.
class QuietPrinter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                result.message());
    std::fflush(stdout);
  }
};

}  // namespace

std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

void InChildProcess(const std::function<void()>& body) {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int resultsBefore = result.total_part_count();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    engine::Guarded(body);
    FailOnUntakenErrors();
    bool failed = false;
    for (int i = resultsBefore; i < result.total_part_count(); ++i)
      failed |= result.GetTestPartResult(i).failed();
    std::fflush(nullptr);
    _exit(failed ? 1 : 0);
  }
  EXPECT_TRUE(Succeeded(child)) << "The child process failed";
}

std::string TempPath(const std::string& name) {
  if (tempFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "velora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    tempFolder = pattern;
  }
  return tempFolder / name;
}

std::string FixturePath(const std::string& name) { return VELORA_FIXTURES "/" + name; }

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  if (std::getenv("VELORA_TEST_QUIET")) {
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new test::QuietPrinter);
  }
  listeners.Append(new test::Isolation);
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    (level == engine::Log::Level::Error ? test::errors : test::infos).emplace_back(line);
  });
  // Nothing a test saves may reach the developer's own data folder.
  setenv("XDG_DATA_HOME", test::TempPath("data").c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(test::tempFolder); });
  return RUN_ALL_TESTS();
}
