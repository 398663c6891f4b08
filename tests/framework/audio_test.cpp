/*
 * Boots the framework with silent clips and steps its clock, to check the music and sound switches
 * and the life of the pooled entities that play. A test first sets preferences or availability
 * where it needs them, then boots, since booting loads the switches. Playing takes an entity from
 * a pool, and the end of the clip, a stop or a switch turned off gives it back, which the tests
 * follow through pool counts, handles and watched events.
 */
#include "engine/audio/audio.h"

#include <filesystem>
#include <fstream>

#include "engine/prefs/prefs.h"
#include "engine/resources/templates.h"
#include "framework/audio/entities.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/managers/audio_manager.h"
#include "framework/managers/pools_manager.h"
#include "framework/managers/settings_manager.h"
#include "framework/settings/audio.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/call_trace.h"
#include "tests/support/state_machines.h"

namespace Velora {
namespace {

using Audio::Reference;
using Audio::Entities::Node;
using Directors::Director;
using engine::Prefs;
using Managers::PoolsManager;

constexpr float kClipSeconds = 2;
// So low a rate keeps the clips tiny: 2 s come to 200 samples.
constexpr int kRate = 100;

test::CallTrace trace;

struct Defaults {
  bool music = true;
  bool sound = true;
};

template <class T>
void AddAudioTemplate(std::string_view path) {
  // Each instance gets its own source on the same object as the entity, linked here because the
  // entity reaches its source through this pointer.
  engine::Templates::Register(path, [](engine::GameObject& root) {
    auto& source = root.AddComponent<engine::AudioSource>();
    root.AddComponent<T>().source = &source;
  });
}

std::shared_ptr<engine::AudioClip> SilentClip(float seconds) {
  // The samples are made when the clip is loaded. Resizing fills them with zeros, which is
  // silence.
  return std::make_shared<engine::AudioClip>([seconds] {
    engine::AudioData data;
    data.sampleRate = kRate;
    data.samples.resize(static_cast<size_t>(seconds * kRate));
    return data;
  });
}

// The framework alone, with the three audio templates, a 2 s clip and a sound settings asset whose spatial
// sounds fall silent at 30 units.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    constexpr std::string_view kManagers = "Velora.Managers";
    Modules::Load({{.catalogues = {Events::Describe()},
                    .types = {RuntimeInitialization(StaticType<Music>("Velora", "Music")),
                              RuntimeInitialization(StaticType<Sound>("Velora", "Sound")),
                              StaticType<Managers::AudioManager>(kManagers, "AudioManager"),
                              StaticType<PoolsManager>(kManagers, "PoolsManager"),
                              StaticType<Managers::SettingsManager>(kManagers, "SettingsManager")},
                    .settingsClasses = {Records::AssetClass::Of<Settings::Application::Sound>()}}});
    AddAudioTemplate<Audio::Entities::Music>("Prefabs/Audio/Music");
    AddAudioTemplate<Audio::Entities::Sound>("Prefabs/Audio/Sound");
    AddAudioTemplate<Audio::Entities::SoundSpatial>("Prefabs/Audio/SoundSpatial");
    // The members are already built when this body runs, so the clip exists and can be shared with
    // the reference.
    clip->name = "two";
    once.clip = clip;
  }

  // Until the application has started.
  void Boot(Defaults defaults = {}) {
    // The files have to be in place before the root is set and the settings manager starts, as the
    // defaults are read from them.
    const std::filesystem::path root = test::TempPath("resources");
    std::filesystem::create_directories(root / "Settings");
    // The flags are written as 1 or 0, the way a stream prints a bool by default.
    std::ofstream(root / "Settings" / "settings.yaml")
        << "audio: {sound: {isEnableByDefault: " << defaults.sound
        << "}, music: {isEnableByDefault: " << defaults.music << "}}\n";
    std::ofstream(root / "Settings" / "settings.sound.yaml")
        << "class: Velora.Settings.Application.Sound\n"
           "globalSpatialSettings: {maxDistance: 30, dopplerLevel: 0.5}\n";
    engine::Resources::SetRoot(root.string());
    test::CreateStateMachines();
    Managers::SettingsManager::EnsureInit();
    Director::Initialize([](float, std::string_view) {});
    // Gives up after 200 steps. A failure here leaves Boot but not the test that called it.
    ASSERT_TRUE(harness.StepUntil(Director::IsApplicationStarted, 200));
  }

  // Works for null, and also for an entity already given back, since the pool keeps the object.
  static bool IsOut(const Node* entity) { return entity && entity->isCreated; }
  static int MusicOut() { return PoolsManager::GetPool<Audio::Entities::Music>().count; }
  static int SoundsOut() {
    return PoolsManager::GetPool<Audio::Entities::Sound>().count +
           PoolsManager::GetPool<Audio::Entities::SoundSpatial>().count;
  }

  // Declared first, so it is built before the clip and the reference and destroyed after them.
  engine::Harness harness;
  std::shared_ptr<engine::AudioClip> clip = SilentClip(kClipSeconds);
  Reference once;
};

TEST_F(AudioTest, SwitchesLoadFromTheSaveTheDefaultsAndTheDevice) {
  struct Row {
    Defaults defaults;
    // The saved number is that of the state: 0 is enabled and 1 is disabled. A saved value wins
    // over the default, so a default of false with a saved 0 starts enabled.
    int savedMusic, savedSound;  // -1: none
    bool musicAvailable;
    Music::State music;
    Sound::State sound;
    const char* started;  // what ApplicationStarted announces
  };
  using M = Music::State;
  using S = Sound::State;
  const Row rows[] = {
      {{true, true}, -1, -1, true, M::Enabled, S::Enabled, "MusicEnabled SoundEnabled"},
      {{false, false}, -1, -1, true, M::Disabled, S::Disabled, ""},
      {{false, true}, 0, 1, true, M::Enabled, S::Disabled, "MusicEnabled"},
      {{true, true}, 1, 0, true, M::Disabled, S::Enabled, "SoundEnabled"},
      // Unavailable music reads Disabled and keeps the saved choice.
      {{true, true}, 0, 0, false, M::Disabled, S::Enabled, "SoundEnabled"},
  };
  for (const Row& row : rows) {
    // The switches are static and load while booting, so each row needs a process of its own to
    // start from nothing.
    test::InChildProcess([&] {
      // With -1 the key is left out altogether, which is what makes the default apply.
      if (row.savedMusic >= 0) Prefs::SetInt("states.music", row.savedMusic);
      if (row.savedSound >= 0) Prefs::SetInt("states.sound", row.savedSound);
      Music::isAvailable() = [&row] { return row.musicAvailable; };
      trace.Watch({"MusicEnabled", "SoundEnabled"});
      Boot(row.defaults);
      EXPECT_EQ(Music::state(), row.music);
      EXPECT_EQ(Sound::state(), row.sound);
      EXPECT_EQ(trace.Take(), row.started);
      // Loading must not write anything back. A key that was missing still reads as -1.
      EXPECT_EQ(Prefs::GetInt("states.music", -1), row.savedMusic);
      EXPECT_EQ(Prefs::GetInt("states.sound", -1), row.savedSound);
    });
  }
}

TEST_F(AudioTest, UnavailableMusicCanStillBeSwitchedOnAndTheChoiceIsSaved) {
  Prefs::SetInt("states.music", 0);
  Music::isAvailable() = [] { return false; };
  Boot();
  ASSERT_EQ(Music::state(), Music::State::Disabled);
  // Availability forced the state to disabled during the boot, but it does not hold back a later
  // toggle.
  EXPECT_EQ(Music::ToggleState(), Music::State::Enabled);
  EXPECT_EQ(Prefs::GetInt("states.music", -1), 0);
}

TEST_F(AudioTest, MusicSwitchRaisesItsEventsInOrder) {
  Boot();
  // Kept across the steps below, so the entity can still be looked at after it was released.
  Node* playing = nullptr;
  const auto play = [&] { playing = Music::Play(once, true); };
  const auto saved = [] { trace.Note("saved", Prefs::GetInt("states.music", -1)); };
  // Notes the returned state as a number: 0 enabled, 1 disabled, 2 paused. The note is written
  // after the call, so it follows the events the call raised.
  const auto change = [](Music::State state) {
    return [state] { trace.Note("now", Music::ChangeState(state)); };
  };
  const auto toggle = [] { trace.Note("now", Music::ToggleState()); };
  using State = Music::State;
  trace.Watch({"MusicEnabled", "MusicDisabled", "MusicPaused", "MusicResumed", "MusicStopped"});
  // Going from paused to enabled raises MusicResumed, even if the music was disabled before the
  // pause. Only a direct step from disabled raises MusicEnabled. Disabling through ChangeState or
  // a toggle also stops the music and releases its entity, while Disable alone raises just its own
  // event. Pausing keeps the entity out with its source paused, and nothing new can be played
  // meanwhile.
  trace.Expect({
      {change(State::Enabled), "now(0)"},
      {play, ""},
      {change(State::Paused), "MusicPaused now(2)"},
      {[&] { trace.Note("sourcePaused", playing->source->isPaused()); }, "sourcePaused(true)"},
      {saved, "saved(-1)"},  // a pause is never saved
      {[&] { trace.Note("play", Music::Play(once, true) != nullptr); }, "play(false)"},
      {change(State::Disabled), "MusicDisabled MusicStopped now(1)"},
      {[&] { trace.Note("released", !IsOut(playing), MusicOut()); }, "released(true,0)"},
      {saved, "saved(1)"},
      {change(State::Paused), "MusicPaused now(2)"},
      {change(State::Enabled), "MusicResumed now(0)"},
      {saved, "saved(0)"},
      {toggle, "MusicDisabled MusicStopped now(1)"},
      {toggle, "MusicEnabled now(0)"},
      {play, ""},
      {change(State::Paused), "MusicPaused now(2)"},
      {toggle, "MusicResumed now(0)"},
      {[&] { trace.Note("sourcePlaying", playing->source->isPlaying()); }, "sourcePlaying(true)"},
      {change(State::Disabled), "MusicDisabled MusicStopped now(1)"},
      {change(State::Enabled), "MusicEnabled now(0)"},
      {Music::Stop, "MusicStopped"},
      {[] { Music::Disable(); }, "MusicDisabled"},
      {[] { trace.Note("now", Music::state()); }, "now(1)"},
  });
}

TEST_F(AudioTest, SoundSwitchRaisesItsEventsInOrderAndStopsSpatialSoundsToo) {
  Boot();
  // A copy that differs in one flag, so both kinds of entity play the same clip.
  Reference spatial = once;
  spatial.spatial = true;
  // Both sounds loop, so they stay out until something stops them.
  const auto playBoth = [&] {
    Sound::Play(once, true);
    Sound::Play(spatial, true);
    trace.Note("out", SoundsOut());
  };
  const auto saved = [] { trace.Note("saved", Prefs::GetInt("states.sound", -1)); };
  const auto change = [](Sound::State state) {
    return [state] { trace.Note("now", Sound::ChangeState(state)); };
  };
  const auto toggle = [] { trace.Note("now", Sound::ToggleState()); };
  const auto out = [] { trace.Note("out", SoundsOut()); };
  using State = Sound::State;
  trace.Watch({"SoundEnabled", "SoundDisabled"});
  // Switching off by ChangeState or by a toggle brings the count from 2 to 0, which takes in the
  // spatial pool as well. Each change is saved, and playing while disabled returns null.
  trace.Expect({
      {change(State::Enabled), "now(0)"},
      {playBoth, "out(2)"},
      {change(State::Disabled), "SoundDisabled now(1)"},
      {out, "out(0)"},
      {saved, "saved(1)"},
      {[&] { trace.Note("play", Sound::Play(once, false) != nullptr); }, "play(false)"},
      {toggle, "SoundEnabled now(0)"},
      {saved, "saved(0)"},
      {playBoth, "out(2)"},
      {toggle, "SoundDisabled now(1)"},
      {out, "out(0)"},
      {change(State::Enabled), "SoundEnabled now(0)"},
      {playBoth, "out(2)"},
      {[] { Sound::Disable(); }, "SoundDisabled"},  // Disable alone stops nothing
      {out, "out(2)"},
  });
}

TEST_F(AudioTest, PlayNeedsTheSwitchTheChanceAndForSoundAClip) {
  Boot();
  Reference never = once;
  never.chance = 0;
  Reference silent;
  int played = 0;
  // No step is taken inside the loop, so none of the 50 sounds is released. The sound pool starts
  // at 20 and has to grow to serve them all.
  for (int i = 0; i < 50; ++i) {
    played += Sound::Play(once, false) != nullptr;
    // A draw of exactly 0 is all but impossible.
    EXPECT_EQ(Sound::Play(never, false), nullptr);
    EXPECT_EQ(Music::Play(never, false), nullptr);
  }
  EXPECT_EQ(played, 50);
  // Sound turns down a reference without a clip.
  EXPECT_EQ(Sound::Play(silent, false), nullptr);
  // Music takes an entity for a reference without a clip, which goes straight back.
  const int musicIdle = PoolsManager::GetPool<Audio::Entities::Music>().capacity;
  EXPECT_EQ(Music::Play(silent, true), nullptr);
  EXPECT_EQ(MusicOut(), 0);
  // The entity must be back in the pool, or every such call would use one up.
  EXPECT_EQ(PoolsManager::GetPool<Audio::Entities::Music>().capacity, musicIdle);
  // An empty list plays nothing.
  EXPECT_EQ(Sound::Play(std::vector<Reference>{}, false), nullptr);
  // The overloads that take numbers have to cope with an empty list too.
  EXPECT_EQ(Sound::Play(std::vector<Reference>{}, 1.0f), nullptr);
  EXPECT_EQ(Sound::Play(std::vector<Reference>{}, 1.0f, 1.0f, false), nullptr);
  // Shows that the nulls above are due to the empty lists and not to the list overload as such.
  EXPECT_NE(Sound::Play(std::vector<Reference>{once}, false), nullptr);
}

TEST_F(AudioTest, PoolsStartAtTheirSizes) {
  Boot();
  EXPECT_EQ(PoolsManager::GetPool<Audio::Entities::Music>().capacity, 5);
  EXPECT_EQ(PoolsManager::GetPool<Audio::Entities::Sound>().capacity, 20);
  EXPECT_EQ(PoolsManager::GetPool<Audio::Entities::SoundSpatial>().capacity, 20);
}

TEST_F(AudioTest, ASpatialReferencePlaysOnASpatialEntityWithTheGlobalRolloff) {
  Boot();
  Reference spatial = once;
  // This flag alone decides which of the two sound pools the entity comes from.
  spatial.spatial = true;
  Node* placed = Sound::Play(spatial, true);
  Node* flat = Sound::Play(once, true);
  ASSERT_TRUE(placed && flat);
  ASSERT_NE(placed->As<Audio::Entities::SoundSpatial>(), nullptr);
  // The cast gives null for an entity of another type.
  EXPECT_EQ(flat->As<Audio::Entities::SoundSpatial>(), nullptr);
  EXPECT_EQ(placed->source->spatialBlend, 1);
  EXPECT_EQ(flat->source->spatialBlend, 0);
  EXPECT_EQ(placed->source->rolloffMode, engine::AudioRolloffMode::Custom);
  // The distance and the Doppler level come from the sound settings file that Boot wrote.
  EXPECT_EQ(placed->source->maxDistance, 30);
  EXPECT_EQ(placed->source->dopplerLevel, 0.5f);
  EXPECT_EQ(placed->source->spread, 360);

  // The roll-off follows the listener, frame by frame.
  engine::GameObject& ear = engine::GameObject::Create("ear");
  ear.AddComponent<engine::AudioListener>();
  ear.transform().SetPosition({0, 0, 15});
  placed->SetVolume(0.8f);
  // Halfway to the maximum distance of 30 the roll-off is 0.5, and it multiplies the volume: 0.8 *
  // 0.5 = 0.4. No step is needed, as the gain is worked out from the current positions.
  EXPECT_NEAR(placed->source->AudibleGain(), 0.4f, 1e-5f);
  ear.transform().SetPosition({0, 0, 45});
  // At 45 the listener is beyond the maximum distance, so nothing is left. The flat sound, checked
  // next, keeps its full gain at any distance.
  EXPECT_NEAR(placed->source->AudibleGain(), 0, 1e-5f);
  EXPECT_NEAR(flat->source->AudibleGain(), 1, 1e-5f);
}

TEST_F(AudioTest, AOneShotStartsAfterItsDelayAndIsReleasedAfterDelayPlusLength) {
  Boot();
  // The release is due at 0.5 + 2 = 2.5 s. The checks fall at 0.4, 0.6, 2.4 and 2.55 s, on both
  // sides of the start and of the end.
  once.delay = 0.5f;
  Node* entity = Sound::Play(once, false);
  ASSERT_TRUE(IsOut(entity));
  // A one-shot that is out has no parent.
  EXPECT_EQ(entity->GetParent(), nullptr);
  harness.StepSeconds(0.4f);
  EXPECT_FALSE(entity->source->isPlaying());
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(entity->source->isPlaying());
  harness.StepSeconds(1.8f);  // 2.4 s
  EXPECT_TRUE(IsOut(entity));
  harness.StepSeconds(0.15f);
  EXPECT_FALSE(IsOut(entity));
  // A released entity drops its clip, so it does not hold on to it while it waits in the pool.
  EXPECT_EQ(entity->source->clip(), nullptr);
}

TEST_F(AudioTest, SetLoopKeepsAOneShotUntilItIsStopped) {
  Boot();
  Node* entity = Sound::Play(once, false);
  harness.StepSeconds(1);
  // Set halfway through the clip, when the release at 2 s is already due. That release has to be
  // called off, or the entity would be gone long before the 10 s below are over.
  entity->SetLoop(true);
  harness.StepSeconds(5 * kClipSeconds);
  ASSERT_TRUE(IsOut(entity));
  EXPECT_TRUE(entity->source->isPlaying());
  // Stopping releases the entity at once, with no step in between.
  entity->Stop();
  EXPECT_FALSE(IsOut(entity));
}

TEST_F(AudioTest, BindTellsOfTheEntityAtOnceAndOfItsReleaseOnce) {
  Boot();
  Node* entity = Sound::Play(once, false);
  std::vector<Node*> told;
  // The callback runs inside Bind with the entity, and later with null when the entity is
  // released. The vector has to outlive that second call.
  entity->Bind([&told](Node* node) { told.push_back(node); });
  EXPECT_THAT(told, testing::ElementsAre(entity));
  harness.StepSeconds(kClipSeconds + 0.1f);
  EXPECT_THAT(told, testing::ElementsAre(entity, nullptr));
  // The next user of the entity is not observed.
  Sound::Play(once, false)->Stop();
  // The release ended the binding, so the second sound adds nothing, although its entity may well
  // be the same object.
  EXPECT_EQ(told.size(), 2u);
}

// A landing must not cut the next sound that the pool hands the same entity to.
TEST_F(AudioTest, AHandleToAReleasedEntityStaysEmptyWhenThePoolHandsItOutAgain) {
  Boot();
  // Playing returns a plain pointer, and the handle made from it remembers this one use of the
  // entity.
  const Node::Handle kept = Sound::Play(once, false);
  Node* first = kept.get();
  ASSERT_NE(first, nullptr);
  harness.StepSeconds(kClipSeconds + 0.1f);
  ASSERT_FALSE(IsOut(first));

  Node* next = Sound::Play(once, true);
  // The rest of the test depends on getting the same address again. With another entity, an empty
  // handle would prove little.
  ASSERT_EQ(next, first);  // the pool hands out the last one returned
  // The address is in use again, so the handle has to tell one use from the next and cannot go by
  // the pointer or by isCreated.
  EXPECT_FALSE(kept);
  // Does nothing as long as the handle is empty. A stale handle would stop the new sound here, and
  // the two checks that follow would fail.
  if (Node* stale = kept.get()) stale->Stop();
  EXPECT_TRUE(IsOut(next));
  EXPECT_TRUE(next->source->isPlaying());

  const Node::Handle current = next;
  Music::Play(once, true);
  // Music comes from a pool of its own, so taking an entity there must not invalidate a handle to
  // a sound.
  EXPECT_EQ(current.get(), next);
}

// Pickups in a race play one-shots all the time.
TEST_F(AudioTest, AOneShotFromAWarmPoolAllocatesNothing) {
  Boot();
  Reference later = once;
  // The delay brings the delayed start into the measured round as well.
  later.delay = 0.2f;
  const auto playAndRelease = [&] {
    Sound::Play(once, false);
    Sound::Play(later, 1.2f);
    // 2.3 s outlast the later sound, which needs 0.2 + 2 = 2.2 s, so both are back in the pool
    // when the round ends.
    harness.StepSeconds(kClipSeconds + 0.3f);
  };
  // An uncounted first round lets the pools and buffers grow. The second round does the same work
  // and has to get by with what is there.
  playAndRelease();
  EXPECT_EQ(test::CountAllocations(playAndRelease), 0);
}

TEST_F(AudioTest, AudioManagerPausesMusicOnlyForARealPause) {
  Boot();
  trace.Watch({"MusicPaused", "MusicResumed"});
  // A call with false is no pause, and repeating a pause or a resume raises nothing. Once the
  // music is disabled, an application pause leaves it alone, although ChangeState itself would go
  // from disabled to paused.
  trace.Expect({
      {[] { Events::ApplicationPaused.Call(false); }, ""},
      {[] { Events::ApplicationPaused.Call(true); }, "MusicPaused"},
      {[] { Events::ApplicationPaused.Call(true); }, ""},
      {[] { Events::ApplicationResumed.Call(); }, "MusicResumed"},
      {[] { Events::ApplicationResumed.Call(); }, ""},
      {[] { Music::ChangeState(Music::State::Disabled); }, ""},
      {[] { Events::ApplicationPaused.Call(true); }, ""},
  });
}

TEST_F(AudioTest, AnEmptiedAvailabilitySlotIsAnError) {
  Music::isAvailable() = nullptr;
  // With no target there is no answer to fall back on, so the question throws instead of reading
  // as yes or no.
  EXPECT_THROW(Music::IsAvailable(), std::logic_error);
}

}  // namespace
}  // namespace Velora
