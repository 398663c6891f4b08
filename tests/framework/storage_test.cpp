/*
 * Tests stored preferences: defaults and conversions, what lasts over a reopen, and whether a save
 * is all or nothing. The last test starts a process that keeps saving, kills it at a random moment
 * and then reads the file in yet another process. Numbering each save as a generation lets the
 * reader detect a mixture of two saves.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <fstream>
#include <limits>

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "framework/managers/storage_manager.h"
#include "tests/support/support.h"

namespace Velora::Managers {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Storage, DefaultsAndEncodings) {
  EXPECT_TRUE(StorageManager::GetBool("flag", true));
  EXPECT_FALSE(StorageManager::GetBool("flag", false));
  StorageManager::SetBool("flag", true);
  EXPECT_EQ(StorageManager::GetInt("flag", 0), 1);
  // The flag is stored as the integer 1; adding 1 makes it 2, which reads as false even with a
  // default of true.
  StorageManager::IncreaseInt("flag", 1);
  EXPECT_FALSE(StorageManager::GetBool("flag", true)) << "only 1 is true";
  EXPECT_EQ(StorageManager::GetString("flag", "other type"), "other type");

  StorageManager::DecreaseInt("count", 5);
  EXPECT_EQ(StorageManager::GetInt("count", 0), -5);
  StorageManager::SetInt("count", INT32_MAX);
  StorageManager::IncreaseInt("count", 1);
  EXPECT_EQ(StorageManager::GetInt("count", 0), INT32_MIN);

  EXPECT_EQ(StorageManager::GetIntInRange("flag", 0, 0, 2), 2);
  // Both bounds are inclusive, so 2 passes in 0 to 2; in 0 to 1 it is refused, giving 0 and a
  // logged error that names the key.
  EXPECT_EQ(StorageManager::GetIntInRange("flag", 0, 0, 1), 0);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("'flag'")));
}

TEST(Storage, OnlySavedValuesSurviveAReopen) {
  const std::string file = test::TempPath("new folder/prefs.db");
  // The explicit length, 23, keeps the text after the embedded null, which would otherwise end the
  // string at four characters.
  const std::string awkward("it's\0; DROP TABLE prefs", 23);
  const float floats[] = {0.1f, -0.0f, 1e-42f, std::numeric_limits<float>::max(), NAN};
  Prefs::Open(file);
  for (int i = 0; i < 5; ++i) StorageManager::SetFloat(std::to_string(i), floats[i]);
  StorageManager::SetString(awkward, awkward);
  StorageManager::SetString("digits", "007");
  StorageManager::SetInt("removed", 1);
  StorageManager::Save();
  StorageManager::Remove("removed");
  StorageManager::Save();
  StorageManager::SetInt("unsaved", 1);

  Prefs::Open(file);
  for (int i = 0; i < 5; ++i) {
    // Bits are compared because NaN is unequal to itself and -0 equals 0; a lost value would show
    // as the default, 7.
    EXPECT_EQ(std::bit_cast<int>(StorageManager::GetFloat(std::to_string(i), 7)),
              std::bit_cast<int>(floats[i]));
  }
  EXPECT_EQ(StorageManager::GetString(awkward), awkward);
  EXPECT_EQ(StorageManager::GetString("digits"), "007");
  EXPECT_FALSE(Prefs::HasKey("removed"));
  EXPECT_FALSE(Prefs::HasKey("unsaved"));

  // No Save follows, and the values are still gone after the reopen, so Clear reaches the file by
  // itself.
  StorageManager::Clear();
  Prefs::Open(file);
  EXPECT_EQ(StorageManager::GetString("digits", "gone"), "gone");
}

TEST(Storage, AMalformedFileIsReportedAndLeftAlone) {
  const std::string file = test::TempPath("prefs.db");
  const std::string junk(2000, 'x');
  std::ofstream(file) << junk;
  EXPECT_THAT([&] { Prefs::Open(file); }, test::ThrowsText(file));
  std::string after;
  std::ifstream(file) >> after;
  EXPECT_EQ(after, junk);
}

constexpr int kKeys = 100;

// Every save moves all the keys to the next generation.
[[noreturn]] void SaveForEver(const std::string& file, int readyPipe) {
  Prefs::Open(file);
  for (bool first = true;; first = false) {
    // Goes on from the generation the last killed process left, so the numbers grow from round to
    // round.
    const int generation = StorageManager::GetInt("0") + 1;
    for (int key = 0; key < kKeys; ++key) {
      StorageManager::SetInt(std::to_string(key), generation);
      StorageManager::SetString("text" + std::to_string(key),
                                std::string(200, static_cast<char>('a' + generation % 26)));
    }
    StorageManager::Save();
    if (first && write(readyPipe, "!", 1) != 1) _exit(1);
  }
}

TEST(Storage, AProcessKilledWhileSavingLeavesTheOldOrTheNewValues) {
  const std::string file = test::TempPath("prefs.db");
  for (int round = 1; round <= 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) SaveForEver(file, ready[1]);
    // With this end left open, read would block for ever if the saver died before its first save.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    usleep(engine::Random::Range(0, 8000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    // An open connection must not cross a fork, so this process never opens the file itself.
    test::InChildProcess([&] {
      Prefs::Open(file);
      const int generation = StorageManager::GetInt("0");
      // Each round completes at least one save before the kill, so after round 3 the generation is
      // at least 3.
      ASSERT_GE(generation, round);
      for (int key = 0; key < kKeys; ++key) {
        ASSERT_EQ(StorageManager::GetInt(std::to_string(key)), generation);
        ASSERT_EQ(StorageManager::GetString("text" + std::to_string(key)),
                  std::string(200, static_cast<char>('a' + generation % 26)));
      }
    });
  }
}

}  // namespace
}  // namespace Velora::Managers
