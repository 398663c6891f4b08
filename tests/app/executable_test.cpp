/*
 * Runs the built game as a separate process and judges it from outside: by its exit status, its
 * output, its save file and a screenshot. Shell runs a command to its end and returns the status
 * with the merged output. The SIGTERM test opens its own pipe instead, since it must act while the
 * game is still running. Runs that need a window are prefixed with kOnADisplay, which starts a
 * virtual X display. The damaged resources and the saves under test lie in temporary paths, so the
 * shipped resources are only read.
 */
#include <png.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/prefs/prefs.h"
#include "tests/support/support.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

const std::string kGame = "'" VELORA_EXECUTABLE "'";
// The graphics drivers keep memory until the process ends. The display number keeps clear of the window
// suite's, which may be starting at the same moment.
const std::string kOnADisplay =
    "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
    "xvfb-run -n 199 -a -s '-screen 0 1280x1024x24 -noreset' ";

struct Outcome {
  // Stays -1 when the process did not exit by itself, for instance when a signal ended it, so a
  // crash never passes for an exit code.
  int status = -1;
  std::string output;
};

// Drains the pipe before pclose, as closing it early could end a child that still writes with
// SIGPIPE. The character is an int so that the byte 0xFF differs from EOF.
Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(Executable, WithoutADisplayItBootsAloudAndPlaysARace) {
  // With the display variables removed and no --headless given, the game has to do without a
  // window of its own accord.
  const Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kGame);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("0/115 ClothType\nDirectorStarted\n1/115 ClothPiece\n"));
  EXPECT_THAT(run.output, HasSubstr("114/115 Notifications\nApplicationLoaded\n"));
  EXPECT_THAT(run.output, ContainsRegex("race 1: (won|lost), place [0-9]+, coins [0-9]+"));
}

// Replaces the first occurrence only. The whole text is read before the file is reopened, which
// truncates it. The assertion reports a shipped file that no longer has the text, since the case
// would then run undamaged.
void Rewrite(const std::string& file, const std::string& from, const std::string& to) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " no longer holds " << from;
  std::ofstream(file) << text.replace(at, from.size(), to);
}

// A broken resource or save stops the game before its menu, with one line that says which file to fix;
// nothing runs after it.
TEST(Executable, ABrokenResourceOrSaveFolderStopsItWithOneLineNamingTheFile) {
  namespace fs = std::filesystem;
  const std::string shipped = fs::path(VELORA_EXECUTABLE).parent_path() / "content" / "resources";
  struct Case {
    const char* name;
    std::function<void(const std::string& resources, const std::string& data)> damage;
    bool onADisplay;       // the save is only used with a window
    std::string locked;    // made unwritable for the run, if anything
    std::string expected;  // with "<data>" for the row's data folder
  };
  const Case cases[] = {
      {"a settings file that does not parse",
       [](const std::string& resources, const std::string&) {
         std::ofstream(resources + "/Settings/settings.items.yaml") << "frames: [unclosed";
       },
       false, "", "settings.items.yaml"},
      {"a settings file that is a folder",
       [](const std::string& resources, const std::string&) {
         fs::remove(resources + "/Settings/settings.sound.yaml");
         fs::create_directory(resources + "/Settings/settings.sound.yaml");
       },
       false, "", "Settings/settings.sound.yaml is not a readable file"},
      {"a skeleton without an animation that its widget plays",
       [](const std::string& resources, const std::string&) {
         Rewrite(resources + "/Skeletons/UI/MenuHighlight.yaml", "name: Idle", "name: Unplayed");
       },
       false, "", "Skeletons/UI/MenuHighlight.yaml: it has no animation Idle"},
      {"a location of an unknown type",
       [](const std::string& resources, const std::string&) {
         Rewrite(resources + "/Settings2/Generation/0.newyork.yaml", "location: 1", "location: 42");
       },
       false, "", "Settings2/Generation/0.newyork.yaml: location: 42"},
      {"a bike store without cells",
       [](const std::string& resources, const std::string&) {
         std::ofstream(resources + "/Json/structure.store.bikes.json")
             << R"({"pagesCount": 1, "pages": [{"index": 0, "defaultLockedType": 1}], "cells": []})";
       },
       false, "", "Json/structure.store.bikes, cell 0"},
      {"a save folder that is a file",
       [](const std::string&, const std::string& data) { std::ofstream(data + "/velora-race") << "notes"; },
       true, "", "Cannot use the save file <data>/velora-race/prefs.db: its folder"},
      // Last, as where it cannot be done the rest is skipped.
      {"a save in a folder that cannot be written",
       [](const std::string&, const std::string& data) {
         // Makes a real save and closes it, so that the folder and the file exist before the row
         // locks the folder.
         engine::Prefs::Open(data + "/velora-race/prefs.db");
         engine::Prefs::SetInt("coins", 7);
         engine::Prefs::Save();
         engine::Prefs::Close();
       },
       true, "velora-race", "velora-race cannot be written"},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string resources = test::TempPath("resources " + std::to_string(row));
    const std::string data = test::TempPath("data " + std::to_string(row++));
    fs::copy(shipped, resources, fs::copy_options::recursive);
    fs::create_directories(data);
    c.damage(resources, data);
    // Filled only after the damage, which has to write into the folder, and alive until the row
    // ends, so the lock is held while the game runs.
    std::optional<test::Unwritable> locked;
    if (!c.locked.empty()) {
      locked.emplace(data + "/" + c.locked);
      if (!locked->held()) GTEST_SKIP() << "A folder cannot be made unwritable here: " << locked->why();
    }
    // timeout ends a game that keeps running despite the damage; its status 124 then fails the
    // check for 1.
    const Outcome run =
        Shell((c.onADisplay ? kOnADisplay : "") + "env VELORA_RESOURCES='" + resources + "' XDG_DATA_HOME='" +
              data + "' timeout 60 " + kGame + (c.onADisplay ? "" : " --headless"));
    EXPECT_EQ(run.status, 1) << run.output;
    // The boot's steps go before it.
    const size_t error = run.output.find("error: ");
    ASSERT_NE(error, std::string::npos) << run.output;
    const std::string rest = run.output.substr(error);
    std::string expected = c.expected;
    if (const size_t at = expected.find("<data>"); at != std::string::npos) expected.replace(at, 6, data);
    EXPECT_THAT(rest, HasSubstr(expected));
    // A single newline from the first error onwards means that nothing was printed after the
    // message.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
  }
}

// Whether a read-only look at the live save file finds the key.
bool HoldsKey(const std::string& file, const std::string& key) {
  sqlite3* connection = nullptr;
  sqlite3_stmt* select = nullptr;
  // The chain stops at the first failure, so a file or table that the game has not created yet
  // counts as not found. The key is bound without a copy, as it outlives the statement.
  const bool found = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                     sqlite3_prepare_v2(connection, "SELECT 1 FROM prefs WHERE key = ?", -1, &select,
                                        nullptr) == SQLITE_OK &&
                     sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
                     sqlite3_step(select) == SQLITE_ROW;
  sqlite3_finalize(select);
  sqlite3_close(connection);
  return found;
}

TEST(Executable, OnSigtermItQuitsWithEverythingSavedInTheSaveFileAlone) {
  const std::string data = test::TempPath("data home");
  const std::string save = data + "/velora-race/prefs.db";
  const std::string pidFile = test::TempPath("game.pid");
  const std::string script = test::TempPath("run.sh");
  // Runs the game in the background to learn its process id, writes that to the file, and waits,
  // so that the script's exit status is the game's.
  std::ofstream(script) << "\"$1\" & echo $! > \"$2\"; wait $!\n";
  FILE* game = popen((kOnADisplay + "env XDG_DATA_HOME='" + data + "' sh " + script + " " + kGame + " '" +
                      pidFile + "' 2>&1")
                         .c_str(),
                     "r");
  ASSERT_TRUE(game);
  // "tokens" is among the values the boot saves.
  pid_t pid = 0;
  // Sleeps at most 1200 times for 0.1 s, about two minutes in all.
  for (int i = 0; i < 1200 && !HoldsKey(save, "tokens"); ++i) {
    if (pid == 0) std::ifstream(pidFile) >> pid;
    // Signal 0 delivers nothing and only tests whether the process exists.
    if (pid > 0 && kill(pid, 0) != 0) break;  // it has stopped by itself
    usleep(100'000);
  }
  // With a pid of 0, kill would signal the test's own process group.
  ASSERT_GT(pid, 0);
  EXPECT_EQ(kill(pid, SIGTERM), 0) << "the game ran until stopped";
  std::string output;
  for (int c; (c = std::fgetc(game)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(game);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  // SQLite's write-ahead log must be gone or empty, or else part of the save could still lie
  // outside the main file.
  EXPECT_TRUE(!std::filesystem::exists(save + "-wal") || std::filesystem::file_size(save + "-wal") == 0);

  const std::string alone = test::TempPath("alone/prefs.db");
  std::filesystem::create_directories(std::filesystem::path(alone).parent_path());
  // Copies the main file without its companions, so the key can only be found if it was stored
  // there.
  std::filesystem::copy_file(save, alone);
  engine::Prefs::Open(alone);
  EXPECT_TRUE(engine::Prefs::HasKey("tokens"));
}

TEST(Executable, AScreenshotOfARaceShowsTheSkyTheTrackAndARider) {
  const std::string file = test::TempPath("race.png");
  const Outcome run = Shell(kOnADisplay + kGame + " --autoplay --frames 110 --screenshot " + file);
  ASSERT_EQ(run.status, 0) << run.output;

  // Three bytes without padding, the layout of PNG_FORMAT_RGB, so libpng can write straight into
  // the vector.
  struct Rgb {
    uint8_t r, g, b;
  };
  png_image image{.version = PNG_IMAGE_VERSION};
  ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
  ASSERT_EQ(image.width, 540u);
  ASSERT_EQ(image.height, 960u);
  image.format = PNG_FORMAT_RGB;
  std::vector<Rgb> pixels(540 * 960);
  // A row stride of 0 means rows packed without gaps, which the y * 540 indexing below relies on.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));

  // The share of the rows from `top` to `bottom`, between the columns `left` and `right` (by default the
  // middle half of the picture), that passes the test.
  const auto share = [&](int top, int bottom, auto passes, int left = 135, int right = 405) {
    // Both ranges exclude their end. For the sky, columns 360 to 480 and rows 150 to 230 make 120
    // * 80 = 9600 pixels, of which more than 4800 must pass.
    std::ptrdiff_t passed = 0;
    for (int y = top; y < bottom; ++y)
      passed += std::count_if(&pixels[y * 540 + left], &pixels[y * 540 + right], passes);
    return static_cast<float>(passed) / static_cast<float>((right - left) * (bottom - top));
  };
  const auto sky = [](Rgb p) { return p.b > 190 && p.b > p.r + 40; };
  const auto asphalt = [](Rgb p) { return p.r > 50 && p.b < 150 && std::abs(p.r - p.b) < 40; };
  const auto roadMarking = [](Rgb p) { return std::min({p.r, p.g, p.b}) > 225; };
  const auto redShirt = [](Rgb p) { return p.r > 150 && p.g < 80 && p.b < 80; };
  // The HUD's progress bar, pause button and place take the top rows: the sky is looked for to the right of
  // the place and below the bar, above the buildings on the right.
  EXPECT_GT(share(150, 230, sky, 360, 480), 0.5f);
  EXPECT_GT(share(600, 960, asphalt), 0.6f);
  // Markings cover little of the road: of 270 * 360 = 97200 pixels, about 195 are enough.
  EXPECT_GT(share(600, 960, roadMarking), 0.002f);
  EXPECT_GT(share(350, 650, redShirt), 0.002f);
}

}  // namespace
