/*
 * Raises the game's events and checks which sounds start, at what pitch and volume, and which
 * loops go on or stop. The settings are filled with silent clips named after their own fields, so
 * a recorded clip name tells which setting was used. Played reads and empties the record of
 * started sounds, while Playing and CountPlaying look at what sounds right now; a loop needs the
 * second kind of check, as it starts once and lasts. Tests of the rider's sounds need the Game
 * state, either by a real ride or by As. The last tests count memory allocations during a ride and
 * during whole races.
 */
#include "game/audio/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/autopilot.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/audio/sound.h"
#include "framework/managers/pools_manager.h"
#include "game/audio/sound_translator.h"
#include "game/track/traffic.h"
#include "game/track/trampoline.h"
#include "tests/game/race/rider_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Velora::Application;
using Managers::SoundManager;
using Managers::StatesManager;
using Reference = Velora::Audio::Reference;
using References = std::vector<Reference>;
using Entities::SoundTranslator;
using Entities::Trampoline;
using Settings::SoundSettings;
using Names = std::vector<std::string>;

// The clip is silent but has a real length: 0.5 s at 8000 samples a second makes 4000 samples.
// Tests that look for a sound as playing rely on it not being over yet.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>([seconds] {
    engine::AudioData data;
    data.sampleRate = 8000;
    data.samples.assign(static_cast<size_t>(seconds * static_cast<float>(data.sampleRate)), 0);
    return data;
  });
  clip->name = name;
  return clip;
}

// A plain reference: always plays, at once, at its own pitch.
Reference Named(const std::string& name, float seconds = 0.5f) {
  Reference reference;
  reference.clip = Clip(name, seconds);
  return reference;
}

// Pairs a pointer to a settings member with the text of its name, so the two cannot drift apart.
// The expansion equals that of LIST, but the member types differ, a single reference or a vector
// of them, and one braced list can hold only one type. Hence the two loops below.
#define SINGLE(field) \
  std::pair { &SoundSettings::field, #field }
#define LIST(field) \
  std::pair { &SoundSettings::field, #field }

// Every sound the manager plays gets a clip named after its field, so that what plays tells what was asked.
void NameEverySound() {
  SoundSettings& sound = Managers::SettingsManager::sound();
  for (const auto& [field, name] : {
           SINGLE(progressBarTexture),
           SINGLE(missionComplete),
           SINGLE(coinFlyStart),
           SINGLE(coinFlyFinish),
           SINGLE(gemFlyStart),
           SINGLE(gemFlyFinish),
           SINGLE(locationProgressBarTexture),
           SINGLE(locationProgressBarFilled),
           SINGLE(scrollbarSound),
           SINGLE(defaultButtonDown),
           SINGLE(defaultButtonUp),
           SINGLE(toggleOn),
           SINGLE(toggleOff),
           SINGLE(upgradeBought),
           SINGLE(deniedPurchase),
           SINGLE(lose),
           SINGLE(win),
           SINGLE(game),
           SINGLE(storeBikeSold),
           SINGLE(storeBikeBought),
           SINGLE(storeCellSelected),
           SINGLE(storeCellUnlocked),
           SINGLE(storeUnlockAnimationStart),
           SINGLE(storeUnlockAnimationSkinShowed),
           SINGLE(storeUnlockAnimationEnd),
           SINGLE(dailyRewardScrollPageChanged),
           SINGLE(dailyRewardCardBoxCoinOpened),
           SINGLE(dailyRewardCardBoxGemOpened),
           SINGLE(dailyRewardLuckyboxOpened),
           SINGLE(dailyRewardScrollFilled),
           SINGLE(playerStartMove),
           SINGLE(playerStopMove),
           SINGLE(playerStartJump),
           SINGLE(playerPreFlipped),
           SINGLE(playerFlipped),
           SINGLE(playerBoostStart),
           SINGLE(playerBoostTexture),
           SINGLE(playerBoostEnd),
           SINGLE(playerBikeMoveTexture),
           SINGLE(playerBikeRollTexture),
           SINGLE(city),
           SINGLE(storeCity),
           SINGLE(giftCollect),
           SINGLE(giftFirstFall),
           SINGLE(giftJump),
           SINGLE(giftLand),
           SINGLE(giftBlowing),
           SINGLE(giftExplode),
           SINGLE(westTrainTexture),
           SINGLE(modernTrainTexture),
           SINGLE(carTexture),
           SINGLE(riverTexture),
       }) {
    // Replaces the whole reference, so volume, pitch, chance and random range fall back to their
    // defaults, not just the clip.
    sound.*field = Named(name);
  }
  for (const auto& [field, name] : {
           LIST(storeUnlockAnimationBlackSkinChanged),
           LIST(playerBikeClank),
           LIST(playerLanded),
           LIST(playerCrashed),
           LIST(playerCollidedWithBot),
           LIST(playerBotCrashed),
           LIST(playerHitStarted),
           LIST(playerHitedBot),
           LIST(playerCoinCollected),
           LIST(playerGemCollected),
           LIST(playerJumpVoicesLow),
           LIST(playerJumpVoicesMiddle),
           LIST(playerJumpVoicesHight),
           LIST(playerLandedVoices),
           LIST(playerCrashedVoices),
           LIST(playerHitVoices),
       }) {
    // With one entry in the list, whichever entry the manager picks has the expected name.
    sound.*field = {Named(name)};
  }
  // Slow enough to tell the clanks apart, and no voice unless a test asks for one.
  sound.playerStartClankDelay = 0.25f;
  sound.playerTextureInOutTime = 0.2f;
  sound.playerFlipPitchBoost = 0.1f;
  // With these four at zero the random voices stay out, and tests can compare the complete list of
  // started sounds.
  sound.playerJumpVoiceProbability = 0;
  sound.playerLandedVoiceProbability = 0;
  sound.playerCrashedVoiceProbability = 0;
  sound.playerHitVoiceProbability = 0;
}

#undef SINGLE
#undef LIST

class SoundManagerTest : public test::RiderTest {
 protected:
  // The settings are in place before a test boots the game through Menu, Ride or Boot.
  SoundManagerTest() { EditSettings(&NameEverySound); }

  static SoundSettings& sound() { return Managers::SettingsManager::sound(); }

  // Boots first and records afterwards; the call of Played then throws away whatever is in the
  // record, so a test begins with an empty list.
  void Menu() {
    BootToMenu();
    engine::Audio::StartRecording();
    Played();
  }

  // The sounds started since the last call, by clip name.
  static Names Played() {
    Names names;
    for (const auto& started : engine::Audio::TakeRecorded()) names.push_back(started.clip);
    return names;
  }

  // The newest playing source of that clip, or null.
  static const engine::AudioSource* Playing(const std::string& clip) {
    // Walks the list from its end, where the newest source stands. A source may have no clip, so
    // that is checked before the name.
    const auto& playing = engine::Audio::playing();
    for (auto it = playing.rbegin(); it != playing.rend(); ++it) {
      if ((*it)->clip() && (*it)->clip()->name == clip) return *it;
    }
    return nullptr;
  }

  // Tells two overlapping loops of one clip apart from a single one, which Playing cannot do.
  static int CountPlaying(const std::string& clip) {
    int count = 0;
    for (const auto* source : engine::Audio::playing())
      count += source->clip() && source->clip()->name == clip;
    return count;
  }

  // Raises `raise` while the state reads `state`, without entering it.
  static void As(StatesManager::State state, const std::function<void()>& raise) {
    // Writes the state variable directly, so no state event is raised and no other work of a
    // transition runs. The old value returns as soon as `raise` does, so anything that runs in
    // later frames sees the real state again.
    const StatesManager::State was = StatesManager::currentState();
    StatesManager::currentState() = state;
    raise();
    StatesManager::currentState() = was;
  }
};

struct OneShot {
  const char* event;
  std::function<void()> raise;
  const char* sound;
};

// Builds a row from bare names: both become text, the first also becomes the event to raise.
// Arguments after the sound are passed on to Call, as with the 3 of PlayerGemCollected.
#define ONE_SHOT(event, sound, ...)                         \
  OneShot {                                                 \
#event, [] { Events::event.Call(__VA_ARGS__); }, #sound \
  }

TEST_F(SoundManagerTest, EachOneShotEventPlaysItsSound) {
  Menu();
  // Some rows share a sound, such as storeBikeBought for a bought and a socially unlocked bike.
  // Since Played empties the record in each row, an earlier row cannot answer for a later one.
  for (const OneShot& row : {
           ONE_SHOT(DefaultButtonPointerDown, defaultButtonDown),
           ONE_SHOT(DefaultButtonPointerUp, defaultButtonUp),
           ONE_SHOT(ToggleSwitchedOn, toggleOn),
           ONE_SHOT(ToggleSwitchedOff, toggleOff),
           ONE_SHOT(UpgradeBought, upgradeBought),
           ONE_SHOT(DeniedPurchase, deniedPurchase),
           ONE_SHOT(PlayerPreFlipped, playerPreFlipped),
           ONE_SHOT(PlayerCoinCollected, playerCoinCollected),
           ONE_SHOT(PlayerGemCollected, playerGemCollected, 3),
           ONE_SHOT(PlayerHitStarted, playerHitStarted),
           ONE_SHOT(PlayerPushedBot, playerCollidedWithBot),
           ONE_SHOT(PlayerCrashedBot, playerBotCrashed),
           ONE_SHOT(StoreBikeSold, storeBikeSold, 0),
           ONE_SHOT(StoreBikeBought, storeBikeBought, 0),
           ONE_SHOT(StoreBikeSocialUnlock, storeBikeBought, 0),
           ONE_SHOT(StoreBikeSelectSoundRequest, storeCellSelected),
           ONE_SHOT(StoreCellUnlocked, storeCellUnlocked, 0),
           ONE_SHOT(StoreElementClicked, defaultButtonDown),
           ONE_SHOT(BikeUnlockAnimationStart, storeUnlockAnimationStart),
           ONE_SHOT(BikeUnlockAnimationSkinShowed, storeUnlockAnimationSkinShowed),
           ONE_SHOT(BikeUnlockAnimationBlackSkinChanged, storeUnlockAnimationBlackSkinChanged),
           ONE_SHOT(BikeUnlockAnimationEnd, storeUnlockAnimationEnd),
           ONE_SHOT(MissionComplete, missionComplete),
           ONE_SHOT(LocationProgressbarFilled, locationProgressBarFilled),
           ONE_SHOT(CoinToCounterStart, coinFlyStart),
           ONE_SHOT(CoinToCounterFinish, coinFlyFinish),
           ONE_SHOT(GemsToCounterStart, gemFlyStart),
           ONE_SHOT(GemsToCounterFinish, gemFlyFinish),
           ONE_SHOT(PlayerGiftBoxCollected, giftCollect),
           ONE_SHOT(GiftBoxAnimationFirstFallen, giftFirstFall),
           ONE_SHOT(GiftBoxAnimationJumped, giftJump),
           ONE_SHOT(GiftBoxAnimationLanded, giftLand),
           ONE_SHOT(DailyScrollMoved, dailyRewardScrollPageChanged),
           ONE_SHOT(DailyRewardCardBoxCoinOpened, dailyRewardCardBoxCoinOpened),
           ONE_SHOT(DailyRewardCardBoxGemOpened, dailyRewardCardBoxGemOpened),
           ONE_SHOT(DailyRewardLuckyBoxOpened, dailyRewardLuckyboxOpened),
           ONE_SHOT(DailyRewardProgressFillingStarted, dailyRewardScrollFilled),
           ONE_SHOT(DailyRewardBikeTaken, storeUnlockAnimationSkinShowed),
           ONE_SHOT(GiftBoxAnimationOpenStarted, giftBlowing),
           ONE_SHOT(PlayerHitBot, playerHitedBot),
       }) {
    SCOPED_TRACE(row.event);
    row.raise();
    // Other managers may go on to raise events of their own, with sounds of their own.
    EXPECT_THAT(Played(), testing::Contains(row.sound).Times(1));
    EXPECT_NE(Playing(row.sound), nullptr);
  }
}

TEST_F(SoundManagerTest, TheLoseSoundPlaysWhenTheRaceIsLost) {
  Menu();
  Events::LoseState.Call();
  EXPECT_THAT(Played(), testing::Contains("lose"));
}

TEST_F(SoundManagerTest, TheWinAndGameSoundsSkipTheWayBackFromPrepare) {
  Menu();
  // The same two events are raised in both rows; only the previous state differs. Coming from
  // Prepare, both sounds are left out.
  for (const auto& [previous, played] : {std::pair{State::Menu, true}, {State::Prepare, false}}) {
    SCOPED_TRACE(static_cast<int>(previous));
    StatesManager::previousState() = previous;
    Events::CompleteState.Call();
    As(State::Menu, [] { Events::GameState.Call(); });
    EXPECT_EQ(Played(), (played ? Names{"win", "game"} : Names{}));
  }
}

TEST_F(SoundManagerTest, ProgressBarsAndTheScrollbarSetTheirPitch) {
  Menu();
  // The scrollbar value is clamped to 0..1 and then mapped onto this range: 0.5 gives 0.8 + 0.5 *
  // 0.8 = 1.2, while -3 and 7 end at 0.8 and 1.6. The bars play at one over their duration, so 2 s
  // gives 0.5 and 0.5 s gives 2.
  sound().scrollbarPitchMin = 0.8f;
  sound().scrollbarPitchMax = 1.6f;
  struct Row {
    const char* what;
    std::function<void()> raise;
    const char* sound;
    float pitch;
  };
  for (const Row& row : {
           Row{"scrollbar at 0.5", [] { Events::SensitivityScrollbarValueChanged.Call(0.5f); },
               "scrollbarSound", 1.2f},
           Row{"scrollbar below 0", [] { Events::SensitivityScrollbarValueChanged.Call(-3); },
               "scrollbarSound", 0.8f},
           Row{"scrollbar above 1", [] { Events::SensitivityScrollbarValueChanged.Call(7); },
               "scrollbarSound", 1.6f},
           Row{"mission bar of 2 s", [] { Events::MissionProgressbarStarted.Call(2); }, "progressBarTexture",
               0.5f},
           Row{"location bar of 0.5 s", [] { Events::LocationProgressbarStarted.Call(0.5f); },
               "locationProgressBarTexture", 2},
           Row{"duel bar of 4 s", [] { Events::DuelProgressbarStarted.Call(4); },
               "locationProgressBarTexture", 0.25f},
           // A bar that fills in no time plays at its own pitch instead of an infinite one.
           Row{"mission bar of 0 s", [] { Events::MissionProgressbarStarted.Call(0); }, "progressBarTexture",
               1},
           Row{"location bar of -1 s", [] { Events::LocationProgressbarStarted.Call(-1); },
               "locationProgressBarTexture", 1},
           Row{"duel bar that is not a number",
               [] { Events::DuelProgressbarStarted.Call(std::numeric_limits<float>::quiet_NaN()); },
               "locationProgressBarTexture", 1},
       }) {
    SCOPED_TRACE(row.what);
    row.raise();
    // The exact comparison also shows that no second sound was started by the event.
    EXPECT_EQ(Played(), Names{row.sound});
    const engine::AudioSource* source = Playing(row.sound);
    ASSERT_NE(source, nullptr);
    EXPECT_NEAR(source->pitch(), row.pitch, 1e-5f);
  }
}

// A reference that asks for a random pitch gets a new one within its range at every play, a one-shot or a
// loop alike; one that does not plays at its own pitch.
TEST_F(SoundManagerTest, ARandomPitchIsDrawnWithinItsRangeAtEveryPlay) {
  Menu();
  // One of the two member pointers is null in each row; the other says whether the setting to
  // replace is a single reference or a list.
  struct Row {
    const char* sound;
    Reference SoundSettings::*single;
    References SoundSettings::*list;
    std::function<void()> raise;
  };
  for (const Row& row : {
           Row{"deniedPurchase", &SoundSettings::deniedPurchase, nullptr,
               [] { Events::DeniedPurchase.Call(); }},
           Row{"playerCoinCollected", nullptr, &SoundSettings::playerCoinCollected,
               [] { Events::PlayerCoinCollected.Call(); }},
           Row{"city", &SoundSettings::city, nullptr,
               [] {
                 // The city ambience has no event of its own here; switching the sound off and on
                 // again starts it anew.
                 Velora::Sound::ChangeState(Velora::Sound::State::Disabled);
                 Velora::Sound::ChangeState(Velora::Sound::State::Enabled);
               }},
       }) {
    SCOPED_TRACE(row.sound);
    Reference reference = Named(row.sound);
    // Lies outside the random range, so a play that mixes up the two kinds of pitch shows at once.
    reference.pitch = 3;
    reference.minRandomPitch = 0.8f;
    reference.maxRandomPitch = 1.25f;
    // Puts the reference into the settings, plays it 40 times and collects the pitch of the newest
    // source each time. The setting is written again for both values of `random`, as the settings
    // hold a copy of the reference.
    const auto pitches = [&](bool random) {
      reference.randomPitch = random;
      if (row.single) sound().*row.single = reference;
      if (row.list) sound().*row.list = {reference};
      std::vector<float> heard;
      for (int i = 0; i < 40; ++i) {
        row.raise();
        EXPECT_THAT(Played(), testing::Contains(row.sound));
        heard.push_back(Playing(row.sound)->pitch());
      }
      return heard;
    };
    const std::vector<float> drawn = pitches(true);
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(0.8f), testing::Le(1.25f))));
    // The range is 0.45 wide. If the draws are even, 40 of them all miss the lowest 0.1 with a
    // chance of (0.35 / 0.45)^40, about 0.00004, so these bounds catch a pitch that is drawn once
    // and kept.
    EXPECT_LT(std::ranges::min(drawn), 0.9f);
    EXPECT_GT(std::ranges::max(drawn), 1.15f);
    EXPECT_THAT(pitches(false), testing::Each(3.0f));
  }
}

TEST_F(SoundManagerTest, AnEmptyListPlaysNothing) {
  Menu();
  sound().storeUnlockAnimationBlackSkinChanged.clear();
  sound().playerCoinCollected.clear();
  sound().playerHitedBot.clear();
  // The voice is certain to be asked for, so the empty voice list is really reached and must not
  // be indexed.
  sound().playerHitVoiceProbability = 100;
  sound().playerHitVoices.clear();
  Events::BikeUnlockAnimationBlackSkinChanged.Call();
  Events::PlayerCoinCollected.Call();
  Events::PlayerHitBot.Call();
  EXPECT_EQ(Played(), Names{});
}

TEST_F(SoundManagerTest, NothingPlaysWithTheSoundSwitchedOff) {
  Ride();
  engine::Audio::StartRecording();
  Played();
  // Stops the running loops within the call: the handle is checked before a frame is stepped.
  Velora::Sound::ChangeState(Velora::Sound::State::Disabled);
  EXPECT_FALSE(SoundManager::moveTexture());

  Events::PlayerStopMove.Call();
  Events::PlayerStartMove.Call();
  Events::DefaultButtonPointerDown.Call();
  Events::PlayerPerfectParticlesStart.Call();
  // Long enough for several clanks at the delay of 0.25 s, so a repeat left over from the ride
  // would show up in the record.
  harness.StepSeconds(1);

  EXPECT_EQ(Played(), Names{});
  for (const char* loop : {"playerBikeMoveTexture", "playerBikeRollTexture", "playerBoostTexture", "city"}) {
    EXPECT_EQ(CountPlaying(loop), 0) << loop;
  }
  EXPECT_FALSE(SoundManager::moveTexture());
  EXPECT_FALSE(SoundManager::rollTexture());
  EXPECT_FALSE(SoundManager::boostTexture());
}

TEST_F(SoundManagerTest, TheCityAmbienceLoopsOnceSoundIsSwitchedOn) {
  Menu();
  // The sound is on already, so it has to go off first for the change to start the ambience.
  Velora::Sound::ChangeState(Velora::Sound::State::Disabled);
  Velora::Sound::ChangeState(Velora::Sound::State::Enabled);
  EXPECT_EQ(Played(), Names{"city"});
  ASSERT_NE(Playing("city"), nullptr);
  EXPECT_TRUE(Playing("city")->loop);
}

TEST_F(SoundManagerTest, TheGiftBoxBlowsUntilItExplodes) {
  Menu();
  Events::GiftBoxAnimationOpenStarted.Call();
  ASSERT_TRUE(SoundManager::giftBlowTexture());
  // Must find the loop started by the other event and stop it before the explosion is heard. The
  // handle asserted above is how the manager remembers it.
  Events::GiftBoxAnimationOpenFinished.Call();
  EXPECT_EQ(Played(), (Names{"giftBlowing", "giftExplode"}));
  EXPECT_EQ(Playing("giftBlowing"), nullptr);
  EXPECT_NE(Playing("giftExplode"), nullptr);
}

// The fade-out of the store ambience ends on the ambience it began on, not on whatever plays by then.
TEST_F(SoundManagerTest, TheStoreAmbienceFadesInAndOutAndAQuickReturnKeepsTheNewOne) {
  Menu();
  ChangeState(State::Store);
  const engine::AudioSource* first = Playing("storeCity");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->loop);
  // The fade-in starts from silence and takes one second: about 0.5 after half a second, exactly 1
  // after 1.1 s.
  EXPECT_EQ(first->volume(), 0);
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(first->volume(), 0.5f, 0.05f);
  harness.StepSeconds(0.6f);
  EXPECT_EQ(first->volume(), 1);

  ChangeState(State::Menu);
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(first->volume(), 0.5f, 0.05f);
  // Returning 0.5 s into the fade-out starts a second ambience while the first still sounds, hence
  // the count of 2.
  ChangeState(State::Store);
  const SoundManager::Node* second = SoundManager::cityStore().get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CountPlaying("storeCity"), 2);

  // 1.2 s after the fade-out began it is over. Only the node it began on may be stopped; the
  // manager's field has pointed at the second one since the return.
  harness.StepSeconds(0.7f);
  EXPECT_EQ(CountPlaying("storeCity"), 1) << "the first ambience is stopped at the end of its fade";
  EXPECT_EQ(SoundManager::cityStore().get(), second);
  harness.StepSeconds(1);
  ASSERT_EQ(CountPlaying("storeCity"), 1);
  EXPECT_EQ(Playing("storeCity")->volume(), 1);

  ChangeState(State::Menu);
  harness.StepSeconds(1.1f);
  EXPECT_EQ(CountPlaying("storeCity"), 0);
  EXPECT_FALSE(SoundManager::cityStore());
}

// --- The rider ---------------------------------------------------------------------------------------------

TEST_F(SoundManagerTest, EachFlipOfAJumpPlaysHigherAndTheNextJumpStartsLowAgain) {
  Menu();
  // The pitch grows by the boost with each flip of a jump: 1.2, then 1.35, then 1.5. A new fall
  // sets the count back.
  sound().playerFlipped.pitch = 1.2f;
  sound().playerFlipPitchBoost = 0.15f;
  const auto flip = [this] {
    Events::PlayerFlipped.Call();
    EXPECT_EQ(Played(), Names{"playerFlipped"});
    return Playing("playerFlipped")->pitch();
  };
  for (int jump = 0; jump < 2; ++jump) {
    // The hook is ignored outside a race, so the state has to read Game for the count to be reset.
    // Played then drops the sounds of the jump itself.
    As(State::Game, [] { Events::PlayerFallStarted.Call(); });
    Played();
    EXPECT_NEAR(flip(), 1.2f, 1e-5f);
    EXPECT_NEAR(flip(), 1.35f, 1e-5f);
    EXPECT_NEAR(flip(), 1.5f, 1e-5f);
  }

  // A flip that nothing plays for still counts.
  sound().playerFlipped.chance = 0;
  // With a chance of 0 the first flip is silent. The next one is at 1.35 and not 1.2, so the count
  // moves on with the flip and not with the sound.
  As(State::Game, [] { Events::PlayerFallStarted.Call(); });
  Events::PlayerFlipped.Call();
  sound().playerFlipped.chance = 1;
  Played();
  EXPECT_NEAR(flip(), 1.35f, 1e-5f);
}

TEST_F(SoundManagerTest, TheMoveLoopFollowsTheTimeScaleAndTheSpeed) {
  Ride();
  const engine::AudioSource* move = Playing("playerBikeMoveTexture");
  ASSERT_NE(move, nullptr);
  ASSERT_TRUE(SoundManager::moveTexture());
  EXPECT_TRUE(move->loop);
  const Reference& texture = sound().playerBikeMoveTexture;
  // `texture` refers to this same setting and sees the new volume. Times the time scale it gives
  // 0.4, 0.2, 0.1 and, for a scale of 3, 1.2 cut to 1.
  sound().playerBikeMoveTexture.volume = 0.4f;
  for (const float scale : {1.0f, 0.5f, 0.25f, 3.0f}) {
    SCOPED_TRACE(scale);
    engine::Time::SetTimeScale(scale);
    harness.Step(2);
    EXPECT_NEAR(move->volume(), std::min(texture.volume * scale, 1.0f), 1e-5f);
    // The tolerance is wider than for the volume, because the rider's speed may move between the
    // frame and the check.
    EXPECT_NEAR(move->pitch(), texture.pitch * player().GetBoostedSpeedFactor() + 0.9f, 0.02f);
  }
  // The time scale is global, so it is put back to normal at the end of the loop.
  engine::Time::SetTimeScale(1);
  // Makes sure that the rider was moving. Near a speed of 0 the pitch would be about 0.9 whatever
  // the loop's own pitch is.
  EXPECT_GT(player().GetBoostedSpeedFactor(), 0.5f);
}

TEST_F(SoundManagerTest, AStopSwitchesToTheRollLoopAndAQuickStartResumesFromWhereTheSwitchIs) {
  Ride();
  const Reference& move = sound().playerBikeMoveTexture;
  const Reference& roll = sound().playerBikeRollTexture;
  const float time = SoundManager::inOutTime();
  const SoundManager::Node* moving = SoundManager::moveTexture().get();
  ASSERT_NE(moving, nullptr);

  Events::PlayerStopMove.Call();
  const engine::AudioSource* rolling = Playing("playerBikeRollTexture");
  ASSERT_NE(rolling, nullptr);
  EXPECT_EQ(rolling->volume(), 0) << "no switch was under way";
  // A switch between the loops sets this to the full time, and it then runs down to 0. What is
  // left of it decides the volume at which the next loop starts.
  EXPECT_EQ(SoundManager::lastSwitchDelay(), time);
  EXPECT_FALSE(SoundManager::isPlayerMoved());
  for (int frame = 0; frame < 3; ++frame) {
    harness.Step();
    EXPECT_NEAR(rolling->volume(), roll.volume * player().GetBoostedSpeedFactor(), 1e-4f);
  }
  // The move loop fades out and is then released.
  EXPECT_TRUE(SoundManager::moveTexture());
  // Past the full fade the move loop is gone from both sides: the manager's handle is empty and no
  // source plays the clip.
  harness.StepSeconds(time + 0.05f);
  EXPECT_FALSE(SoundManager::moveTexture());
  EXPECT_EQ(Playing("playerBikeMoveTexture"), nullptr);

  Events::PlayerStopMove.Call();
  // Breaks off the new switch partway, so that some of its time is left.
  harness.Step(3);
  const float left = SoundManager::lastSwitchDelay();
  ASSERT_GT(left, 0);
  ASSERT_LT(left, time);
  Events::PlayerStartMove.Call();
  const engine::AudioSource* started = Playing("playerBikeMoveTexture");
  ASSERT_NE(started, nullptr);
  // The move loop resumes in proportion to the time left. With a switch of 0.2 s and three frames
  // of 1/60 s, 0.15 s remain and the loop starts at 0.75 of its volume, so a short stop makes no
  // audible gap.
  EXPECT_NEAR(started->volume(), move.volume * left / time, 1e-5f);
  EXPECT_TRUE(SoundManager::isPlayerMoved());
  harness.StepSeconds(time + 0.05f);
  EXPECT_FALSE(SoundManager::rollTexture());
  EXPECT_EQ(Playing("playerBikeRollTexture"), nullptr);
  EXPECT_NE(Playing("playerBikeMoveTexture"), nullptr);
}

// The pool hands out the entity returned last: the landing sound gets the entity of the move loop that faded
// out during the jump, and starting the next move loop must not stop it through the old field.
TEST_F(SoundManagerTest, ALandingSoundOnTheEntityOfAnOldLoopPlaysOnWhenTheNextLoopStarts) {
  Ride();
  sound().playerStartClankDelay = 10;  // no clank meanwhile
  // Remembers the node by its address, to recognise its entity after the pool has taken it back
  // and handed it out again.
  const SoundManager::Node* faded = SoundManager::moveTexture().get();
  ASSERT_NE(faded, nullptr);
  Events::PlayerFallStarted.Call();
  harness.StepSeconds(SoundManager::inOutTime() + 0.05f);
  ASSERT_FALSE(SoundManager::moveTexture());

  // This one event starts both the landing sound and the next move loop, so the old field is dealt
  // with right after its entity has been reused.
  Events::PlayerFirstWheelLanded.Call();
  const engine::AudioSource* landing = Playing("playerLanded");
  ASSERT_NE(landing, nullptr);
  // The rest of the test means something only if the pool really reuses the entity, so this is
  // checked as well.
  EXPECT_EQ(&landing->gameObject(), &faded->gameObject()) << "the pool was expected to reuse the entity";
  EXPECT_NE(Playing("playerBikeMoveTexture"), nullptr);
}

TEST_F(SoundManagerTest, TheBoostLoopPlaysBetweenThePerfectParticles) {
  Ride();
  engine::Audio::StartRecording();
  Played();
  Events::PlayerPerfectParticlesStart.Call();
  EXPECT_EQ(Played(), (Names{"playerBoostStart", "playerBoostTexture"}));
  ASSERT_NE(Playing("playerBoostTexture"), nullptr);
  EXPECT_TRUE(Playing("playerBoostTexture")->loop);
  // A second start without an end in between must not leave the first loop running, since a single
  // end has to silence the boost.
  Events::PlayerPerfectParticlesStart.Call();
  EXPECT_EQ(CountPlaying("playerBoostTexture"), 1) << "a new boost replaces the loop";
  Events::PlayerPerfectParticlesEnd.Call();
  EXPECT_THAT(Played(), testing::Contains("playerBoostEnd"));
  EXPECT_EQ(CountPlaying("playerBoostTexture"), 0);
  EXPECT_FALSE(SoundManager::boostTexture());
}

TEST_F(SoundManagerTest, ACrashCutsEveryRiderLoopAtOnceAndStopsTheClank) {
  Ride();
  // Together with the boost this brings up all three loops: the move loop is still fading, while
  // the roll and boost loops have started.
  Events::PlayerStopMove.Call();
  Events::PlayerPerfectParticlesStart.Call();
  ASSERT_NE(Playing("playerBikeRollTexture"), nullptr);
  engine::Audio::StartRecording();
  Played();
  As(State::Pause, [] { Events::PlayerCrashed.Call(); });  // a pause keeps the crash from ending the race
  EXPECT_EQ(Played(), Names{"playerCrashed"});
  EXPECT_EQ(Playing("playerBikeMoveTexture"), nullptr);
  EXPECT_EQ(Playing("playerBikeRollTexture"), nullptr);
  EXPECT_EQ(Playing("playerBoostTexture"), nullptr);
  EXPECT_NE(Playing("playerCrashed"), nullptr) << "releasing the loops leaves the crash sound playing";
  // Four times the clank's start delay, so a repeat that survived the crash would have time to be
  // heard.
  harness.StepSeconds(1);
  EXPECT_EQ(Played(), Names{}) << "no clank after a crash";
}

// The clank repeats at the start delay over the speed factor until the rider drives on.
TEST_F(SoundManagerTest, TheClankRepeatsFasterWithSpeedUntilTheRiderDrivesOn) {
  Ride();
  engine::Audio::StartRecording();
  Events::PlayerStopMove.Call();
  std::vector<double> clanks;
  for (int frame = 0; frame < 90; ++frame) {
    // The record is read before the step, so the clank started by the event itself is noted at the
    // first frame. Each later one is noted with the time of the frame it came in.
    for (const auto& started : engine::Audio::TakeRecorded()) {
      if (started.clip == "playerBikeClank") clanks.push_back(engine::Time::time());
    }
    harness.Step();
  }
  ASSERT_GE(clanks.size(), 4u);
  // The speed factor counts up to 1 at most. At full speed the clanks are 0.25 s apart, at half
  // speed 0.5 s, and 90 frames leave room for the four demanded above.
  const float interval = sound().playerStartClankDelay / std::min(player().GetSpeedFactor(), 1.0f);
  // A clank can start only on a frame, so its time may be off by about a frame; the tolerance is
  // one and a half frames of 1/60 s.
  for (size_t i = 1; i < clanks.size(); ++i) EXPECT_NEAR(clanks[i] - clanks[i - 1], interval, 1.5 / 60);

  Events::PlayerStartMove.Call();
  // Empties the record before the wait, so that clanks from before the start are not counted
  // against it.
  Played();
  harness.StepSeconds(1);
  EXPECT_THAT(Played(), testing::Not(testing::Contains("playerBikeClank")));
}

TEST_F(SoundManagerTest, AtAStandstillTheNextClankNeverComes) {
  Menu();
  // The delay is divided by the speed factor, so at 0 it has no end. The first clank comes with
  // the event, and the repeat does not follow.
  ASSERT_EQ(player().GetSpeedFactor(), 0);
  As(State::Game, [] { Events::PlayerStopMove.Call(); });
  EXPECT_THAT(Played(), testing::Contains("playerBikeClank"));
  // The state reads Game for the whole three seconds, so it is not the missing race that keeps the
  // clank away.
  As(State::Game, [this] { harness.StepSeconds(3); });
  EXPECT_THAT(Played(), testing::Not(testing::Contains("playerBikeClank")));
}

struct Voice {
  const char* event;
  int SoundSettings::*probability;
  const char* voice;
  std::function<void()> raise;
};

TEST_F(SoundManagerTest, VoicesJoinByTheirPercentage) {
  Menu();
  // The jump takes its voice list from the trampoline used last, and the row below expects the
  // middle one.
  player().GetRearPoint()->lastTrampolineType = Trampoline::Type::Middle;
  for (const Voice& row : {
           Voice{"jump", &SoundSettings::playerJumpVoiceProbability, "playerJumpVoicesMiddle",
                 [] { As(State::Game, [] { Events::PlayerFallStarted.Call(); }); }},
           Voice{"landing", &SoundSettings::playerLandedVoiceProbability, "playerLandedVoices",
                 [] { As(State::Game, [] { Events::PlayerFirstWheelLanded.Call(); }); }},
           Voice{"crash", &SoundSettings::playerCrashedVoiceProbability, "playerCrashedVoices",
                 [] { As(State::Pause, [] { Events::PlayerCrashed.Call(); }); }},
           Voice{"hit", &SoundSettings::playerHitVoiceProbability, "playerHitVoices",
                 [] { Events::PlayerHitBot.Call(); }},
       }) {
    SCOPED_TRACE(row.event);
    // Fixes the random draws, so the count at 50 percent is the same on each run.
    engine::Random::Seed(11);
    // The numbers are the percentage, the raises, and the fewest and most voices allowed. 0 and
    // 100 percent must be exact. At 50 percent, 100 raises give 50 on average with a spread of 5,
    // so 30 to 70 leaves four spreads on either side.
    for (const auto& [percent, raises, lowest, highest] :
         {std::tuple{0, 20, 0, 0}, {100, 20, 20, 20}, {50, 100, 30, 70}}) {
      SCOPED_TRACE(percent);
      sound().*row.probability = percent;
      int voices = 0;
      for (int i = 0; i < raises; ++i) {
        row.raise();
        for (const std::string& name : Played()) voices += name == row.voice;
        harness.Step();
      }
      EXPECT_GE(voices, lowest);
      EXPECT_LE(voices, highest);
    }
    // Turns the voice off again, so the next row hears only its own.
    sound().*row.probability = 0;
  }
}

TEST_F(SoundManagerTest, EachTrampolineHasItsJumpVoices) {
  Menu();
  sound().playerJumpVoiceProbability = 100;
  for (const auto& [type, voice] : {std::pair{Trampoline::Type::Low, "playerJumpVoicesLow"},
                                    {Trampoline::Type::Middle, "playerJumpVoicesMiddle"},
                                    {Trampoline::Type::Hight, "playerJumpVoicesHight"}}) {
    player().GetRearPoint()->lastTrampolineType = type;
    As(State::Game, [] { Events::PlayerFallStarted.Call(); });
    // The order is part of the check: the clank, then the jump, then the voice that belongs to the
    // trampoline.
    EXPECT_THAT(Played(), testing::ElementsAre("playerBikeClank", "playerStartJump", voice));
  }
}

// A reset forgets a switch between the loops that is under way: its timer writes no more, and the next loop
// fades in from silence.
TEST_F(SoundManagerTest, AResetForgetsThatTheRiderMovedAndTheSwitchUnderWay) {
  Ride();
  // A stop followed at once by a start leaves a switch under way, which the asserts below confirm
  // before the reset.
  Events::PlayerStopMove.Call();
  Events::PlayerStartMove.Call();
  harness.Step();
  ASSERT_TRUE(SoundManager::isPlayerMoved());
  ASSERT_GT(SoundManager::lastSwitchDelay(), 0);

  Velora::Events::Reset.Call();
  EXPECT_FALSE(SoundManager::isPlayerMoved());
  // A timer that outlived the reset would write its remaining time in one of these frames.
  harness.Step(3);
  EXPECT_EQ(SoundManager::lastSwitchDelay(), 0);
  As(State::Game, [] { Events::PlayerStartMove.Call(); });
  ASSERT_NE(Playing("playerBikeMoveTexture"), nullptr);
  // With no switch time left the share to resume from is 0, so the loop starts silent.
  EXPECT_EQ(Playing("playerBikeMoveTexture")->volume(), 0);
}

TEST_F(SoundManagerTest, TheRiderHooksOutsideARacePlayNothing) {
  Menu();
  // None of the hooks is wrapped in As, so the state still reads Menu and they must leave the
  // manager's fields alone as well as stay silent.
  Events::PlayerStartMove.Call();
  Events::PlayerFallStarted.Call();
  Events::PlayerFirstWheelLanded.Call();
  EXPECT_EQ(Played(), Names{});
  EXPECT_FALSE(SoundManager::moveTexture());
  EXPECT_FALSE(SoundManager::isPlayerMoved());
}

// --- Sound zones -------------------------------------------------------------------------------------------

class SoundZoneTest : public SoundManagerTest {
 protected:
  static SoundTranslator& AddZone(
      engine::Vector3 position, SoundTranslator::TranslatorType type = SoundTranslator::TranslatorType::Car) {
    engine::GameObject& zone = engine::GameObject::Create("SoundZone");
    zone.transform().SetPosition(position);
    auto& translator = zone.AddComponent<SoundTranslator>();
    translator.translatorType = type;
    return translator;
  }

  // Meant to give the very same float as the zone's own measurement, since the test below sets
  // thresholds one float apart from it.
  static float DistanceToPlayer(const SoundTranslator& zone) {
    return (SoundTranslator::playerTransform()->position() - zone.transform().position()).Length();
  }
};

TEST_F(SoundZoneTest, ThePlayerEntersInsideTheDistanceAndLeavesBeyondItButNotExactlyAtIt) {
  Menu();
  // An uneven offset, about 12.47 long, so the threshold is tested on a distance that is not a
  // round number.
  SoundTranslator& zone = AddZone(player().GetPosition() + engine::Vector3{3.7f, 0.3f, 11.9f});
  const float distance = DistanceToPlayer(zone);
  // The nearest floats on either side of the distance. No value lies between them and it, so the
  // rows test the comparison itself.
  const float below = std::nextafter(distance, 0.0f), above = std::nextafter(distance, 100.0f);
  Record({"PlayerReachedSoundTranslator", "PlayerLeftSoundTranslator"});
  // The rows build on each other. At exactly the distance nothing changes: a player outside stays
  // outside in the second row, and one inside stays inside in the fourth. Entering needs a larger
  // threshold, leaving a smaller one.
  for (const auto& [activation, events, inside] : {
           std::tuple{below, Names{}, false},
           {distance, Names{}, false},
           {above, Names{"PlayerReachedSoundTranslator"}, true},
           {distance, Names{}, true},
           {above, Names{}, true},
           {below, Names{"PlayerLeftSoundTranslator"}, false},
       }) {
    SCOPED_TRACE(activation - distance);
    zone.activationDistance = activation;
    harness.Step();
    // Compared exactly, because the slightest movement would make the rows meaningless.
    ASSERT_EQ(DistanceToPlayer(zone), distance) << "the player must stand still";
    EXPECT_EQ(TakeEvents(), events);
    EXPECT_EQ(zone.isPlayerInZone, inside);
    EXPECT_EQ(CountPlaying("carTexture"), inside ? 1 : 0);
  }
}

TEST_F(SoundZoneTest, EachZonePlaysItsOwnLoopFromWhereItStands) {
  Menu();
  // Both zones stand on the player, so a single frame enters the two of them.
  SoundTranslator& river = AddZone(player().GetPosition(), SoundTranslator::TranslatorType::River);
  SoundTranslator& train = AddZone(player().GetPosition(), SoundTranslator::TranslatorType::WestTrain);
  harness.Step();
  EXPECT_THAT(Played(), testing::UnorderedElementsAre("riverTexture", "westTrainTexture"));
  ASSERT_EQ(SoundManager::soundTranslatorsInfo().size(), 2u);
  const engine::AudioSource* flowing = Playing("riverTexture");
  ASSERT_NE(flowing, nullptr);
  EXPECT_TRUE(flowing->loop);
  // The source hangs below the zone in the hierarchy, so the sound comes from the zone's place and
  // moves along with it.
  EXPECT_TRUE(flowing->transform().IsChildOf(river.transform()));

  // Reaching the same zone again replaces its loop.
  Events::PlayerReachedSoundTranslator.Call(&river);
  EXPECT_EQ(CountPlaying("riverTexture"), 1);
  EXPECT_NE(Playing("riverTexture"), nullptr);
  EXPECT_EQ(SoundManager::soundTranslatorsInfo().size(), 2u);

  // A zone released with the player inside tells it left, which stops its loop.
  Record({"PlayerLeftSoundTranslator"});
  train.Dispose();
  EXPECT_EQ(TakeEvents(), Names{"PlayerLeftSoundTranslator"});
  EXPECT_EQ(CountPlaying("westTrainTexture"), 0);
  EXPECT_EQ(SoundManager::soundTranslatorsInfo().size(), 1u);

  // A pause holds the zone loops and a resume lets them go on.
  Events::PauseState.Call();
  // Accepts both ways of holding a loop: taken off the list of playing sources, or kept on it as
  // paused.
  EXPECT_TRUE(Playing("riverTexture") == nullptr || Playing("riverTexture")->isPaused());
  Events::Resume.Call();
  EXPECT_NE(Playing("riverTexture"), nullptr);

  // Drops the remaining zone although the player still stands in it, and no event of leaving is
  // needed for that.
  Events::GiftState.Call();
  EXPECT_EQ(CountPlaying("riverTexture"), 0);
  EXPECT_TRUE(SoundManager::soundTranslatorsInfo().empty());
}

TEST_F(SoundZoneTest, ACrossingsZoneGoesBackToThePoolWithItsSpawnerAndComesOutAfresh) {
  using Velora::Managers::PoolsManager;
  Menu();
  auto& spawner = PoolsManager::CreateElement<Entities::CarSpawner>();
  ASSERT_NE(spawner.soundTranslator, nullptr);
  // The zone belongs to the spawner. The reference stays usable after Dispose, because the pool
  // keeps the objects for reuse.
  SoundTranslator& zone = *spawner.soundTranslator;
  // The zone's middle on the player.
  engine::Transform& place = spawner.transform();
  // Subtracts the zone's offset from its spawner: if the zone lies 5 ahead of the spawner, the
  // spawner is put 5 behind the player.
  place.SetPosition(player().GetPosition() - (zone.transform().position() - place.position()));
  harness.Step();
  ASSERT_TRUE(zone.isPlayerInZone);
  EXPECT_EQ(CountPlaying("carTexture"), 1);

  Record({"PlayerLeftSoundTranslator"});
  // Releasing the spawner must release its zone too, and the zone then reports that the player
  // left, which stops the loop.
  spawner.Dispose();
  EXPECT_EQ(TakeEvents(), Names{"PlayerLeftSoundTranslator"});
  EXPECT_EQ(CountPlaying("carTexture"), 0);
  EXPECT_TRUE(SoundManager::soundTranslatorsInfo().empty());

  // The pool hands out the same spawner, so `zone` now shows the state of a reused zone: active
  // again, but with the player not yet inside until a frame has measured the distance.
  ASSERT_EQ(&PoolsManager::CreateElement<Entities::CarSpawner>(), &spawner);
  EXPECT_TRUE(zone.gameObject().activeInHierarchy());
  EXPECT_FALSE(zone.isPlayerInZone);
  harness.Step();
  EXPECT_EQ(CountPlaying("carTexture"), 1);
}

// --- The race frame ----------------------------------------------------------------------------------------

TEST_F(SoundManagerTest, RidingWithTheLoopsAndAZoneAllocatesNothing) {
  Ride();
  engine::GameObject& zone = engine::GameObject::Create("SoundZone");
  auto& translator = zone.AddComponent<SoundTranslator>();
  // Large enough to keep the player inside for the whole ride. The second zone has a distance of 0
  // and cannot be entered, so both outcomes of the check run in the measured frames.
  translator.activationDistance = 1000;
  engine::GameObject::Create("FarSoundZone").AddComponent<SoundTranslator>().activationDistance = 0;
  // Always on the same stretch, so that no new track is built: a roll with its clanks, then a drive.
  const auto ride = [this] {
    Teleport(50);
    Events::PlayerStopMove.Call();
    harness.StepSeconds(0.4f);
    Events::PlayerStartMove.Call();
    harness.StepSeconds(0.4f);
  };
  // Warm-up rides, so that pools and buffers reach their size before allocations are counted.
  for (int i = 0; i < 4; ++i) ride();
  // These two make sure that the loops and the zone are really at work; otherwise a count of 0
  // would prove nothing.
  ASSERT_TRUE(translator.isPlayerInZone);
  ASSERT_TRUE(SoundManager::moveTexture());
  EXPECT_EQ(test::CountAllocations(ride), 0);
}

// Whole races of the autopilot, with every sound given a clip. The bound is that of the races without sound:
// what allocates at all is the game's own work (saves at the finish, pools that still grow), never a sound.
TEST_F(SoundManagerTest, RaceFramesWithEverySoundHardlyEverAllocate) {
  EditSettings([] { Managers::SettingsManager::settings().freeRevive = true; });
  Velora::App::Autopilot::Install();
  Boot();
  // Two of the four races are warm-up. The frame limit is three minutes at 60 frames a second and
  // only ends a race that hangs.
  constexpr int kWarmUpRaces = 2, kRaces = 4, kMaxRaceFrames = 3 * 60 * 60;
  int frames = 0, allocatingFrames = 0, framesWithTheMoveLoop = 0;
  for (int race = 0; race < kRaces; ++race) {
    ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Game; }, kMaxRaceFrames));
    for (int frame = 0; frame < kMaxRaceFrames && CurrentState() == State::Game; ++frame) {
      // Asks for each frame whether it allocated at all, not how often, since the bound is on the
      // share of such frames.
      const bool allocated = test::CountAllocations([this] { harness.Step(); }) > 0;
      // The warm-up races are stepped in full, but leave the counters untouched.
      if (race < kWarmUpRaces) continue;
      ++frames;
      allocatingFrames += allocated;
      framesWithTheMoveLoop += CountPlaying("playerBikeMoveTexture");
    }
    // Waits for the race to reach its finish, so that the next round waits for a new Game state
    // and does not take up the old one.
    ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Finish; }, kMaxRaceFrames));
  }
  // Shows that the move loop was heard in the measured frames, so the next bound is really about
  // racing with sound.
  EXPECT_GT(framesWithTheMoveLoop, frames / 2);
  // Fewer than one frame in fifty may allocate: of 6000 measured frames, at most 119.
  EXPECT_LT(allocatingFrames, frames / 50);
}

}  // namespace
