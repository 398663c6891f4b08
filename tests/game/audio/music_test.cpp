/*
 * Checks which theme plays, how loud and through which low-pass cutoff, while states, locations
 * and level types change in the booted game. A change of theme runs in two halves: the old theme
 * fades out for kFade seconds, is released, and the next one starts and fades in for as long. That
 * is why most waits are 2 * kFade plus a margin, and why a wait of just over kFade catches the
 * moment after the swap. The fixture's constructor installs named clips and short durations before
 * SetUp boots to the menu. The last fixture swaps in noise, so that the filter can be measured in
 * the mixed output.
 */
#include "framework/audio/music.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/output_mix.h"
#include "framework/audio/sound.h"
#include "framework/core/events.h"
#include "framework/managers/pools_manager.h"
#include "game/audio/mixer_manager.h"
#include "game/audio/music_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application {
namespace {

using Audio::Reference;
using Audio::Entities::Node;
using Managers::LevelType;
using Managers::Location;
using Managers::LocationsManager;
using Managers::MixerManager;
using Managers::MusicManager;
using Managers::SettingsManager;

constexpr float kFade = 0.5f;
constexpr float kFilterTime = 0.3f;
constexpr float kFiltered = 1000;
constexpr float kOpen = 22000;
// At the silent clips' rate of 100 this makes only 3000 samples, which keeps decoding cheap.
constexpr float kThemeSeconds = 30;

std::shared_ptr<engine::AudioClip> SilentClip(std::string name) {
  auto clip = std::make_shared<engine::AudioClip>([] {
    engine::AudioData data;
    data.sampleRate = 100;
    // A resize fills the new samples with zeros, which is the silence.
    data.samples.resize(static_cast<size_t>(kThemeSeconds * 100));
    return data;
  });
  clip->name = std::move(name);
  return clip;
}

// Deterministic white noise at the mix's rate.
std::shared_ptr<engine::AudioClip> NoiseClip(std::string name) {
  auto clip = std::make_shared<engine::AudioClip>([] {
    engine::AudioData data;
    data.sampleRate = engine::OutputMix::kDefaultSampleRate;
    data.samples.resize(static_cast<size_t>(4 * data.sampleRate));
    uint32_t state = 12345;
    for (int16_t& sample : data.samples) {
      // The unsigned state wraps around on overflow by definition, so the sequence is the same on
      // each run. The upper 16 bits give 0 to 65535; less 32768 and divided by 4 that is -8192 to
      // 8191.
      state = state * 1664525u + 1013904223u;
      sample =
          static_cast<int16_t>((static_cast<int32_t>(state >> 16) - 32768) / 4);  // a quarter of full scale
    }
    return data;
  });
  clip->name = std::move(name);
  return clip;
}

// The energy of the first differences of the left channel over its energy: about 2 for white noise, far less
// once the high frequencies are gone.
float HighShare(const std::vector<float>& stereo) {
  // The samples are interleaved, so a step of 2 stays on the left channel. A signal that flips
  // between 1 and -1 gives 4 / 1 = 4, a constant one gives 0. Silence has no energy to divide by
  // and yields -1.
  double signal = 0, difference = 0;
  for (size_t i = 2; i < stereo.size(); i += 2) {
    signal += stereo[i] * stereo[i];
    difference += (stereo[i] - stereo[i - 2]) * (stereo[i] - stereo[i - 2]);
  }
  return signal > 0 ? static_cast<float>(difference / signal) : -1;
}

// The real game, with a silent clip of its own name for every theme and ambience, and short fades.
class MusicTest : public test::GameTest {
 protected:
  MusicTest() {
    for (const char* name : {"NewYork", "Beach", "Bridge", "Forest", "WildWest", "Egypt", "Moon", "Cave"}) {
      const std::string path = std::string("Audio/Music/") + name;
      engine::Resources::Register(path, [name] { return SilentClip(name); });
    }
    EditSettings([] {
      Settings::MusicSettings& music = SettingsManager::music();
      // Each clip gets a name of its own, because the tests recognise a theme only by the name of
      // its clip.
      for (auto [reference, name] : {std::pair{&music.storeTheme, "store"},
                                     {&music.dailyTheme, "daily"},
                                     {&music.cloakroomTheme, "cloakroom"},
                                     {&music.duelsModeTheme, "duels"},
                                     {&music.newYorkAmbience, "newYorkAmbience"},
                                     {&music.beachAmbience, "beachAmbience"},
                                     {&music.underConstructionAmbience, "underConstructionAmbience"}}) {
        reference->clip = SilentClip(name);
      }
      // Short durations keep the tests quick; the waits below are written in terms of the same
      // constants.
      music.themeChangeFadeDuration = kFade;
      music.lowpassFilterDuration = kFilterTime;
      music.lowpassFilterEnabled = kFiltered;
      music.lowpassFilterDisabled = kOpen;
    });
  }

  // Booted in the menu, with the location's theme faded in.
  void SetUp() override {
    // 1.1 seconds, enough for a fade-out and a fade-in, so each test starts from a settled volume.
    BootToMenu();
    harness.StepSeconds(2 * kFade + 0.1f);
  }

  // Null while no music plays. Tests that ask whether a node was released hold a Node::Handle
  // instead, which turns false at the release.
  static Node* Playing() { return MusicManager::music().get(); }
  // The clip of the theme now in `music`, or "none".
  static std::string Theme() {
    const Node* music = Playing();
    return music ? music->reference.clip->name : "none";
  }
  // No real volume is negative, so -1 marks that nothing plays.
  static float Volume() { return Playing() ? Playing()->source->volume() : -1; }
  // What a theme fades in to.
  static float ThemeVolume() { return SettingsManager::music().mainTheme.volume; }
  // Music entities taken from the pool and not yet returned. A count of 1 after a cross-fade shows
  // that the old theme went back.
  static int MusicOut() { return Velora::Managers::PoolsManager::GetPool<Audio::Entities::Music>().count; }
  static float Lowpass() {
    return SettingsManager::music().lowpassMixer->GetFloat(MixerManager::lowpassKey).value_or(-1);
  }
  // Changes the current location without raising LocationChanged, so callers raise the event
  // themselves. The location under construction has a getter of its own.
  static void SetLocation(Location::Type type) {
    LocationsManager::currentLocation() = type == Location::Type::UnderConstruction
                                              ? &LocationsManager::GetUnderConstructionLocation()
                                              : &LocationsManager::GetLocation(type);
  }
};

TEST_F(MusicTest, TheMenuPlaysTheLocationThemeOnTheFilteredMusicGroup) {
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_NEAR(Volume(), ThemeVolume(), 1e-3f);
  EXPECT_TRUE(Playing()->source->loop);
  EXPECT_EQ(Playing()->source->output, SettingsManager::music().lowpassMixer->FindGroup("Music"));
  EXPECT_EQ(Lowpass(), kFiltered);
  EXPECT_EQ(MusicOut(), 1);
}

TEST_F(MusicTest, TheStoreCrossFadesAndOpensTheFilterAfterTheFade) {
  // The handle follows this one node, so it tells a release even where the next theme has the same
  // name.
  const Node::Handle menuTheme = Playing();
  ChangeState(State::Store);
  // 0.25 s into the change the old theme is about half faded, and the filter has not begun to
  // open.
  harness.StepSeconds(kFade / 2);
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_LT(Volume(), 0.75f * ThemeVolume());
  EXPECT_EQ(Lowpass(), kFiltered);
  // 0.55 s after the change the swap is just past: the old node is gone and the store theme is
  // still near silence.
  harness.StepSeconds(kFade / 2 + 0.05f);
  EXPECT_FALSE(menuTheme);
  EXPECT_EQ(Theme(), "store");
  EXPECT_LT(Volume(), 0.2f);
  // At 0.7 s the filter is in the middle of its animation, which begins with the new theme at 0.5
  // s and takes 0.3 s.
  harness.StepSeconds(kFilterTime / 2);
  EXPECT_GT(Lowpass(), kFiltered);
  EXPECT_LT(Lowpass(), kOpen);
  harness.StepSeconds(kFade);
  EXPECT_EQ(Lowpass(), kOpen);
  EXPECT_NEAR(Volume(), SettingsManager::music().storeTheme.volume, 1e-3f);

  // Back in the menu the filter returns at once and the location theme fades back in.
  ChangeState(State::Menu);
  // No frame is stepped between the change of state and this check, so the filter must be set by
  // the event itself.
  EXPECT_EQ(Lowpass(), kFiltered);
  harness.StepSeconds(2 * kFade + 0.1f);
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_EQ(MusicOut(), 1);
}

TEST_F(MusicTest, ASecondChangeWithinAFadeReplacesTheFirst) {
  const Node::Handle before = Playing();
  ChangeState(State::Store);
  // The second change comes at 0.25 s. The first fade would have ended at 0.5 s; the new one ends
  // at 0.75 s, so the check at 0.6 s falls between the two.
  harness.StepSeconds(kFade / 2);
  const float halfway = Volume();
  ChangeState(State::Cloakroom);
  // Where the store's fade would have ended, the old theme is still fading.
  harness.StepSeconds(kFade / 2 + 0.1f);
  // Had the store's step run, the handle would have expired with the release.
  EXPECT_TRUE(before);
  EXPECT_EQ(Playing(), before.get());
  // The new fade goes on from the volume reached so far. Starting over from full volume could
  // leave it above the halfway value.
  EXPECT_LT(Volume(), halfway);
  EXPECT_GT(Volume(), 0);
  harness.StepSeconds(kFade / 2);
  EXPECT_EQ(Theme(), "cloakroom");
  harness.StepSeconds(kFade + 0.1f);
  EXPECT_EQ(Theme(), "cloakroom");
  EXPECT_EQ(MusicOut(), 1);
}

TEST_F(MusicTest, LeavingASceneStateReturnsToTheLocationThemeUnlessSettingsOpen) {
  // The theme is NewYork in all rows, so its name cannot show a restart. `refades` is true where
  // the playing node is released and the same theme starts on a new one.
  const struct {
    State from, to;
    bool refades;
  } rows[] = {
      {State::Menu, State::Settings, false},  {State::Finish, State::Menu, true},
      {State::Menu, State::Pause, false},     {State::Rent, State::Menu, true},
      {State::Store, State::Settings, false},
  };
  for (const auto& row : rows) {
    // The states are written directly and only StateChanged is raised, which leaves out the rest
    // of a real transition.
    Managers::StatesManager::previousState() = row.from;
    Managers::StatesManager::currentState() = row.to;
    const Node::Handle before = Playing();
    Events::StateChanged.Call();
    harness.StepSeconds(kFade + 0.05f);
    EXPECT_EQ(!before, row.refades) << static_cast<int>(row.from) << " to " << static_cast<int>(row.to);
    EXPECT_EQ(Theme(), "NewYork");
    // Lets the fade-in end, so the next row begins at a settled volume.
    harness.StepSeconds(kFade + 0.05f);
  }
}

TEST_F(MusicTest, LeavingTheDailyRewardOrTheMapReturnsToTheLocationTheme) {
  for (const auto& [state, theme] :
       {std::pair{State::DailyReward, "daily"}, {State::Map, "newYorkAmbience"}}) {
    SCOPED_TRACE(theme);
    ChangeState(state);
    harness.StepSeconds(2 * kFade + 0.1f);
    EXPECT_EQ(Theme(), theme);
    ChangeState(State::Menu);
    harness.StepSeconds(2 * kFade + 0.1f);
    EXPECT_EQ(Theme(), "NewYork");
    EXPECT_EQ(MusicOut(), 1);
  }
}

TEST_F(MusicTest, OnlyTheCurrentLocationThemeStaysLoaded) {
  const auto& themes = MusicManager::locationThemes();
  // A pointer of its own keeps the clip object alive, so it can still be asked whether it is
  // loaded after the theme has moved on.
  std::shared_ptr<engine::AudioClip> newYork = themes.at(Location::Type::NewYork)->clip;
  ASSERT_TRUE(newYork && newYork->isLoaded());

  SetLocation(Location::Type::Beach);
  Events::LocationChanged.Call();
  harness.StepSeconds(kFade + 0.05f);
  EXPECT_EQ(Theme(), "Beach");
  EXPECT_FALSE(newYork->isLoaded());
  EXPECT_TRUE(themes.at(Location::Type::Beach)->clip->isLoaded());

  // Back again, the unloaded clip is loaded from its path.
  SetLocation(Location::Type::NewYork);
  Events::LocationChanged.Call();
  harness.StepSeconds(kFade + 0.05f);
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_TRUE(themes.at(Location::Type::NewYork)->clip->isLoaded());
  EXPECT_FALSE(themes.at(Location::Type::Beach)->clip->isLoaded());
}

// Decoding a theme takes milliseconds, which the change of screen can spare and a frame of the race that the
// fade runs into cannot.
TEST_F(MusicTest, ACrossFadeDecodesTheNextThemeAtTheChangeNotWhenItStarts) {
  // Registers the path again with a clip whose decoding is deferred to a callback, so that
  // `decoded` tells when the data was asked for. The silent source clip is captured by shared
  // pointer and lives as long as the callback.
  engine::Resources::Register("Audio/Music/Beach", [] {
    const auto decoded = SilentClip("Beach");
    auto clip = std::make_shared<engine::AudioClip>([decoded] { return *decoded->data(); },
                                                    [] { return kThemeSeconds; });
    clip->name = "Beach";
    return clip;
  });
  SetLocation(Location::Type::Beach);
  Events::LocationChanged.Call();
  const auto& beach = *MusicManager::locationThemes().at(Location::Type::Beach)->clip;
  // No frame has passed since the event: the old theme still plays, yet the next one must be
  // decoded already.
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_TRUE(beach.decoded());
  harness.StepSeconds(kFade + 0.05f);
  EXPECT_EQ(Theme(), "Beach");
}

TEST_F(MusicTest, LevelTypesAndMapAmbiences) {
  // Raises an event, waits out a whole cross-fade and names what plays then. The calls build on
  // each other, since each starts from the theme the one before left.
  const auto themeAfter = [this](auto raise) {
    raise();
    harness.StepSeconds(2 * kFade + 0.1f);
    return Theme();
  };
  EXPECT_EQ(themeAfter([] { Events::LevelTypeChanged.Call(LevelType::PVP); }), "duels");
  // The duels theme plays already, so this shows that a bonus level does not bring the location
  // theme back.
  EXPECT_EQ(themeAfter([] { Events::LevelTypeChanged.Call(LevelType::Bonus); }), "duels");
  EXPECT_EQ(themeAfter([] { Events::LevelTypeChanged.Call(LevelType::Regular); }), "NewYork");

  // Without a location the ambience falls back to New York's.
  EXPECT_EQ(&MusicManager::GetMapAmbience(nullptr), &SettingsManager::music().newYorkAmbience);
  EXPECT_EQ(themeAfter([] {
              Events::LocationScrollRequest.Call(&LocationsManager::GetUnderConstructionLocation());
            }),
            "underConstructionAmbience");
  EXPECT_EQ(themeAfter([] {
              Events::LocationScrollRequest.Call(&LocationsManager::GetLocation(Location::Type::Beach));
            }),
            "beachAmbience");
  EXPECT_EQ(themeAfter([] {
              Events::LocationScrollRequest.Call(&LocationsManager::GetLocation(Location::Type::NewYork));
            }),
            "newYorkAmbience");
}

TEST_F(MusicTest, SwitchedOffMusicStartsNothingAndSwitchedOnStartsTheMainTheme) {
  // Switching off releases the music at once, without a fade or a frame in between.
  Velora::Music::ToggleState();
  EXPECT_EQ(MusicOut(), 0);
  EXPECT_EQ(Playing(), nullptr);
  Events::LocationScrollRequest.Call(&LocationsManager::GetLocation(Location::Type::Beach));
  ChangeState(State::Store);
  harness.StepSeconds(2 * kFade + 0.1f);
  EXPECT_EQ(MusicOut(), 0);
  // The filter still follows the states.
  EXPECT_EQ(Lowpass(), kOpen);
  ChangeState(State::Menu);
  EXPECT_EQ(Lowpass(), kFiltered);

  // The theme comes from the current location, which is still New York; the scroll to Beach made
  // while the music was off leaves no trace.
  Velora::Music::ToggleState();
  harness.StepSeconds(kFade + 0.1f);
  EXPECT_EQ(Theme(), "NewYork");
  EXPECT_EQ(MusicOut(), 1);
}

TEST_F(MusicTest, NoThemeChangesNothingAndLoudThemesAreClamped) {
  const Node::Handle before = Playing();
  // Neither a null theme nor a location without map music starts a fade: the handle stays valid
  // and the volume stays full.
  MusicManager::ChangeTheme(nullptr);
  SetLocation(Location::Type::UnderConstruction);
  EXPECT_EQ(MusicManager::GetMapMusic(), nullptr);
  Events::LocationChanged.Call();
  harness.StepSeconds(2 * kFade + 0.1f);
  EXPECT_TRUE(before);
  EXPECT_NEAR(Volume(), ThemeVolume(), 1e-3f);

  // The theme asks for a volume of 3 and gets exactly 1, the upper bound.
  SettingsManager::music().storeTheme.volume = 3;
  ChangeState(State::Store);
  harness.StepSeconds(2 * kFade + 0.1f);
  EXPECT_EQ(Theme(), "store");
  EXPECT_EQ(Volume(), 1);
}

TEST_F(MusicTest, ADelayedDisableIsCancelledByEnableFilterButNotByDisableFilter) {
  engine::AudioMixer& mixer = *SettingsManager::music().lowpassMixer;
  MixerManager::DisableFilterDelayed();
  // Halfway through the delay, which lasts as long as a theme's fade-out. The wait after
  // EnableFilter covers the delay and the animation, so a surviving request would have opened the
  // filter.
  harness.StepSeconds(kFade / 2);
  MixerManager::EnableFilter(false);
  harness.StepSeconds(kFade + kFilterTime + 0.1f);
  EXPECT_EQ(Lowpass(), kFiltered);

  MixerManager::DisableFilterDelayed();
  MixerManager::DisableFilter(false);
  EXPECT_EQ(Lowpass(), kOpen);
  // A value that neither state of the filter uses. Since the cutoff ends at kOpen again, the
  // delayed request must have run after the immediate one.
  mixer.SetFloat(MixerManager::lowpassKey, 500);
  harness.StepSeconds(kFade + kFilterTime + 0.1f);
  EXPECT_EQ(Lowpass(), kOpen);

  // EnableFilter also stops a running animation.
  MixerManager::DisableFilter(true);
  harness.StepSeconds(kFilterTime / 2);
  MixerManager::EnableFilter(false);
  harness.StepSeconds(kFilterTime);
  EXPECT_EQ(Lowpass(), kFiltered);
}

// The cutoff moves by the same ratio every frame, so that the closing is heard over the whole animation.
TEST_F(MusicTest, LosingAnimatesTheFilterOnALogScaleAndPausingSetsItAtOnce) {
  Events::GameState.Call();
  harness.StepSeconds(kFilterTime + 0.05f);
  ASSERT_EQ(Lowpass(), kOpen);
  Events::LoseState.Call();
  // The cutoff at each frame from the first one of the animation on, until it arrives.
  const auto frames = static_cast<size_t>(std::lround(kFilterTime / engine::Harness::kFrameSeconds));
  std::vector<float> cutoffs;
  // The cap of twice the expected length ends the loop if the cutoff does not arrive.
  do {
    harness.Step();
    cutoffs.push_back(Lowpass());
  } while (cutoffs.back() > kFiltered && cutoffs.size() <= 2 * frames);
  EXPECT_EQ(cutoffs.back(), kFiltered);
  EXPECT_NEAR(static_cast<double>(cutoffs.size()), static_cast<double>(frames), 2)
      << "the animation's length";
  // The whole way is a factor of 1000 / 22000, spread evenly over the frames. With 18 frames each
  // one multiplies the cutoff by about 0.84.
  const float frameRatio = std::pow(kFiltered / kOpen, engine::Harness::kFrameSeconds / kFilterTime);
  // The last step is left out, because it ends on the target and may be shorter than the others.
  for (size_t i = 1; i + 1 < cutoffs.size(); ++i)
    EXPECT_NEAR(cutoffs[i] / cutoffs[i - 1], frameRatio, 0.01f) << cutoffs[i - 1];

  Events::GameState.Call();
  harness.StepSeconds(kFilterTime + 0.05f);
  Events::PauseState.Call();
  EXPECT_EQ(Lowpass(), kFiltered);
}

class MusicMixTest : public MusicTest {
 protected:
  // Runs after the base constructor and so replaces the silent clips of these two themes, still
  // ahead of the boot in SetUp.
  MusicMixTest() {
    engine::Resources::Register("Audio/Music/NewYork", [] { return NoiseClip("NewYork"); });
    EditSettings([] { SettingsManager::music().storeTheme.clip = NoiseClip("store"); });
  }
};

TEST_F(MusicMixTest, TheMenuHearsTheThemeThroughTheLowPassAndTheStoreWithout) {
  Velora::Sound::ChangeState(Velora::Sound::State::Disabled);  // only music is heard
  engine::OutputMix mix;
  harness.Listen(&mix);
  harness.StepSeconds(0.5f);
  const float filtered = HighShare(harness.heard);

  ChangeState(State::Store);
  harness.StepSeconds(2 * kFade + kFilterTime + 0.2f);
  // Drops what was heard during the cross-fade and the opening of the filter, so that only the
  // settled store theme is measured.
  harness.heard.clear();
  harness.StepSeconds(0.5f);
  const float open = HighShare(harness.heard);
  // The harness was given a pointer to the local mix and must let go of it before the mix is
  // destroyed.
  harness.Listen(nullptr);

  // Unfiltered noise comes out near 2. The low-pass has to take away more than nine tenths of that
  // share.
  EXPECT_GT(open, 1.5f);
  EXPECT_LT(filtered, open / 10);
}

}  // namespace
}  // namespace Velora::Application
