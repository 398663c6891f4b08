/*
 * Drives the result, revive and duel screens of the booted game and checks what they offer, when
 * their buttons take presses, what they pay and which state follows. The tests write the shared
 * static managers (states, counters, levels, tokens) directly, raise a screen, then step the
 * harness clock to the moment of interest. Events named to Record are collected and handed over by
 * TakeEvents, so order and absence are tested as well. Rewarded videos do not play: the fixture
 * holds the request until AnswerVideo runs its callback. Whatever a case depends on must be set
 * before its screen is shown.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/race_log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/currency_receiver_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/widgets/small_widgets.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using RewardType = CounterManager::RewardType;
using VideoButtonType = Finish::VideoButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

using test::FindOne;

// A null pointer counts as not shown, and IsPressable leans on that: its IsShown comes first, so a
// missing button is never asked whether it is interactable.
bool IsShown(const Velora::Entities::Node* node) { return node && test::Shown(*node); }

bool IsPressable(const Velora::Entities::Button* button) {
  return IsShown(button) && button->IsInteractable();
}

// A mission counts as active while its reward has not been received, so the flag written is the
// inverse of the argument. With an empty mission list this does nothing.
void SetMissionsActive(bool active) {
  for (const auto& mission : MissionsManager::missions()) mission->rewardReceived = !active;
}

// The booted game in the menu, with the preloader gone and rewarded videos answered by the test.
class ResultsTest : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
    SetVideos(true);
  }

  // Safe to call repeatedly, since it just reinstalls the same two hooks. They capture the fixture
  // and read videoAvailable when they are called, so the latest value counts. The show hook does
  // not answer by itself; it stores the tag and the callback, which leaves a test free to inspect
  // the screen between the request and the answer.
  void SetVideos(bool available) {
    videoAvailable = available;
    Incentivized::isAvailable = [this](std::string_view) { return videoAvailable; };
    Incentivized::show = [this](std::string_view tag, const Incentivized::Callback& callback) {
      videoTag = std::string(tag);
      pendingVideo = callback;
    };
  }
  // Needs a video that was requested and not yet answered. The callback is taken out of the field
  // before it runs, so a new request made from inside it is not wiped afterwards.
  void AnswerVideo(bool rewarded) { std::exchange(pendingVideo, nullptr)(rewarded); }

  // Shows a result screen as the finish of a race does.
  template <class T>
  T& ShowResult() {
    // The two states are written without raising any state event, and Show is then called by hand.
    // The previous state matters: coming from Settings instead of Game, a result skips its long
    // entrance, so that test sets the states itself.
    StatesManager::previousState() = State::Game;
    StatesManager::currentState() = State::Finish;
    T& screen = FindOne<T>();
    screen.Show();
    return screen;
  }

  // Seconds until the button takes presses, within `limit`.
  std::optional<float> SecondsUntilPressable(const Velora::Entities::Button& button, float limit) {
    // The check comes before the step, so a button that is already pressable gives 0, and the
    // result is exact to one frame. The game has really advanced by the returned time, and a
    // caller goes on from there. An empty result means the limit passed.
    for (float seconds = 0; seconds <= limit; seconds += engine::Harness::kFrameSeconds) {
      if (IsPressable(&button)) return seconds;
      harness.Step();
    }
    return std::nullopt;
  }

  // Taps the button where it is on the screen.
  void Tap(const Velora::Entities::Button& button) {
    // Goes through the pointer at the button's place on the canvas rather than calling its
    // handler, so the press also depends on the button being reachable at that moment.
    harness.Tap(engine::Canvas::ScreenPosition(button.gameObject()));
  }

  bool videoAvailable = true;
  std::string videoTag;
  Incentivized::Callback pendingVideo;
};

// The offers

TEST_F(ResultsTest, TheOffersTakeTurnsSkipWhatIsNotThereAndGiveWayToTheBikeEveryTenthGame) {
  // The table needs a bike that a video can unlock, a current bike that is not rented and at least
  // one mission. Without them the Bike and Missions rows could not come out as written.
  ASSERT_GE(BikesManager::GetVideoCellToUnlock(), 0);
  ASSERT_FALSE(BikesManager::IsCurrentBikeRented());
  ASSERT_FALSE(MissionsManager::missions().empty());
  auto& lose = FindOne<Lose>();
  Finish::currentVideoButtonType() = VideoButtonType::None;
  // The rows run in sequence on the same screen and each depends on the offer left by the one
  // before. The turn they describe is Coins, Gems, Missions, Bike, Share, Rate and round again,
  // where an offer that does not apply is passed over. From Gems with missions still active, for
  // example, Missions and the unforced Bike drop out and Share is next.
  const struct {
    int games, coins;
    bool missionActive, video;
    VideoButtonType offer;
    bool shown;
  } steps[] = {
      {1, 5, true, true, VideoButtonType::Coins, true},
      {2, 0, true, true, VideoButtonType::Gems, true},   // no coins to double
      {3, 0, true, true, VideoButtonType::Share, true},  // missions still running, the bike only by force
      {4, 0, true, false, VideoButtonType::Rate, true},  // service offers need no video
      {5, 0, true, true, VideoButtonType::Gems, true},   // round again, past the coins
      {10, 0, true, true, VideoButtonType::Bike, true},  // forced, whatever came before
      {11, 0, false, false, VideoButtonType::Missions, false},  // resumes after the gems; no video to show it
      {12, 3, true, true, VideoButtonType::Share, true},
      {20, 3, true, true, VideoButtonType::Bike, true},
      {20, 3, true, true, VideoButtonType::Bike, true},  // forced twice: the stash keeps the bike
      {21, 3, true, true, VideoButtonType::Share, true},
  };
  // A forced bike stashes the offer it interrupts. At 10 games it interrupts Gems, so 11 goes on
  // with Missions. At 20 it is forced twice, the second time over itself, so 21 goes on from Bike
  // and gives Share; had the stash still held the Share of game 12, the result would be Rate.
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& step = steps[row];
    SCOPED_TRACE(row);
    CounterManager::values().gamesCount = step.games;
    CounterManager::values().levelCoins = step.coins;
    SetMissionsActive(step.missionActive);
    SetVideos(step.video);
    lose.ResetVideoButtons();
    lose.RefreshVideoRewardButtonState(true);
    EXPECT_EQ(Finish::currentVideoButtonType(), step.offer);
    // The Lose screen is not raised in this test, so the button's own active flag is accepted as
    // well as its being visible.
    EXPECT_EQ(IsShown(lose.GetVideoRewardButton()) || lose.GetVideoRewardButton()->gameObject().activeSelf(),
              step.shown);
  }
}

// Both halves run with a game count of 10, which would normally force the bike. Passing false
// leaves the offer at Gems. With a rented bike the force does not apply, and the turn goes on from
// Gems past the active missions and the bike to Share.
TEST_F(ResultsTest, NoOfferTurnsWithoutAnActiveButtonAndARentedBikeIsNeverOfferedABike) {
  auto& lose = FindOne<Lose>();
  Finish::currentVideoButtonType() = VideoButtonType::Gems;
  CounterManager::values().gamesCount = 10;
  lose.RefreshVideoRewardButtonState(false);
  EXPECT_EQ(Finish::currentVideoButtonType(), VideoButtonType::Gems);

  BikesManager::SetRentedBike(BikesManager::GetRandomBikeData());
  SetMissionsActive(true);
  lose.RefreshVideoRewardButtonState(true);
  EXPECT_EQ(Finish::currentVideoButtonType(), VideoButtonType::Share);
}

// The entrances

TEST_F(ResultsTest, TheEntranceWaitsForTheLocationProgressToShow) {
  // The times add up from parts. A finish takes 0.9 s and a crash 0.65 s; showing the location
  // progress adds 1.2 s, and a full location another 0.6 s. So a win with a full location gives
  // 0.9 + 1.2 + 0.6 = 2.7, and a crash with one gives 0.65 + 1.8 = 2.45.
  const struct {
    const char* name;
    bool won, updated, full, crashed;
    float collect;  // seconds until it takes presses
  } cases[] = {
      {"won, no progress", true, false, false, false, 0.9f},
      {"won, progress", true, true, false, false, 2.1f},
      {"won, location full", true, true, true, false, 2.7f},
      {"lost", false, false, false, false, 0.9f},
      {"crashed", false, false, false, true, 0.65f},
      {"crashed, location full", false, true, true, true, 2.45f},
  };
  Location& location = LocationsManager::GetCurrentLocation();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    LocationsManager::isCurrentProgressUpdated() = row.updated;
    location.SetProgress(row.full ? location.GetTarget() : location.GetTarget() / 2);
    PlayerManager::player()->state =
        row.crashed ? Entities::Character::State::Crash : Entities::Character::State::Finish;
    // The cast gives both branches the common type Finish&; Complete& and Lose& alone have none.
    // Just the chosen branch runs, so one screen is shown per row.
    Finish& screen = row.won ? static_cast<Finish&>(ShowResult<Complete>()) : ShowResult<Lose>();
    const auto seconds = SecondsUntilPressable(*screen.collectButton, 4);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, row.collect, 0.05f);
    if (row.crashed) {
      EXPECT_FALSE(IsShown(screen.GetVideoRewardButton()));
    }
    // Rows reuse the same screens, so the current one is taken down and given a frame before the
    // next row measures its entrance from the start.
    screen.InstantHide();
    harness.Step();
  }
}

// With Settings as the previous state, the button must be pressable right after the plain showing
// animation instead of after the 0.9 s or more of a fresh result, and the animated parent must
// already stand at full scale.
TEST_F(ResultsTest, BackFromTheSettingsTheResultIsThereAtOnceAndPressable) {
  StatesManager::previousState() = State::Settings;
  StatesManager::currentState() = State::Finish;
  auto& complete = FindOne<Complete>();
  complete.Show();
  harness.StepSeconds(complete.showingAnimationTime + 0.05f);
  EXPECT_TRUE(IsPressable(complete.collectButton));
  EXPECT_FLOAT_EQ(complete.animatedParent->GetScaleX(), 1);
}

TEST_F(ResultsTest, TheTutorialsResultShowsItsCupOffersNothingAndEndsTheTutorial) {
  LevelsManager::isTutorial() = true;
  // Recording starts before the screen is shown, so a request raised during Show itself is caught
  // too. The match on a single element also proves that the tutorial is not ended twice.
  Record({"TutorialFinishRequest"});
  auto& complete = ShowResult<Complete>();
  harness.StepSeconds(1);
  EXPECT_TRUE(IsShown(complete.tutorialCup));
  EXPECT_TRUE(IsShown(complete.texts.tutorialCompleted));
  EXPECT_FALSE(IsShown(complete.defaultCup));
  EXPECT_FALSE(IsShown(complete.texts.win));
  EXPECT_FALSE(IsShown(complete.GetVideoRewardButton()));
  EXPECT_THAT(TakeEvents(), ElementsAre("TutorialFinishRequest"));
}

TEST_F(ResultsTest, LosingAlternatesTheHintsAndACrashWithoutAFlipKeepsItsText) {
  auto& lose = FindOne<Lose>();
  Entities::Player& player = *PlayerManager::player();
  // Finished races take the two hints in turn. A crash without a flip leaves the text of the race
  // before it, so the third row repeats the second, while a crash during a flip puts up its own
  // hint. The last row is a normal finish again and shows the first hint.
  const struct {
    bool crashed, flipStarted;
    std::string hint;
    bool placeShown;
  } races[] = {
      {false, false, "MORE FLIPS - MORE SPEED", true}, {false, false, "WIN THE RACE TO ADVANCE", true},
      {true, false, "WIN THE RACE TO ADVANCE", false}, {true, true, "RELEASE TO STOP FLIPPING", false},
      {false, false, "MORE FLIPS - MORE SPEED", true},
  };
  LevelsManager::currentLevelSucceed() = false;
  for (size_t row = 0; row < std::size(races); ++row) {
    SCOPED_TRACE(row);
    player.state =
        races[row].crashed ? Entities::Character::State::Crash : Entities::Character::State::Finish;
    player.isFlipStarted = races[row].flipStarted;
    StatesManager::currentState() = State::Finish;
    lose.OnFinishState();
    harness.Step();
    EXPECT_EQ(lose.texts.lose->GetValue(), races[row].hint);
    EXPECT_EQ(IsShown(lose.texts.place), races[row].placeShown);
    // The title and the place exclude each other: a finished race shows the place, a crashed one
    // the title.
    EXPECT_EQ(IsShown(lose.texts.title), !races[row].placeShown);
    lose.InstantHide();
  }
}

// Collecting

TEST_F(ResultsTest, CollectingNoCoinsFadesOutAtOnceAndGoesToTheMenu) {
  // Both amounts are cleared, the plain one and the boosted one. With nothing to fly to the
  // counter, the screen must not wait for a landing; the particle request is recorded just to show
  // that it does not come.
  CounterManager::values().levelCoins = 0;
  CounterManager::values().levelCoinsWithBoost = 0;
  auto& complete = ShowResult<Complete>();
  harness.StepSeconds(1);
  Record({"CoinsParticleNodeRequest", "FinishNextButtonClicked", "MenuState"});
  complete.OnCollectButtonClicked();
  harness.StepSeconds(complete.hidingAnimationTime + 0.1f);
  EXPECT_THAT(TakeEvents(), ElementsAre("FinishNextButtonClicked", "MenuState"));
}

// The real program with the autopilot at the controls.
class WholeRaceResultsTest : public test::GameTest {};

TEST_F(WholeRaceResultsTest, AWholeRaceIsPaidWhenItsCoinsReachTheCounter) {
  // The autopilot and the log are installed before the boot, so they are in place for the whole
  // run from the first state on.
  App::Autopilot::Install();
  const App::RaceLog& log = App::RaceLog::Install();
  Boot();
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Game; }, 600));
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Finish; }, 3 * 60 * 60))
      << static_cast<int>(CurrentState());
  ASSERT_EQ(log.results.size(), 1u);
  // Both values are read as soon as the finish state is reached, before the coins land. The
  // boosted amount is the one that gets paid.
  const int before = CounterManager::values().coins;
  const int earned = CounterManager::values().levelCoinsWithBoost;
  ASSERT_GT(earned, 0);
  std::optional<int> atArrival;
  // Keeps the balance at the first landing; later landings of the same payment must not overwrite
  // it.
  Events::CoinToCounterFinish += [&atArrival] {
    if (!atArrival) atArrival = CounterManager::values().coins;
  };
  ASSERT_TRUE(harness.StepUntil([&atArrival] { return atArrival.has_value(); }, 600));
  EXPECT_EQ(*atArrival, before);  // the counter moves with the icon, not earlier
  // The event comes before the credit. At the landing the balance is still the old one, and one
  // frame later the whole amount is there.
  harness.Step();
  EXPECT_EQ(CounterManager::values().coins, before + earned);
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Menu; }, 600));
  // The control lock must be gone once the menu is reached, or the player could not press anything
  // there.
  EXPECT_FALSE(FindOne<LockControl>().isCreated);
}

// Revive

class ReviveTest : public ResultsTest {
 protected:
  // The counter includes the crash that led here: 1 offers the free revive, 2 the video or the
  // collect. Recording starts before the state change so that nothing raised on entry is lost, and
  // the list is wide so that an unexpected resume, restart or payment breaks the exact matches.
  Revive& EnterRevive(int counter) {
    PlayerManager::reviveCounter() = counter;
    Record({"Pause", "ReviveStateLoaded", "Resume", "RestartFromRevive", "MenuState", "CoinToCounterFinish"});
    ChangeState(State::Revive);
    return FindOne<Revive>();
  }
};

TEST_F(ReviveTest, AFreeReviveShowsItsButtonsPausesTheRaceThenWaitsOnTheWallClockForTheNoThanks) {
  auto& revive = EnterRevive(1);
  EXPECT_TRUE(IsShown(revive.freeReviveButton));
  EXPECT_FALSE(IsShown(revive.videoReviveButton));
  harness.StepSeconds(1.25f);
  EXPECT_FALSE(revive.freeReviveButton->IsInteractable());
  EXPECT_THAT(TakeEvents(), IsEmpty());

  harness.StepSeconds(0.1f);
  EXPECT_THAT(TakeEvents(), ElementsAre("Pause"));
  EXPECT_TRUE(IsPressable(revive.freeReviveButton));
  EXPECT_FALSE(IsShown(revive.noThanksButton));
  // Neither the frozen time nor a second pause holds the wall clock.
  engine::Time::SetTimeScale(0);
  harness.StepSeconds(0.15f);
  // This pause is raised by the test, so the one Pause taken next is its own and not a repeat by
  // the screen.
  Events::Pause.Call();
  EXPECT_THAT(TakeEvents(), ElementsAre("Pause"));
  harness.StepSeconds(0.25f);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  harness.StepSeconds(0.1f);
  EXPECT_THAT(TakeEvents(), ElementsAre("ReviveStateLoaded"));

  harness.StepSeconds(1.9f);
  EXPECT_FALSE(IsShown(revive.noThanksButton));
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(IsPressable(revive.noThanksButton));
  EXPECT_FLOAT_EQ(revive.noThanksText->GetFade(), 1);
}

// Four seconds lie well past the moments at which the loaded event and the no-thanks button would
// come with a video to offer. Pause alone in the list shows that neither step was started.
TEST_F(ReviveTest, WithoutAVideoALaterCrashOffersOnlyTheCollectAndNoLateStep) {
  SetVideos(false);
  auto& revive = EnterRevive(2);
  harness.StepSeconds(4);
  EXPECT_TRUE(IsPressable(revive.collectButton));
  for (auto* hidden : {revive.freeReviveButton, revive.videoReviveButton, revive.noThanksButton}) {
    EXPECT_FALSE(IsShown(hidden));
  }
  EXPECT_THAT(TakeEvents(), ElementsAre("Pause"));
}

TEST_F(ReviveTest, LeavingTheStateWithinItsFirstSecondsCancelsThePauseAndTheNoThanks) {
  // The state is left after one second, before the pause is due. The second case writes the
  // current state without raising an event, so the delayed steps cannot count on being told; they
  // have to hold back on the state itself.
  const struct {
    const char* name;
    std::function<void()> leave;
  } cases[] = {
      {"to the settings", [] { StatesManager::ChangeState(State::Settings); }},
      {"the state alone", [] { StatesManager::currentState() = State::Game; }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto& revive = EnterRevive(1);
    harness.StepSeconds(1);
    row.leave();
    harness.StepSeconds(4);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(IsPressable(revive.noThanksButton));
    // The second case leaves the screen up without a state change, so it is taken down by hand and
    // the game goes back to the menu before the next row.
    revive.InstantHide();
    ChangeState(State::Menu);
    harness.StepSeconds(1);
  }
}

TEST_F(ReviveTest, AVideoReviveGoesToPrepareAndAFailedOneShakesTheButton) {
  auto& revive = EnterRevive(2);
  harness.StepSeconds(1.4f);
  Tap(*revive.videoReviveButton);
  EXPECT_EQ(videoTag, "incentivized_revive");
  // A refused video keeps the player in the revive and the button usable: the same button is
  // tapped again and the second video is answered with success.
  AnswerVideo(false);
  EXPECT_TRUE(revive.videoReviveButton->GetTween(ExtendedButton::shakeTweenName));
  EXPECT_EQ(CurrentState(), State::Revive);
  Tap(*revive.videoReviveButton);
  AnswerVideo(true);
  EXPECT_EQ(CurrentState(), State::Prepare);
  EXPECT_FALSE(revive.isCreated);
}

TEST_F(ReviveTest, GivingUpWithoutCoinsRestartsAtOnceResumingFirst) {
  CounterManager::values().levelCoins = 0;
  auto& revive = EnterRevive(2);
  harness.StepSeconds(4);
  // Drops the events of the entrance, so the list below holds what giving up causes and nothing
  // else.
  TakeEvents();
  Tap(*revive.noThanksButton);
  harness.StepSeconds(1);
  // Resume has to come before the restart, otherwise the menu would be entered with the game still
  // paused. No landing event is in the list, as there are no coins to wait for.
  EXPECT_THAT(TakeEvents(), ElementsAre("Resume", "RestartFromRevive", "MenuState"));
  EXPECT_FALSE(StatesManager::isPaused());
}

// An earlier duel of gems leaves its type displayed; the revive pays its coins all the same.
TEST_F(ReviveTest, GivingUpPaysTheCoinsWhateverTypeADuelLeftAndRestartsWhenTheyLand) {
  // The displayed type says gems while there are no gems to pay, so a payment that followed that
  // type would add nothing. The amounts differ on purpose: 12, the boosted one, must be both the
  // number shown and the number credited.
  CurrencyReceiverManager::displayedRewardType() = RewardType::Gems;
  CounterManager::values().levelCoins = 10;
  CounterManager::values().levelCoinsWithBoost = 12;
  CounterManager::values().levelGems = 0;
  const int before = CounterManager::values().coins;
  SetVideos(false);
  auto& revive = EnterRevive(2);
  harness.StepSeconds(1.6f);
  EXPECT_EQ(revive.rewardAmountText->GetValue(), "12");
  TakeEvents();
  Tap(*revive.collectButton);
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Menu; }, 300));
  EXPECT_EQ(CounterManager::values().coins, before + 12);
  EXPECT_THAT(TakeEvents(), ElementsAre("CoinToCounterFinish", "Resume", "RestartFromRevive", "MenuState"));
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(FindOne<LockControl>().isCreated);
}

TEST_F(ReviveTest, ARestartWhoseCoinNeverLandsGoesOnAfterATimeOut) {
  const struct {
    const char* name;
    float pressAt;
    std::function<void()> arrange;
  } cases[] = {
      // The pause holds still the coin of a press that comes before its second pause-all.
      {"pressed right after the pause", 1.32f, [] {}},
      // Without the counters the arrival runs at once, without the event.
      {"no counters", 1.6f, [] { FindOne<Currency>().InstantHide(); }},
  };
  for (const auto& row : cases) {
    // Each case runs in a process of its own, so the stuck coin, the hidden counters and the
    // changed balance of one cannot reach the other.
    test::InChildProcess([&] {
      CounterManager::values().levelCoins = 10;
      CounterManager::values().levelCoinsWithBoost = 10;
      SetVideos(false);
      auto& revive = EnterRevive(2);
      harness.StepSeconds(row.pressAt);
      row.arrange();
      // The handler is called directly, so the press falls exactly at the chosen moment.
      revive.OnCollectClicked();
      // The time-out is the flight time plus one second. A tenth before it the revive must still
      // be waiting, and shortly after it the menu must come, with the lock released even though no
      // coin landed.
      const float timeout = SettingsManager::settings().coinToCounterTime + 1;
      harness.StepSeconds(timeout - 0.1f);
      EXPECT_EQ(CurrentState(), State::Revive) << row.name;
      ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Menu; }, 60)) << row.name;
      harness.StepSeconds(0.5f);
      EXPECT_FALSE(FindOne<LockControl>().isCreated) << row.name;
    });
  }
}

// Restarts

TEST_F(ResultsTest, ARestartFromAPausedResultResumesBeforeTheMenu) {
  // Without coins the restart has no flight to wait for, which leaves the pause as the one thing
  // to undo. Resume must precede MenuState so that the menu does not start paused.
  CounterManager::values().levelCoins = 0;
  auto& lose = ShowResult<Lose>();
  harness.StepSeconds(1.5f);
  Events::Pause.Call();
  ASSERT_TRUE(StatesManager::isPaused());
  Record({"Resume", "MenuState"});
  lose.OnRestartButtonClicked();
  harness.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("Resume", "MenuState"));
  EXPECT_FALSE(StatesManager::isPaused());
}

TEST_F(ResultsTest, ASocialGroupWithoutButtonsStillResetsItsRateAnimation) {
  auto& group = FindOne<Lose>().socialButtonsGroup;
  // With no buttons there is none to move on to, so the call must leave the shared index at 3.
  group->interchangeableButtons.clear();
  SocialButtonsGroup::activeSocialButtonIndex() = 3;
  group->ActivateNextSocialButton();
  EXPECT_EQ(SocialButtonsGroup::activeSocialButtonIndex(), 3);
}

TEST_F(ResultsTest, TheSocialButtonsTakeTurnsAcrossGroups) {
  SocialButtonsGroup& lose = *FindOne<Lose>().socialButtonsGroup;
  SocialButtonsGroup& complete = *FindOne<Complete>().socialButtonsGroup;
  // The index is shared by the groups, so a turn taken on one screen moves the other on. Starting
  // from 0, the four calls give Instagram, Twitter and Facebook and then wrap round to Instagram.
  SocialButtonsGroup::activeSocialButtonIndex() = 0;
  std::vector<std::string> shown;
  for (SocialButtonsGroup* group : {&lose, &complete, &lose, &complete}) {
    group->ActivateNextSocialButton();
    for (auto* button : group->interchangeableButtons) {
      if (button->gameObject().activeSelf()) shown.push_back(button->GetName());
    }
  }
  EXPECT_THAT(shown, ElementsAre("Instagram", "Twitter", "Facebook", "Instagram"));
}

// Duels

TEST_F(ResultsTest, AGemsDuelWithoutCoinsStillPaysItsGems) {
  // Having no coins must not be taken for having no reward. The test presses nothing: the lost
  // duel pays its 7 gems and goes on to the duel offer by itself.
  LevelsManager::currentLevelType() = LevelType::PVP;
  LevelsManager::currentLevelSucceed() = false;
  CurrencyReceiverManager::displayedRewardType() = RewardType::Gems;
  CounterManager::values().levelCoins = 0;
  CounterManager::values().levelCoinsWithBoost = 0;
  CounterManager::values().levelGems = 7;
  const int before = CounterManager::values().gems;
  auto& duel = ShowResult<FinishPVP>();
  EXPECT_TRUE(IsShown(duel.gemImage));
  EXPECT_FALSE(IsShown(duel.coinImage));
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::OfferPVP; }, 300));
  EXPECT_EQ(CounterManager::values().gems, before + 7);
}

TEST_F(ResultsTest, AWonDuelWithOneTokenLeftOffersNoDoubleAndCollectsAfterALittleWhile) {
  LevelsManager::currentLevelType() = LevelType::PVP;
  LevelsManager::currentLevelSucceed() = true;
  CurrencyReceiverManager::displayedRewardType() = RewardType::Coins;
  CounterManager::values().levelCoinsWithBoost = 0;
  // One token short of the goal, the win supplies the last one, so a doubled reward would have
  // nothing to add and the button is left out. The press on collect brings the count to the full
  // number at once.
  PVPManager::currentTokensCollected() = PVPManager::neededTokens - 1;
  auto& duel = ShowResult<FinishPVP>();
  EXPECT_FALSE(IsShown(duel.tokensLeftText));
  const auto seconds = SecondsUntilPressable(*duel.collectButton, 3);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 1 + 0.7f + 0.2f, 0.05f);
  EXPECT_FALSE(IsShown(duel.doubleCollectButton));
  Tap(*duel.collectButton);
  EXPECT_EQ(PVPManager::currentTokensCollected(), PVPManager::neededTokens);
}

TEST_F(ResultsTest, TheDuelBarAnimatesOnlyTheTokensGainedSinceItWasLastShown) {
  auto& popup = FindOne<Popups::PVP>();
  const int start = PVPManager::currentTokensCollected();
  // Three more tokens must not fill the bar, since a full one grants the reward bike instead of
  // showing the progress.
  ASSERT_LT(start + 3, PVPManager::neededTokens);
  const auto text = [&popup] { return popup.progressText->GetValue(); };
  const auto shown = [](int tokens) {
    return std::to_string(tokens) + "/" + std::to_string(PVPManager::neededTokens);
  };
  Record({"DuelProgressbarStarted"});

  ChangeState(State::OfferPVP);
  EXPECT_EQ(text(), shown(start));
  harness.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  popup.OnBackButtonClicked();
  harness.StepSeconds(1);

  // The popup remembers the count it last showed. Starting from 2, for example, it opens at 2,
  // animates to 5, and when opened again stands at 5 without another start event.
  PVPManager::AddTokens(3);
  ChangeState(State::OfferPVP);
  EXPECT_EQ(text(), shown(start));
  harness.StepSeconds(0.35f);
  EXPECT_THAT(TakeEvents(), ElementsAre("DuelProgressbarStarted"));
  harness.StepSeconds(0.4f);
  EXPECT_EQ(text(), shown(start + 3));
  EXPECT_FLOAT_EQ(popup.progressFill->GetProgress(),
                  static_cast<float>(start + 3) / PVPManager::neededTokens);
  popup.OnBackButtonClicked();
  harness.StepSeconds(1);

  ChangeState(State::OfferPVP);
  harness.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(text(), shown(start + 3));
}

TEST_F(ResultsTest, TheDuelOfferPlaysWhenTheWaitIsOverAndShakesBeforeThat) {
  auto& popup = FindOne<Popups::PVP>();
  PVPManager::isDuelAvaliable() = false;
  // The duel time is kept in whole seconds, hence the division. Setting it to the present puts the
  // popup at the very start of its wait, where play shakes and the skip button is offered.
  PVPManager::lastDuelTime() = static_cast<int>(harness.clock.UtcMicroseconds() / 1'000'000);
  ChangeState(State::OfferPVP);
  harness.StepSeconds(1);
  EXPECT_TRUE(IsShown(popup.skipTimerButton));
  popup.OnPlayButtonClicked();
  EXPECT_TRUE(popup.playButton->GetTween(ExtendedButton::shakeTweenName));

  popup.OnSkipTimerButtonClicked();
  EXPECT_EQ(videoTag, "incentivized_pvp");
  // The video ends the wait, and the next press on play goes through: the level type changes once
  // and the game enters the menu tutorial state as a duel.
  AnswerVideo(true);
  harness.Step();
  EXPECT_TRUE(PVPManager::isDuelAvaliable());
  Record({"LevelTypeChanged"});
  popup.OnPlayButtonClicked();
  harness.StepSeconds(0.5f);
  EXPECT_EQ(CurrentState(), State::MenuTutorial);
  EXPECT_TRUE(LevelsManager::IsPVP());
  EXPECT_THAT(TakeEvents(), ElementsAre("LevelTypeChanged"));
}

}  // namespace
}  // namespace Velora::Application::Screens

namespace Velora::Application::Screens {
namespace {

TEST_F(ResultsTest, FullTokensGrantTheRewardBikeUnderTheBlackSplashInsteadOfADuel) {
  // There must be a duel reward left to win, otherwise full tokens would have no bike to grant.
  ASSERT_FALSE(PVPManager::IsAllDuelsFinished());
  auto& popup = FindOne<Popups::PVP>();
  const int won = PVPManager::wonDuelsCount();
  PVPManager::currentTokensCollected() = PVPManager::neededTokens;
  Record({"LockControlRequest", "UnlockControlRequest", "BlackSplashRequest", "StoreState",
          "BikeUnlockAnimationStart", "BikeUnlockAnimationEnd"});
  ChangeState(State::OfferPVP);
  harness.Step();
  EXPECT_FALSE(IsShown(popup.playButton));
  harness.StepSeconds(1.7f);
  // The store holds the input, too, while the bike it was given unlocks.
  EXPECT_THAT(TakeEvents(), ElementsAre("LockControlRequest", "BlackSplashRequest", "StoreState",
                                        "BikeUnlockAnimationStart", "LockControlRequest"));
  // The reward is settled while the splash covers the screen: the won duel is counted and the
  // tokens start again from zero.
  EXPECT_EQ(PVPManager::wonDuelsCount(), won + 1);
  EXPECT_EQ(PVPManager::currentTokensCollected(), 0);
  // The unlock's end gives the input back.
  harness.StepSeconds(8);
  // Two lock requests were made, by the popup and by the store, but a single unlock must be
  // enough, because locks are not counted.
  EXPECT_THAT(TakeEvents(), ElementsAre("BikeUnlockAnimationEnd", "UnlockControlRequest"));
  EXPECT_FALSE(IsShown(&FindOne<LockControl>()));
}

}  // namespace
}  // namespace Velora::Application::Screens
