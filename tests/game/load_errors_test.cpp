/*
 * Boots the game against damaged copies of its resources and checks the one error that stops the
 * start. A table row pairs a file, relative to the resource root, with a damage to apply and the
 * texts expected in the error. For a row the whole tree is staged as links, the damage puts
 * something else in place of one link, and a child process points the engine at that tree and
 * boots. Staging and damage run in the parent, before the child starts.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "engine/resources/resources.h"
#include "tests/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOfArray;
using testing::ElementsAre;
using testing::HasSubstr;

// The shipped data files, as the game finds them.
fs::path ShippedResources() {
  // An empty variable counts as unset. The fallback goes through /proc, so it works on Linux
  // alone, and looks beside the executable whatever the working directory is.
  if (const char* root = std::getenv("VELORA_RESOURCES"); root && *root) return root;
  return fs::read_symlink("/proc/self/exe").parent_path() / "content" / "resources";
}

// A file that cannot be opened reads as empty text, with no error here; Replace then reports that
// it did not find its text.
std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The folders of `from` again, with links to its files.
void LinkTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    // With `from` at /a, the entry /a/Json/x.json gives `to`/Json/x.json. A folder is visited
    // before its contents, so it exists by the time links are put in it.
    const fs::path copy = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      fs::create_directories(copy);
    } else {
      // A relative target would be resolved from the link's own folder, so `from` has to be an
      // absolute path.
      fs::create_symlink(entry.path(), copy);
    }
  }
}

// What a row does to its file, which is staged as a link to the shipped one.
using Damage = std::function<void(const fs::path& file)>;

// Writes the file anew with what `change` makes of the shipped text.
Damage Edit(std::function<std::string(std::string)> change) {
  return [change = std::move(change)](const fs::path& file) {
    const std::string broken = change(ReadFile(file));
    // Opening the link for writing would overwrite the shipped file behind it. The text is read
    // first, since it is reached through that same link.
    fs::remove(file);  // the link alone
    std::ofstream(file) << broken;
  };
}

// Changes the first match alone. A missing text fails the test but leaves the file's content as it
// was, so the other rows still run.
Damage Replace(std::string from, std::string to) {
  return Edit([=](std::string text) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the shipped file no longer holds " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  });
}

Damage ReplaceAll(std::string from, std::string to) {
  return Edit([=](std::string text) {
    // The search goes on behind the inserted text. The row that turns "missionType: " into
    // "missionType: 6 #" inserts the very text it looks for and would otherwise match it again
    // without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
    return text;
  });
}

// Keeps the first lines with their line ends: 2 lines of "a\nb\nc\n" leave "a\nb\n". The file must
// have at least that many line ends, because npos + 1 is 0 and the count would start again from
// the top.
Damage Truncate(int lines) {
  return Edit([=](const std::string& text) {
    size_t end = 0;
    for (int line = 0; line < lines; ++line) end = text.find('\n', end) + 1;
    return text.substr(0, end);
  });
}

Damage Text(std::string replacement) {
  return Edit([=](const std::string&) { return replacement; });
}

// The path still exists, so what is tested is a failed read and not a missing file.
Damage Folder() {
  return [](const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
  };
}

class LoadErrors : public test::GameTest {
 protected:
  // What stopped the start, as the program reports it. The launch throws to its caller, which logs it; an
  // error in the boot is logged where it happens.
  std::vector<std::string> ErrorsOfTheStart() {
    std::string thrown;
    try {
      Boot();
    } catch (const std::exception& error) {
      thrown = error.what();
    }
    EXPECT_FALSE(thrown.empty()) << "the game started";
    std::vector<std::string> errors = test::TakeErrors();
    // Boot also throws when the game merely fails to get there, so a logged error takes precedence
    // as the real cause. What was thrown counts when nothing was logged, as with a failed launch.
    return errors.empty() ? std::vector{thrown} : errors;
  }
};

struct Case {
  std::string file;
  Damage damage;
  std::vector<std::string> expected;  // parts of the one error line
};

// A name that every interface skeleton's widgets play, renamed in turn: each has to be checked at the start.
std::vector<Case> RenamedAnimations() {
  std::vector<Case> cases;
  for (const auto& entry : fs::directory_iterator(ShippedResources() / "Skeletons/UI")) {
    const std::string file = "Skeletons/UI/" + entry.path().filename().string();
    std::istringstream lines(ReadFile(entry.path()));
    // Two spaces exactly: names nested deeper do not match and give no row.
    constexpr std::string_view kEntry = "  - name: ";
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(kEntry)) continue;
      const std::string name = line.substr(kEntry.size());
      // For "  - name: Idle" the row writes "  - name: Unplayed" and expects the error to miss
      // Idle. The line end is part of the searched text, so a longer name that starts the same is
      // not hit.
      cases.push_back({file,
                       Replace(line + "\n", std::string(kEntry) + "Unplayed\n"),
                       {"Bad skeleton data in " + file + ": it has no animation " + name}});
    }
  }
  // Without rows the loop over them would pass while testing nothing.
  EXPECT_FALSE(cases.empty()) << "no interface skeleton lists its animations as these rows read them";
  return cases;
}

// Each broken file stops the start with one error, which names the file beside what is wrong with it.
TEST_F(LoadErrors, EveryErrorOfABrokenResourceFileNamesTheFile) {
  // Some edits keep the YAML readable while emptying a value. "missionType: 6 #" gives every
  // mission the type 6 and turns the old value into a comment. "data: []" followed by "unread:"
  // leaves the list empty and hangs its old entries under another key. In the helmets row the two
  // pages are 5 and 7, so page 6 is the one reported.
  std::vector<Case> cases = {
      {"Json/structure.store.bikes.json",
       Text(R"({"pagesCount": 2, "pages": [{}], "cells": []})"),
       {"Json/structure.store.bikes: Fill store json properly!"}},
      {"Json/structure.store.helmets.json",
       Text(R"({"pagesCount": 2, "pages": [{"index": 5}, {"index": 7}], "cells": []})"),
       {"Json/structure.store.helmets: Helmet page 6 not exist!"}},
      {"Settings/settings.application.yaml",
       ReplaceAll("  - missionType: ", "  - missionType: 6 #"),
       {"Settings/settings.application.yaml: Mission settings for ", " mission not found"}},
      // Every rider starts on the first cell.
      {"Json/structure.store.bikes.json",
       Text(R"({"pagesCount": 1, "pages": [{"index": 0, "defaultLockedType": 1}], "cells": []})"),
       {"Json/structure.store.bikes, cell 0: it has no entry in cells, so it does not start filled"}},
      {"Json/structure.store.bikes.json",
       Replace(R"({"index": 0, "defaultState": 1,)", R"({"index": 0, "defaultState": 0,)"),
       {"Json/structure.store.bikes, cell 0: it does not start filled"}},
      {"Settings2/Generation/0.newyork.yaml",
       Replace("location: 1", "location: 9"),
       {"Settings2/Generation/0.newyork.yaml: location: 9 is none of the location types 1 to 8"}},
      {"Settings2/Generation/0.newyork.yaml",
       Replace("location: 1", "location: 0"),
       {"Settings2/Generation/0.newyork.yaml: location: 0 is none of the location types 1 to 8"}},
      {"Settings/settings.application.yaml",
       Replace("  - type: 1\n", "  - type: 0\n"),
       {"Settings/settings.application.yaml: The upgrade ", " has the type of an earlier one"}},
      {"Settings2/Cloakroom/settings.cloakroom.yaml",
       Replace("specialHelmetTexture: Textures/Cloakroom/special\n", ""),
       {"Settings2/Cloakroom/settings.cloakroom.yaml: specialHelmetTexture is not set"}},
      // Lists that the race indexes long after the start.
      {"Settings2/Generation/0.newyork.yaml",
       Replace("\ndata:\n", "\ndata: []\nunread:\n"),
       {"Settings2/Generation/0.newyork.yaml: data: the location has no road"}},
      {"Settings2/Generation/0.newyork.yaml",
       Replace("  - road: Presets/NewYork/road.crossing\n", "  - road: ''\n"),
       {"Settings2/Generation/0.newyork.yaml: data[1]: the family has no road"}},
      {"Settings2/Generation/0.newyork.yaml",
       Replace("      - Presets/Contents/boost\n", "      - ''\n"),
       {"Settings2/Generation/0.newyork.yaml: data[0].contents[4]: names no preset"}},
      {"Settings2/Generation/1.beach.yaml",
       Replace("location: 2", "location: 1"),
       {"Settings2/Generation/1.beach.yaml: Two locations have the type 1"}},
      {"Presets/NewYork/road.json",
       Replace(R"("meshPath": "Meshes/Track/NewYork")", R"("meshPath": "")"),
       {"Presets/NewYork/road.json: meshesInfo[0]: \"\" holds several meshes named \"road\""}},
      {"Settings/settings.items.yaml",
       ReplaceAll("isIncludedInRandom: true, mesh: Meshes/Bikes/wheel",
                  "isIncludedInRandom: false, mesh: Meshes/Bikes/wheel"),
       {"Settings/settings.items.yaml: wheels offers nothing for random bikes"}},
      {"Settings/settings.items.yaml",
       Replace("  - {isIncludedInRandom: true, mesh: Meshes/Bikes/wheel.3}\n", ""),
       {"wheels has no entry 3 in Settings/settings.items.yaml"}},
      // Cut at a line: what is left reads, but the lists of the cloakroom are short.
      {"Settings2/Cloakroom/settings.cloakroom.yaml",
       Truncate(13),
       {"bottomClothCollection has no entry 0 in Settings2/Cloakroom/settings.cloakroom.yaml"}},
      {"Settings2/Cloakroom/settings.cloakroom.yaml",
       Truncate(36),
       {"helmetBodies has no entry 0 in Settings2/Cloakroom/settings.cloakroom.yaml"}},
      {"Settings2/Cloakroom/settings.cloakroom.yaml",
       Truncate(9),
       {"Settings2/Cloakroom/settings.cloakroom.yaml: line 10: "}},
      {"Settings/settings.rewards.yaml",
       Replace("\n  stepValues:\n", "\n  stepValues: []\n  unread:\n"),
       {"Settings/settings.rewards.yaml: rewardsData.stepValues: the calendar has no step"}},
      {"Settings/settings.yaml",
       Replace("leaderboards: [com.velora.race.leaderboard.level]", "leaderboards: []"),
       {"Settings/settings.yaml: services.leaderboards has no entry 0"}},
      {"Settings/settings.yaml", Text(""), {"Settings/settings.yaml: services.leaderboards has no entry 0"}},
      {"Settings/settings.music.yaml",
       Text("class: Velora.NoSuchSettings\n"),
       {"Settings/settings.music.yaml: ", "\"Velora.NoSuchSettings\" is not a known settings class"}},
      // An interface skeleton without the animations that its widgets play.
      {"Skeletons/UI/MenuHighlight.yaml",
       Replace("\nanimations:\n", "\nanimations: []\nunread:\n"),
       {"Bad skeleton data in Skeletons/UI/MenuHighlight.yaml: it has no animation Idle"}},
      {"Skeletons/UI/StripHighlight.yaml",
       Truncate(3),
       {"Bad skeleton data in Skeletons/UI/StripHighlight.yaml: it has no animation Idle"}},
  };
  for (const char* name : {"application", "items", "music", "notifications", "rewards", "sound"}) {
    const std::string file = "Settings/settings." + std::string(name) + ".yaml";
    cases.push_back({file, Folder(), {file + " is not a readable file: it is a folder"}});
  }
  std::ranges::move(RenamedAnimations(), std::back_inserter(cases));
  const fs::path copies = test::TempPath("resources");
  int row = 0;
  for (const auto& [file, damage, expected] : cases) {
    SCOPED_TRACE(file);
    // Numbered by row, as several rows damage the same file and must not find each other's
    // changes.
    const fs::path root = copies / std::to_string(row++);
    LinkTree(fs::absolute(ShippedResources()), root);
    damage(root / file);
    test::InChildProcess([&] {
      engine::Resources::SetRoot(root);
      std::vector<testing::Matcher<const std::string&>> parts;
      for (const std::string& part : expected) parts.push_back(HasSubstr(part));
      // One matcher in ElementsAre demands exactly one error, and that error must hold all the
      // parts. Parts such as "Mission settings for " and " mission not found" leave open what
      // stands between them.
      EXPECT_THAT(ErrorsOfTheStart(), ElementsAre(AllOfArray(parts)));
    });
  }
}

}  // namespace
