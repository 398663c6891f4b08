/*
 * Gives the test program its main and runs each selected test in a process of its own. With
 * several tests selected, the first process only starts one child per test, filtered to that test,
 * and counts the failures by exit status; a child has one test and runs it itself. The log sink
 * sorts lines into two lists, and error lines still there when a test ends become failures.
 * Helpers for forks, temporary paths and unwritable files complete it.
 */
#include "tests/support/support.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
  // Buffered output goes out first, so that it stands before what the child prints.
  std::fflush(nullptr);
  pid_t child = 0;
  const bool passed =
      posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 && Succeeded(child);
  if (!passed) std::printf("FAILED %s.%s\n", info.test_suite_name(), info.name());
  return passed;
}

class Isolation : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& unit) override {
    // A spawned child has one test selected and returns here; without this it would spawn itself
    // again without end.
    if (unit.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *unit.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        if (suite.GetTestInfo(t)->should_run() && !RunAlone(*suite.GetTestInfo(t))) ++failed;
      }
    }
    std::printf("%d passed, %d failed\n", unit.test_to_run_count() - failed, failed);
    // Exiting here keeps RUN_ALL_TESTS from running the tests a second time in this process.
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
  // The fork copies the results so far, so the child judges only the parts added after this count.
  // Error lines not yet taken are copied too, and fail the child.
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
    // _exit skips the atexit handler, which would delete the temporary folder that the parent
    // still uses. It skips the flushing of streams as well, hence the call above.
    _exit(failed ? 1 : 0);
  }
  EXPECT_TRUE(Succeeded(child)) << "The child process failed";
}

std::string TempPath(const std::string& name) {
  // One folder per process, made on the first call; a fork inherits its path and so sees the same
  // files.
  if (tempFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "velora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    tempFolder = pattern;
  }
  return tempFolder / name;
}

std::string FixturePath(const std::string& name) { return VELORA_FIXTURES "/" + name; }

namespace {

// FS_IOC_SETFLAGS on the file itself; false with errno set when the file system or the process cannot.
bool SetImmutable(const std::string& path, bool immutable) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  int flags = 0;
  // The present flags are read first, since setting replaces the whole set.
  bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
  }
  // close may overwrite errno, which the caller turns into the reason.
  const int error = errno;
  close(file);
  errno = error;
  return done;
}

}  // namespace

Unwritable::Unwritable(std::string path) : path_(std::move(path)) {
  immutable_ = SetImmutable(path_, true);
  const std::string failure = immutable_ ? "" : std::strerror(errno);
  // Anyone else is kept out by the permissions.
  struct stat status {};
  if (!immutable_ && geteuid() != 0 && stat(path_.c_str(), &status) == 0) {
    // Only the permission bits are kept, so 0644 becomes 0444 and is put back by the destructor.
    // Zero means that there is nothing to restore.
    mode_ = status.st_mode & 07777;
    chmod(path_.c_str(), mode_ & ~0222u);
  }
  // Asks the system instead of relying on the steps above: only a path that is still writable gets
  // a reason, and held() goes by that.
  if (access(path_.c_str(), W_OK) == 0) {
    why_ = immutable_ ? path_ + " is marked immutable but still writable"
                      : "cannot mark " + path_ + " immutable (" + failure + ")";
  }
}

Unwritable::~Unwritable() {
  if (immutable_) SetImmutable(path_, false);
  if (mode_) chmod(path_.c_str(), mode_);
}

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  if (std::getenv("VELORA_TEST_QUIET")) {
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new test::QuietPrinter);
  }
  // Appended last: googletest hands end events to listeners in reverse, so leftover errors are
  // already failures when the printer reports the test.
  listeners.Append(new test::Isolation);
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    (level == engine::Log::Level::Error ? test::errors : test::infos).emplace_back(line);
  });
  // Nothing a test saves may reach the developer's own data folder.
  setenv("XDG_DATA_HOME", test::TempPath("data").c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(test::tempFolder); });
  return RUN_ALL_TESTS();
}
