/*
 * Writes settings files into a temporary folder, boots a small program on them and checks what
 * SettingsManager hands out. Prepare sets up the folder, the modules and the manager, and Boot
 * then runs the director; most tests need both, in that order. Settings can be found by name,
 * class or base class, but only once the boot has come far enough. Further tests cover remote
 * changes, errors in files, audio roll-off and the build record.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/helpers/yaml.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/build.h"
#include "framework/settings/application.h"
#include "framework/settings/audio.h"
#include "tests/support/state_machines.h"
#include "tests/support/support.h"

namespace Velora::Fixture {

// AssetClass::Of is given no name for it, yet the files refer to it as Velora.Fixture.Tuning.
// Renaming the type or its namespace therefore means changing the texts below too.
struct Tuning : Settings::Application::Application {
  float speed = 0;
  Vector3 bend;
  int lives = 0;
  VELORA_FIELDS(speed, bend, lives)
};

struct Noises : Settings::Application::Sound {};

// Checks itself once read, as an asset may.
struct Strict : Settings::BaseSettings {
  int lives = 0;
  VELORA_FIELDS(lives)
  void OnEnable() override {
    // Runs once the fields are filled. The loader puts the file name in front of this message, as
    // the table of bad files expects.
    if (lives < 0) throw std::invalid_argument("lives must not be negative");
  }
};

namespace {

using Directors::Director;
using Managers::SettingsManager;
using Settings::Application::Sound;
using test::ThrowsText;
using testing::ElementsAre;
using testing::HasSubstr;

using Files = std::map<std::string, std::string>;

constexpr const char* kTuning = "{class: Velora.Fixture.Tuning, speed: 2, bend: [1, 2, 3], lives: 3}";
constexpr const char* kNoises = "class: Velora.Fixture.Noises";

// Asks for the settings in its static init, as a manager would. Even with this extra reader, a bad
// file must lead to one error and no more.
struct Reader : StaticClass<Reader> {
  static void StaticInit() { SettingsManager::GetSettings(); }
};

// A program of one manager that reads the settings, with `files` in its "Settings" folder.
void Prepare(Files files) {
  // emplace keeps an existing entry, so a test that brings its own settings.yaml is not overruled.
  files.emplace("settings.yaml", "");
  const std::filesystem::path root = test::TempPath("resources");
  // Clears what an earlier test wrote; a leftover file would be loaded as one more asset.
  std::filesystem::remove_all(root);
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories((root / "Settings" / name).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // manager looks for it.
    std::ofstream(root / "Settings" / name) << text;
  }
  engine::Resources::SetRoot(root);
  using Records::AssetClass;
  Modules::Load({{.catalogues = {Events::Describe()},
                  .types = {StaticType<Reader>("Velora.Managers", "Reader")},
                  .settingsClasses = {AssetClass::Of<Tuning>(), AssetClass::Of<Noises>(),
                                      AssetClass::Of<Sound>(), AssetClass::Of<Strict>()}}});
  SettingsManager::EnsureInit();
}

// Returns false when the application has not started within the limit, which is how tests see a
// boot that failed.
bool Boot() {
  test::CreateStateMachines();
  engine::Harness harness;
  Director::Initialize([](float, std::string_view) {});
  return harness.StepUntil(Director::IsApplicationStarted, 120);
}

TEST(SettingsManager, RefusesReadsUntilTheDirectorsOwnHandlerHasRun) {
  Prepare({{"tuning.yaml", kTuning}});
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  static int refusals = 0;
  // The plus turns the lambda into a plain function pointer, so it can be called directly and
  // added as a handler. It cannot capture anything, which is why the counter is static.
  const auto expectTooEarly = +[] {
    EXPECT_THAT(
        [] { SettingsManager::GetSettings<Tuning>(); },
        ThrowsText("Access this data are too early, please read the guidelines or try to access it later"));
    EXPECT_THROW(SettingsManager::GetSettings("tuning"), Exceptions::TooEarlyAccessException);
    ++refusals;
  };
  expectTooEarly();
  // Added before Boot, so it runs ahead of the handler by which the director opens the settings.
  // One refusal comes from the direct call and one from this event, which makes two.
  Events::DirectorStarted += expectTooEarly;

  ASSERT_TRUE(Boot());
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(SettingsManager::GetSettings<Tuning>().speed, 2);
}

// An asset is named after its file without folder or extension, so "more/tuning.yaml" is found as
// "tuning". The framework's own settings.yaml is not among the three assets.
TEST(SettingsManager, FindsAssetsByNameClassOrBaseClass) {
  Prepare({{"a.noises.yaml", kNoises},
           {"b.sound.yaml", "class: Velora.Settings.Application.Sound"},
           {"more/tuning.yaml", kTuning}});
  ASSERT_TRUE(Boot());

  EXPECT_EQ(SettingsManager::GetSettings().size(), 3u);
  EXPECT_EQ(&SettingsManager::GetSettings<Settings::Application::Application>(),
            &SettingsManager::GetSettings<Tuning>());
  EXPECT_EQ(&SettingsManager::GetSettings("tuning"), &SettingsManager::GetSettings<Tuning>());
  EXPECT_EQ(SettingsManager::GetSettings<Sound>().name, "b.sound");  // exact before derived
  // No asset has exactly this class, so a derived one is taken, here the first by name.
  EXPECT_EQ(SettingsManager::GetSettings<Settings::BaseSettings>().name, "a.noises");
  EXPECT_THAT([] { SettingsManager::GetSettings<Settings::Application::Music>(); },
              ThrowsText("Velora.Settings.Application.Music was not present in the dictionary"));
  EXPECT_THROW(SettingsManager::GetSettings("other"), std::out_of_range);
}

TEST(SettingsManager, ReadsTheFrameworkRecord) {
  // The unknown key "extra" is skipped and the vibration part, which is absent, keeps its
  // defaults. The ID 007 has to stay text, since as a number it would lose its zeros.
  Prepare({{"settings.yaml",
            "extra: 1\naudio: {music: {isEnableByDefault: true}}\nservices: {leaderboards: [a, 007]}"}});
  ASSERT_TRUE(Boot());

  EXPECT_TRUE(SettingsManager::settings().audio.music.isEnableByDefault);
  EXPECT_FALSE(SettingsManager::settings().vibration.isEnableByDefault);
  EXPECT_EQ(SettingsManager::GetServicesLeaderboardID(1), "007");
  EXPECT_THROW(SettingsManager::GetServicesLeaderboardID(2), std::out_of_range);
  // A negative index must throw like one past the end, not wrap round or read before the list.
  EXPECT_THROW(SettingsManager::GetServicesLeaderboardID(-1), std::out_of_range);
}

TEST(SettingsManager, ABadFileStopsTheBootWithItsCauseAlone) {
  const std::pair<Files, const char*> cases[] = {
      {{{"a.yaml", "speed: [1}"}}, "Settings/a.yaml: line 1: "},
      {{{"a.json", "{\"class\": }"}}, "Settings/a.json: [json"},
      {{{"a.yaml", "{class: Velora.Fixture.Tuning, speed: fast}"}},
       "Settings/a.yaml: speed: expected a number"},
      {{{"a.yaml", "speed: 1"}}, "Settings/a.yaml: a settings asset needs a \"class:\" line"},
      {{{"a.yaml", "class: Nothing"}}, "Settings/a.yaml: \"Nothing\" is not a known settings class"},
      {{{"a.yaml", kTuning}, {"b.yaml", kTuning}}, "Settings/a.yaml and Settings/b.yaml both have the class"},
      {{{"a.yaml", kTuning}, {"x/a.yaml", kNoises}},
       "Settings/a.yaml and Settings/x/a.yaml both have the name a"},
      {{{"settings.yaml", "audio: loud"}}, "Settings/settings.yaml: audio: expected a map"},
      {{{"a.yaml", "{class: Velora.Fixture.Strict, lives: -1}"}},
       "Settings/a.yaml: lives must not be negative"},
  };
  for (const auto& row : cases) {
    // Each row boots in a process of its own, so static state left by one failed boot cannot reach
    // the next row.
    test::InChildProcess([&] {
      Prepare(row.first);
      EXPECT_FALSE(Boot());
      // Exactly one error may be reported. Managers that fail only because the settings did must
      // add none of their own.
      EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr(row.second)));
    });
  }
}

TEST(SettingsManager, RemoteParametersOverwriteOnlyWhatTheyNameOrNothing) {
  Prepare({{"tuning.yaml", kTuning}});
  ASSERT_TRUE(Boot());
  // Taken before the parameters arrive. The checks below read through the same reference, so the
  // asset must be changed in place.
  const Tuning& tuning = SettingsManager::GetSettings<Tuning>();

  // Only y is named, so the bend goes from (1, 2, 3) to (1, 9, 3). The second text has a usable
  // speed but a bad lives value, and it must change nothing at all: speed stays 5 and not 6.
  Events::RemoteParametersReceived.Call(R"({"speed": 5, "bend": {"y": 9}})");
  EXPECT_THAT([] { Events::RemoteParametersReceived.Call(R"({"speed": 6, "lives": "many"})"); },
              ThrowsText("lives: expected"));

  EXPECT_EQ(tuning.speed, 5);
  EXPECT_EQ(tuning.bend, (Vector3{1, 9, 3}));
  EXPECT_EQ(tuning.lives, 3);
}

TEST(SettingsManager, AnAssetHearsRemoteParametersOnlyWhileItLives) {
  Prepare({{"tuning.yaml", kTuning}});
  ASSERT_TRUE(Boot());
  auto& event = Events::RemoteParametersReceived.event();
  const size_t before = event.size();
  {
    Tuning tuning;
    // Called by hand because no loader made this object. It adds the handler, which has to be gone
    // when the scope ends; otherwise the last call would reach a dead object.
    tuning.OnEnable();
    event.Call(R"({"speed": 5})");
    EXPECT_EQ(tuning.speed, 5);
  }
  EXPECT_EQ(event.size(), before);
  event.Call(R"({"speed": 6})");  // reaches no freed asset
}

TEST(SpatialSettings, GiveASourceTheirRollOff) {
  auto& source = engine::GameObject::Create("source").AddComponent<engine::AudioSource>();
  Settings::SpatialSettings{}.ApplyTo(source);
  EXPECT_EQ(source.rolloffMode, engine::AudioRolloffMode::Custom);
  // The default curve must have fallen to 0.75 at a quarter of the distance. The custom one drops
  // from 1 to 0 by 0.5, so the same point lies halfway down and gives 0.5.
  EXPECT_FLOAT_EQ(source.customRolloff.Evaluate(0.25f), 0.75f);

  Yaml::Deserialize<Settings::SpatialSettings>("volumeRolloff: [[0, 1], [0.5, 0]]").ApplyTo(source);
  EXPECT_FLOAT_EQ(source.customRolloff.Evaluate(0.25f), 0.5f);
  // The keys have times 1 and 0. A curve expects rising times and refuses them instead of sorting.
  EXPECT_THAT([] { Yaml::Deserialize<engine::Curve>("[[1, 0], [0, 1]]"); }, ThrowsText("time order"));
}

TEST(Build, ReadsTheGeneratedRecord) {
  // Accepts a full hash of at least 40 hex digits or the word "unknown".
  EXPECT_THAT(Build::GetInfo().commit, testing::MatchesRegex("[0-9a-f]{40,}|unknown"));
  EXPECT_THAT(Build::GetInfo().version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(Build, WithoutARecordOnlyGetInfoFails) {
  // The record is absent in the first case and holds nothing but a comment in the second.
  // EnsureInit must get through both, leaving the error to whoever asks for the info.
  for (const Files& files : {Files{}, Files{{"build.yaml", "# nothing\n"}}}) {
    test::InChildProcess([&] {
      Prepare(files);
      Build::EnsureInit();
      EXPECT_THAT(
          [] { Build::GetInfo(); },
          ThrowsText("Build info is only available when you build with Velora Continues Integration."));
    });
  }
}

TEST(Exceptions, ListTheMissingDependenciesLineByLine) {
  EXPECT_STREQ(
      Exceptions::NotSupportedDependency({"a", "b", "c"}).what(),
      "This method is not supported.\nConsider to add one of the following dependencies:\n\na\nb\nc");
}

}  // namespace
}  // namespace Velora::Fixture
