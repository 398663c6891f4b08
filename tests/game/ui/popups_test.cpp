/*
 * Drives the gift, missions, exchange, rating, settings, pause and bonus race screens inside the
 * booted game, then checks what is shown, the balances, the state and the events. PopupViews boots
 * to the menu and swaps the rewarded-video hooks for a queue, so a test decides when a video ends
 * and whether it rewards; the fixtures derived from it look up their screen once the game is up. A
 * typical test sets balances and settings first, enters a state or raises a request event, steps
 * frames until a button is reachable and taps it. Record is called just before the action under
 * watch, and TakeEvents compares the order as well as the names. The autopilot tests at the end
 * leave the pressing to the autopilot.
 */
#include "game/ui/popups/popups.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/autopilot.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/game_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "framework/services/media.h"
#include "framework/services/permissions.h"
#include "framework/services/services.h"
#include "framework/services/times.h"
#include "framework/services/vibration.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/missions_manager.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/widgets/mission_panel.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/toggles.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application {
namespace {

using namespace Managers;
using Popups::Exchange;
using Popups::GemsForAd;
using Popups::Pause;
using Popups::RateUs;
using Screens::Gift;
using Screens::Missions;
using Velora::Entities::Button;
using Mission = MissionsManager::Mission;
using RewardType = CounterManager::RewardType;

using test::FindOne;
using test::Shown;

// Looks through inactive children too, so a control is found even while its popup is hidden. With
// several matches the last one visited wins, as each visit overwrites the pointer. A missing child
// throws, so callers get a usable reference and never a null.
template <class T>
T& FindIn(const Velora::Entities::Node& view) {
  T* found = nullptr;
  view.gameObject().ForEachInChildren<T>(engine::Inactive::Include, [&found](T& child) { found = &child; });
  if (!found) throw std::runtime_error("No such child");
  return *found;
}

// Whether the input lock of an overlay, a purchase or an animation is up.
bool Locked() { return FindOne<Screens::LockControl>().isCreated; }
// Looks at the button's own state only; a button under a flash or a lock still counts as pressable
// here.
bool Pressable(const Button& button) { return Shown(button) && button.IsInteractable(); }

// Pressable and in view: nothing above it takes the touch, as a flash or a lock would.
bool Reachable(const Button& button) {
  if (!Pressable(button)) return false;
  // Casts at the point where Tap would press, so a positive answer means that the tap lands on
  // this button.
  const engine::Graphic* hit = engine::Canvas::Raycast(engine::Canvas::ScreenPosition(button.gameObject()));
  // The topmost graphic may be the button itself or something inside it, such as its label; both
  // pass the touch to the button. No hit at all counts as unreachable.
  return hit &&
         (&hit->gameObject() == &button.gameObject() || hit->transform().IsChildOf(button.transform()));
}

// A completed mission stands at 10 of 10, any other at 3 of 10. The last shown and start values
// equal the current one, so the mission carries no progress that has not been shown yet. Completed
// and paid are set independently: completed but unpaid is a mission waiting for its reward. Tests
// keep the shared pointer to recognise a mission in a panel or to see it paid.
std::shared_ptr<Mission> MakeMission(bool completed, bool paid, float reward = 5) {
  auto mission = std::make_shared<Mission>();
  mission->missionType = MissionType::Coins;
  mission->description = "COLLECT {0} COINS";
  mission->reachValue = 10;
  mission->currentValue = completed ? 10 : 3;
  mission->lastShownValue = mission->currentValue;
  mission->startValue = mission->currentValue;
  mission->completed = completed;
  mission->rewardReceived = paid;
  mission->reward = reward;
  return mission;
}

// The booted game in the menu, with the preloader gone; rewarded videos are there on request.
class PopupViews : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
    // Reads the flag at the time of the question, so a test can still set videoAvailable after
    // SetUp, as long as it does so before the screen decides which buttons to offer.
    Incentivized::isAvailable = [this](std::string_view) { return videoAvailable; };
    // Only stores the request. The game sees no result until AnswerVideos runs, which lets a test
    // check the tag and the balances in between.
    Incentivized::show = [this](std::string_view tag, const Incentivized::Callback& callback) {
      videoTags.emplace_back(tag);
      pendingVideos.push_back(callback);
    };
  }

  // Gives every waiting request the same answer. The queue is emptied before the first callback
  // runs, so a callback that asks for another video adds to a fresh list instead of the one being
  // walked, and no request is answered twice.
  void AnswerVideos(bool rewarded) {
    for (auto& callback : std::exchange(pendingVideos, {})) callback(rewarded);
  }

  // A whole tap on the button, where it is on the display: two frames.
  void Tap(const Button& button) {
    // Checks nothing first: the touch goes where the button is, even if the button would ignore
    // it. Tests use this for presses that should have no effect; TapWhenPressable is the one that
    // waits.
    harness.PointerDown(engine::Canvas::ScreenPosition(button.gameObject()));
    harness.Step();
    harness.PointerUp();
    harness.Step();
  }

  // Waits until the button takes a press, then taps it.
  void TapWhenPressable(const Button& button, float seconds = 6) {
    // Seconds become frames at 60 a second, so the default 6 s allows 360 frames. A failed
    // assertion returns from this helper without tapping; the calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(harness.StepUntil([&button] { return Reachable(button); }, static_cast<int>(seconds * 60)))
        << button.GetName() << " never became pressable";
    Tap(button);
  }

  // Off by default, so a screen that asks finds no video on offer until a test turns this on.
  bool videoAvailable = false;
  // Grows over the whole test and is not cleared by AnswerVideos, so comparing it with a
  // one-element list also proves that no other video was requested.
  std::vector<std::string> videoTags;
  std::vector<Incentivized::Callback> pendingVideos;
};

// Gift

class GiftScreen : public PopupViews {
 protected:
  // The base SetUp has to run first: the screen can be looked up only after the boot.
  void SetUp() override {
    PopupViews::SetUp();
    gift = &FindOne<Gift>();
  }

  // From the menu to the revealed reward: the box falls, is tapped open and bursts.
  void OpenBox() {
    // The gift screen must already be showing, either from a state change or because a free box
    // has replaced the first one. On return the reward is visible but not yet collected, so its
    // type and amount can be read.
    ASSERT_TRUE(Shown(*gift));
    TapWhenPressable(*gift->buttons.open);
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(*gift->rewardParent); }, 3 * 60));
  }

  int Total(RewardType type) const {
    return type == RewardType::Gems ? CounterManager::values().gems : CounterManager::values().coins;
  }

  Gift* gift = nullptr;
};

// Comparing whole sets catches both an amount outside the list and a listed amount that is never
// drawn.
TEST_F(GiftScreen, RewardsAreTensOfGemsOrHundredsOfCoinsInTheirRanges) {
  const struct {
    RewardType type;
    std::set<int> amounts;
  } cases[] = {
      {RewardType::Gems, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {RewardType::Coins, {200, 400, 600, 800}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    // Set by hand so that UpdateReward draws amounts for a known currency.
    gift->currentRewardType = row.type;
    std::set<int> seen;
    // With nine equally likely amounts, the chance that 400 draws miss one is about 9 × (8/9)^400,
    // less than 1e-19, so a missing amount points to the range and not to bad luck.
    for (int draw = 0; draw < 400; ++draw) {
      gift->UpdateReward();
      seen.insert(gift->rewardAmount);
      EXPECT_EQ(gift->texts.reward->GetValue(), std::to_string(gift->rewardAmount));
    }
    EXPECT_EQ(seen, row.amounts);
    EXPECT_EQ(gift->gemImage->gameObject().activeSelf(), row.type == RewardType::Gems);
    // Together with the line above: exactly one of the two icons is active, the one of the
    // reward's currency.
    EXPECT_NE(gift->coinImage->gameObject().activeSelf(), row.type == RewardType::Gems);
  }
}

TEST_F(GiftScreen, TheBoxHopsEvery3335MillisecondsUntilTapped) {
  ChangeState(State::Gift);
  std::vector<double> jumps;
  std::vector<double> landings;
  int lastJumps = 0;
  int lastLandings = 0;
  Record({});
  // Three jumps 3.335 s apart span 6.67 s and the last landing adds 0.55 s, so 12 s leave about
  // 4.8 s for the fall and the rest before the first hop.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    harness.Step();
    // A count that differs from the previous frame's means that the event came in this frame,
    // which turns plain counters into times accurate to one frame.
    if (Count("GiftBoxAnimationJumped") != lastJumps) jumps.push_back(engine::Time::unscaledTime());
    if (Count("GiftBoxAnimationLanded") != lastLandings) landings.push_back(engine::Time::unscaledTime());
    lastJumps = Count("GiftBoxAnimationJumped");
    lastLandings = Count("GiftBoxAnimationLanded");
  }
  ASSERT_GE(jumps.size(), 3u);
  // The loop below indexes landings by the jumps' index, so the sizes must match; it also means
  // that the recording did not end in mid-hop.
  ASSERT_EQ(landings.size(), jumps.size());
  // Events are noticed only at frame ends, so a measured interval can be off by up to a frame. A
  // cycle of 3.335 s is 200.1 frames and cannot fall on whole frames each time; one and a half
  // frames, 25 ms, covers that.
  constexpr double kFrame = 1.0 / 60;
  for (size_t i = 0; i < jumps.size(); ++i) {
    EXPECT_NEAR(landings[i] - jumps[i], 0.55, 1.5 * kFrame) << "once each per cycle";
    if (i > 0) {
      EXPECT_NEAR(jumps[i] - jumps[i - 1], 3.335, 1.5 * kFrame);
    }
  }
  // Falling, landing and the first rest: 0.15 + 0.35 + 0.5, then 0.15, then 1.2.
  EXPECT_EQ(Count("GiftBoxAnimationFirstFallen"), 1);

  const double jumpsBefore = Count("GiftBoxAnimationJumped");
  TapWhenPressable(*gift->buttons.open);
  // Longer than one 3.335 s cycle, so a loop that was still running would have hopped again by
  // now.
  harness.StepSeconds(4);
  EXPECT_EQ(Count("GiftBoxAnimationJumped"), jumpsBefore) << "the tap stops the loop";
  EXPECT_EQ(Count("GiftBoxAnimationOpenFinished"), 1);
}

TEST_F(GiftScreen, WithoutVideosTheRevealOffersOnlyCollectWhichPaysAndGoesToTheFinish) {
  ChangeState(State::Gift);
  OpenBox();
  EXPECT_FALSE(Shown(*gift->buttons.x2CoinsButton));
  EXPECT_FALSE(Shown(*gift->buttons.x2GemsButton));
  EXPECT_FALSE(Shown(*gift->buttons.freeBox));
  // The reward is drawn at random, so its type and amount are read from the screen after the
  // reveal and the matching balance is taken before the collect.
  const RewardType type = gift->currentRewardType;
  const int before = Total(type);
  const int amount = gift->rewardAmount;
  Record({"GiftReceived", "FinishState", "StateChanged"});
  TapWhenPressable(*gift->buttons.collect);
  harness.StepSeconds(2);
  EXPECT_EQ(Total(type), before + amount);
  EXPECT_EQ(Count("GiftReceived"), 1);
  EXPECT_FALSE(Shown(*gift));
  EXPECT_EQ(CurrentState(), State::Finish);
}

TEST_F(GiftScreen, ADoubledRewardIsWhatTheNoThanksButtonThenCollects) {
  videoAvailable = true;
  ChangeState(State::Gift);
  OpenBox();
  const RewardType type = gift->currentRewardType;
  // Each currency has its own doubling button, and the one for the other currency must stay
  // hidden.
  auto* twice = type == RewardType::Gems ? gift->buttons.x2GemsButton : gift->buttons.x2CoinsButton;
  auto* other = type == RewardType::Gems ? gift->buttons.x2CoinsButton : gift->buttons.x2GemsButton;
  EXPECT_FALSE(Shown(*other));
  EXPECT_FALSE(gift->buttons.noThanks->IsInteractable()) << "not before its text has faded in";
  const int amount = gift->rewardAmount;
  const int before = Total(type);
  TapWhenPressable(*twice);
  ASSERT_EQ(videoTags, std::vector<std::string>{"incentivized_gift_2"});
  AnswerVideos(true);
  // The checks from here to the next tap run without stepping a frame, so the new amount, its text
  // and both buttons must change inside the video's callback.
  EXPECT_EQ(gift->rewardAmount, 2 * amount);
  EXPECT_EQ(gift->texts.reward->GetValue(), std::to_string(2 * amount));
  EXPECT_FALSE(Shown(*twice));
  EXPECT_TRUE(gift->buttons.noThanks->IsInteractable());
  TapWhenPressable(*gift->buttons.noThanks);
  harness.StepSeconds(2);
  // The doubled amount replaces the original and is not added to it: a drawn 30 pays 60 in total,
  // not 90.
  EXPECT_EQ(Total(type), before + 2 * amount);
}

TEST_F(GiftScreen, AFailedVideoShakesAndChangesNothing) {
  videoAvailable = true;
  ChangeState(State::Gift);
  OpenBox();
  const int amount = gift->rewardAmount;
  TapWhenPressable(*gift->buttons.freeBox);
  // Starts after the tap, so the denial counted below comes from the failed video and not from the
  // press.
  Record({"DeniedPurchase"});
  AnswerVideos(false);
  EXPECT_EQ(Count("DeniedPurchase"), 1);
  EXPECT_EQ(gift->rewardAmount, amount);
  EXPECT_FALSE(gift->isVideoReward);
}

TEST_F(GiftScreen, TheFreeBoxPaysTheFirstRewardAtOnceAndHoldsTheOtherCurrency) {
  videoAvailable = true;
  ChangeState(State::Gift);
  OpenBox();
  const RewardType first = gift->currentRewardType;
  const int firstAmount = gift->rewardAmount;
  const int firstBefore = Total(first);
  TapWhenPressable(*gift->buttons.freeBox);
  ASSERT_EQ(videoTags, std::vector<std::string>{"incentivized_gift_1"});
  AnswerVideos(true);
  // No frame is stepped after the answer. The first reward must be paid here, because the second
  // box overwrites the type and amount that described it.
  EXPECT_EQ(Total(first), firstBefore + firstAmount) << "credited at once";
  EXPECT_TRUE(gift->isVideoReward);
  EXPECT_NE(gift->currentRewardType, first);

  OpenBox();
  EXPECT_TRUE(Shown(*gift->buttons.collect));
  // The casts give the braced list a single element type, which the range-based for needs.
  for (const Button* video : {static_cast<const Button*>(gift->buttons.x2CoinsButton),
                              static_cast<const Button*>(gift->buttons.x2GemsButton),
                              static_cast<const Button*>(gift->buttons.freeBox)}) {
    EXPECT_FALSE(Shown(*video)) << video->GetName() << ": a second box offers only collect";
  }
  const RewardType second = gift->currentRewardType;
  // Taken after the first payment. The second reward is in the other currency, so the two payments
  // show up in separate balances and can be checked apart.
  const int secondBefore = Total(second);
  const int secondAmount = gift->rewardAmount;
  TapWhenPressable(*gift->buttons.collect);
  harness.StepSeconds(2);
  EXPECT_EQ(Total(second), secondBefore + secondAmount);
  EXPECT_EQ(Total(first), firstBefore + firstAmount) << "the first reward is paid once";
}

// Missions

class MissionsScreen : public PopupViews {
 protected:
  void SetUp() override {
    PopupViews::SetUp();
    screen = &FindOne<Missions>();
  }

  Missions* screen = nullptr;
};

TEST_F(MissionsScreen, PanelsListPaidThenWaitingThenOpenMissionsKeepingTheirOrderOtherwise) {
  // Named so that the expected order can refer to the very same objects: the comparison below is
  // between pointers, and two missions with equal contents would still differ.
  const auto open1 = MakeMission(false, false);
  const auto waiting = MakeMission(true, false);
  const auto open2 = MakeMission(false, false);
  const auto paid = MakeMission(true, true);
  const struct {
    const char* name;
    MissionsManager::MissionList missions;
    MissionsManager::MissionList order;
  } cases[] = {
      {"mixed", {open1, waiting, paid}, {paid, waiting, open1}},
      {"ties", {open1, open2, waiting}, {waiting, open1, open2}},
      {"all paid", {paid, MakeMission(true, true), MakeMission(true, true)}, {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MissionsManager::missions() = row.missions;
    screen->UpdateInfo();
    // Panels from the previous case must be gone: the count stays at three and does not grow to
    // six. It also keeps the index into the expected order within bounds.
    ASSERT_EQ(screen->missionPanels.size(), row.missions.size());
    for (size_t i = 0; i < screen->missionPanels.size(); ++i) {
      const auto* panel = screen->missionPanels[i];
      // An empty order means that the sequence is not checked, as in the case where all are paid;
      // count, position and parent still are.
      if (!row.order.empty()) {
        EXPECT_EQ(panel->currentMission, row.order[i]) << i;
      }
      // Rows hang downwards at a fixed distance: 0, -220 and -440 for three missions.
      EXPECT_FLOAT_EQ(panel->GetPositionY(), -220.0f * static_cast<float>(i));
      EXPECT_EQ(panel->GetParent(), screen->missionsParent);
    }
  }
}

TEST_F(MissionsScreen, TheCountdownShowsHoursMinutesAndSecondsWithTwoDigits) {
  MissionsManager::missions() = {MakeMission(true, true), MakeMission(true, true), MakeMission(true, true)};
  ChangeState(State::Missions);
  const struct {
    int remaining;
    const char* text;
  } cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {36000, "10:00:00"}, {86399, "23:59:59"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.remaining);
    // Works backwards from the wanted remainder: time left is the last update plus the period
    // minus now. For 3725 the update is placed 3725 s short of a full period ago, and 3725 = 1 ×
    // 3600 + 2 × 60 + 5 reads 01:02:05.
    MissionsManager::lastUpdateTime() = Times::NowSeconds() - MissionsManager::timeInSeconds + row.remaining;
    harness.Step();
    EXPECT_TRUE(Shown(*screen->timerParent));
    EXPECT_EQ(screen->timeLeftText->GetValue(), row.text);
  }
}

TEST_F(MissionsScreen, FromTheMenuWithEveryMissionPaidAVideoOffersNewOnesAndNoThanksLeaves) {
  videoAvailable = true;
  MissionsManager::missions() = {MakeMission(true, true), MakeMission(true, true), MakeMission(true, true)};
  // The countdown has just started, so a full period is left and new missions can come only from
  // the video.
  MissionsManager::lastUpdateTime() = Times::NowSeconds();
  ChangeState(State::Missions);
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(Shown(*screen->newMissionsButton));
  EXPECT_FALSE(Shown(*screen->buttonOK));
  EXPECT_FALSE(Pressable(*screen->noThanksButton));
  // Brings the total to 2.3 s. The check at 0.5 s and this one lie on either side of the 2 s after
  // which the button may be pressed.
  harness.StepSeconds(1.8f);
  EXPECT_TRUE(Pressable(*screen->noThanksButton)) << "after 2 s";
  Tap(*screen->noThanksButton);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(Shown(*screen));
}

TEST_F(MissionsScreen, ANewSetForAVideoBringsBackTheContinueButton) {
  videoAvailable = true;
  MissionsManager::missions() = {MakeMission(true, true), MakeMission(true, true), MakeMission(true, true)};
  MissionsManager::lastUpdateTime() = Times::NowSeconds();
  ChangeState(State::Missions);
  TapWhenPressable(*screen->newMissionsButton);
  ASSERT_EQ(videoTags, std::vector<std::string>{"incentivized_missions"});
  AnswerVideos(true);
  // Every mission was paid before the video, so an active one proves that the set was replaced. No
  // frame is stepped between the answer and these checks.
  EXPECT_TRUE(MissionsManager::IsAnyMissionActive());
  EXPECT_FALSE(Shown(*screen->newMissionsButton));
  EXPECT_TRUE(Shown(*screen->buttonOK));
  EXPECT_EQ(screen->missionPanels.size(), 3u);
}

TEST_F(MissionsScreen, AFillingBarKeepsTheContinueButtonUnpressableForItsDuration) {
  ChangeState(State::Missions);
  harness.StepSeconds(1);
  // Without this the later check for an unpressable button could pass for some other reason than
  // the filling bar.
  ASSERT_TRUE(Pressable(*screen->buttonOK));
  Events::MissionProgressbarStarted.Call(1.5f);
  // 1.4 s and then 1.6 s in total put the checks 0.1 s, or six frames, before and after the end of
  // the 1.5 s.
  harness.StepSeconds(1.4f);
  EXPECT_FALSE(screen->buttonOK->IsInteractable());
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(screen->buttonOK->IsInteractable());
}

// Back at the finish, an unpaid mission would send the game to the missions again and the rating back here.
TEST_F(MissionsScreen, ContinuePaysWaitingMissionsSoTheFinishDoesNotComeBackHere) {
  // These counters make a rating due, so the path to the finish has two detours: the missions and
  // then the rating.
  CounterManager::values().level = 3;
  CounterManager::values().gamesCount = 5;
  CounterManager::values().ratingSet = false;
  // Pays 7 while the other two missions carry the default 5, so paying the wrong mission would
  // show in the balance.
  const auto waiting = MakeMission(true, false, 7);
  MissionsManager::missions() = {MakeMission(false, false), waiting, MakeMission(false, false)};
  // Written directly, without the effects of ChangeState, so that the change to the finish below
  // starts from Complete.
  StatesManager::currentState() = State::Complete;
  Record({"MissionsState", "RateState", "FinishState"});
  const int gems = CounterManager::values().gems;
  ChangeState(State::Finish);
  ASSERT_EQ(CurrentState(), State::Missions);

  // Called directly because waiting for a pressable button would step frames, and the panel could
  // pay the mission by itself in that time.
  screen->OnNextButtonClicked();  // before the panel's gems have landed
  EXPECT_TRUE(waiting->rewardReceived);
  EXPECT_EQ(CounterManager::values().gems, gems + 7);
  harness.StepSeconds(1);
  ASSERT_EQ(CurrentState(), State::Rate) << "the rating is due after the missions";
  auto& rate = FindOne<RateUs>();
  TapWhenPressable(*rate.closeButton);
  harness.StepSeconds(1);
  EXPECT_EQ(CurrentState(), State::Finish);
  // FinishState appears once and last, although the finish was requested at the start: the detour
  // to the missions replaces that first entry and does not follow it.
  EXPECT_EQ(TakeEvents(), (Names{"MissionsState", "RateState", "FinishState"}));
  // Leaves time for gems still in flight from the panel; they must not add another 7 when they
  // land.
  harness.StepSeconds(3);
  EXPECT_EQ(CounterManager::values().gems, gems + 7) << "paid once";
}

// Exchange

class ExchangePopup : public PopupViews {
 protected:
  // Makes the offer predictable. The upper step limit is exclusive, so 3 to 4 always draws 3
  // steps, and 500 + 3 × 100 gives the 800 coins that the tests expect, at a price of 10 gems.
  void SetUp() override {
    PopupViews::SetUp();
    popup = &FindOne<Exchange>();
    auto& settings = SettingsManager::settings();
    settings.minimumGemsQuantityForExchange = 10;
    settings.minimumAmountOfCoinsPerPurchase = 500;
    settings.minStep = 3;
    settings.maxStep = 4;
    settings.coinsPerStep = 100;
  }

  void Open() {
    Events::ExchangeScreenRequest.Call(180);
    // The request must change the state within the call; the half second after it is for the popup
    // to appear.
    ASSERT_EQ(CurrentState(), State::Exchange);
    harness.StepSeconds(0.5f);
  }

  Exchange* popup = nullptr;
};

TEST_F(ExchangePopup, TheOfferIsTheMinimumPlusADrawnNumberOfSteps) {
  // The lower limit is included and the upper one is not: 2 to 5 draws 2, 3 or 4 steps, for 500 +
  // 200 = 700 up to 500 + 400 = 900. Limits in reverse order, 4 and 2, yield the lower limit 4 and
  // so 900.
  const struct {
    int minStep;
    int maxStep;
    std::set<int> offers;
  } cases[] = {
      {2, 5, {700, 800, 900}},
      {0, 1, {500}},
      {3, 3, {800}},  // an empty range gives its lower end
      {4, 2, {900}},
  };
  auto& settings = SettingsManager::settings();
  for (const auto& row : cases) {
    // Puts both limits into one number that identifies the case: 2 and 5 become 25.
    SCOPED_TRACE(row.minStep * 10 + row.maxStep);
    settings.minStep = row.minStep;
    settings.maxStep = row.maxStep;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Exchange::OfferedCoins(Exchange::DrawSteps()));
    EXPECT_EQ(seen, row.offers);
  }
}

TEST_F(ExchangePopup, TheRequestShowsTheOfferAndGemsPayForIt) {
  CounterManager::values().gems = 25;
  const int coins = CounterManager::values().coins;
  Open();
  EXPECT_TRUE(Shown(*popup));
  EXPECT_EQ(popup->resultCoins, 800);
  EXPECT_EQ(popup->coinsPanelText->GetValue(), "800");
  EXPECT_EQ(popup->coinsButtonText->GetValue(), "800");
  EXPECT_EQ(popup->gemsText->GetValue(), "10");
  TapWhenPressable(*popup->purchaseButton);
  harness.StepSeconds(2);
  EXPECT_EQ(CounterManager::values().coins, coins + 800);
  // 25 gems less the price of 10.
  EXPECT_EQ(CounterManager::values().gems, 15);
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(Shown(*popup));
  EXPECT_FALSE(Locked()) << "the purchase's lock goes with the popup";
}

TEST_F(ExchangePopup, TooFewGemsAreRefusedAndNeverGoNegative) {
  // One gem short of the price, the closest balance that must still be refused.
  CounterManager::values().gems = 9;
  const int coins = CounterManager::values().coins;
  Open();
  Record({"DeniedGemsPurchase", "GemsForAdPopupShowRequest"});
  Tap(*popup->purchaseButton);
  harness.StepSeconds(2);
  EXPECT_EQ(TakeEvents(), (Names{"DeniedGemsPurchase", "GemsForAdPopupShowRequest"}));
  EXPECT_EQ(CounterManager::values().gems, 9);
  EXPECT_EQ(CounterManager::values().coins, coins);
  // The gem offer opens on top of the exchange and does not leave it.
  EXPECT_EQ(CurrentState(), State::Exchange);
  EXPECT_TRUE(Shown(FindOne<GemsForAd>())) << "offers gems for a video";
}

TEST_F(ExchangePopup, AVideoPaysTheCoinsAndKeepsTheGems) {
  videoAvailable = true;
  // Below the price of 10, so the coins can only have come through the video.
  CounterManager::values().gems = 3;
  const int coins = CounterManager::values().coins;
  Open();
  TapWhenPressable(*popup->adButton);
  ASSERT_EQ(videoTags, std::vector<std::string>{"incentivized_exchange"});
  AnswerVideos(true);
  harness.StepSeconds(2);
  EXPECT_EQ(CounterManager::values().coins, coins + 800);
  EXPECT_EQ(CounterManager::values().gems, 3);
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(Locked());
}

// GemsForAd

TEST_F(PopupViews, GemsForAVideoArriveWithTheirIconAndTheStateStays) {
  videoAvailable = true;
  // Set before the request, since the popup's text shows this amount.
  SettingsManager::settings().gemsForAdCount = 12;
  auto& popup = FindOne<GemsForAd>();
  const int gems = CounterManager::values().gems;
  // Raised as an event with no state change, so the popup lies over the menu and the state must
  // read Menu throughout.
  Events::GemsForAdPopupShowRequest.Call();
  harness.StepSeconds(0.5f);
  EXPECT_EQ(popup.gemsText->GetValue(), "+12");
  TapWhenPressable(*popup.adButton);
  AnswerVideos(true);
  harness.StepSeconds(2);
  EXPECT_EQ(CounterManager::values().gems, gems + 12);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(Locked());
}

// RateUs

class RatePopup : public PopupViews {
 protected:
  void SetUp() override {
    PopupViews::SetUp();
    rate = &FindOne<RateUs>();
    // Replaced by a counter, so a high rating leaves the store unopened and the test can tell how
    // often it was asked for.
    Media::openStore = [this](std::string_view, std::string_view) { ++storeOpened; };
    Events::RateAccepted += [this](int stars) { accepted.push_back(stars); };
  }

  RateUs* rate = nullptr;
  int storeOpened = 0;
  std::vector<int> accepted;
};

TEST_F(RatePopup, MoreThanThreeStarsOpenTheStoreAndMarkTheRating) {
  // Three and four stars are the two sides of the threshold; one and five are the ends of the
  // scale.
  const struct {
    int stars;
    int storeOpened;
    bool ratingSet;
  } cases[] = {{1, 0, false}, {3, 0, false}, {4, 1, true}, {5, 1, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stars);
    // Rows share one booted game, and a row with four or more stars leaves the rating marked, so
    // the results are reset before each.
    CounterManager::values().ratingSet = false;
    storeOpened = 0;
    accepted.clear();
    ChangeState(State::Rate);
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(*rate));
    // No star is chosen yet, so the press must do nothing. From the second row on this also
    // requires that the stars of the previous visit have been cleared.
    Tap(*rate->rateButton);
    EXPECT_TRUE(accepted.empty()) << "nothing before a star is chosen";
    // Stars count from 1 and the buttons from 0: four stars is the button at index 3, and the loop
    // below expects 0 to 3 lit and 4 dark.
    TapWhenPressable(*rate->starsButtons[static_cast<size_t>(row.stars - 1)]);
    for (size_t i = 0; i < rate->starsButtons.size(); ++i) {
      EXPECT_EQ(rate->starsButtons[i]->GetActivation(), static_cast<int>(i) < row.stars) << i;
    }
    Tap(*rate->rateButton);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(accepted, std::vector<int>{row.stars});
    EXPECT_EQ(storeOpened, row.storeOpened);
    EXPECT_EQ(CounterManager::values().ratingSet, row.ratingSet);
    EXPECT_EQ(CurrentState(), State::Menu);
    EXPECT_FALSE(Shown(*rate));
  }
}

TEST_F(RatePopup, TheCloseButtonComesOnlyAfterTheCountdown) {
  ChangeState(State::Rate);
  Record({"RateCancelled", "RateHidden"});
  // The checks at 3.9 s and 4.2 s enclose the end of the countdown.
  harness.StepSeconds(3.9f);
  EXPECT_FALSE(Shown(*rate->closeButton));
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(Pressable(*rate->closeButton));
  Tap(*rate->closeButton);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(TakeEvents(), (Names{"RateCancelled", "RateHidden"}));
  EXPECT_EQ(CurrentState(), State::Menu);
}

// Settings

class SettingsPopup : public PopupViews {
 protected:
  void SetUp() override {
    PopupViews::SetUp();
    popup = &FindOne<Popups::Settings>();
    // Makes the vibration toggle appear whatever the machine that runs the tests can do.
    Vibration::isAvailable() = [] { return true; };
  }

  void Open() {
    ChangeState(State::Settings);
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(*popup));
  }

  Popups::Settings* popup = nullptr;
};

TEST_F(SettingsPopup, ItsTogglesFlipTheRealSwitches) {
  // All three start enabled because the first tap on each toggle is expected to switch it off.
  Music::SetState(Music::State::Enabled);
  Sound::SetState(Sound::State::Enabled);
  Vibration::ChangeState(Vibration::State::Enabled);
  Open();
  EXPECT_TRUE(Shown(FindIn<Entities::SensitivityScrollbar>(*popup)));
  // The state is read from the audio and vibration services themselves, not from how the toggle
  // looks. The second tap switches each back on, so the rows do not affect each other.
  const struct {
    const char* name;
    Button* toggle;
    std::function<bool()> enabled;
  } cases[] = {
      {"music", &FindIn<Entities::ButtonToggleMusic>(*popup),
       [] { return Music::state() == Music::State::Enabled; }},
      {"sound", &FindIn<Entities::ButtonToggleSound>(*popup),
       [] { return Sound::state() == Sound::State::Enabled; }},
      {"vibration", &FindIn<Entities::ButtonToggleVibration>(*popup),
       [] { return Vibration::state() == Vibration::State::Enabled; }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Pressable(*row.toggle));
    Tap(*row.toggle);
    EXPECT_FALSE(row.enabled());
    harness.StepSeconds(0.5f);
    Tap(*row.toggle);
    EXPECT_TRUE(row.enabled());
    harness.StepSeconds(0.5f);
  }
}

TEST_F(SettingsPopup, WithoutPrivacySettingsThePanelIsShorterAndHasNoPrivacyButton) {
  const struct {
    bool available;
    float height;
  } cases[] = {{true, 1200}, {false, 1100}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.available);
    // Set before the popup opens, so that its height and buttons are worked out for this row.
    Permissions::isPrivacySettingsAvailable = [&row] { return row.available; };
    Open();
    EXPECT_FLOAT_EQ(popup->foreground->GetHeight(), row.height);
    EXPECT_EQ(Shown(*popup->privacyButton), row.available);
    EXPECT_FALSE(Shown(*popup->developToggle));
    EXPECT_TRUE(Shown(*popup->vibrationToggle));
    Record({"HideSetting"});
    popup->OnBackButtonClicked();
    EXPECT_EQ(TakeEvents(), Names{"HideSetting"});
    // The state must have changed as soon as the handler returns, whereas the popup gets half a
    // second to disappear.
    EXPECT_EQ(CurrentState(), State::Menu);
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(*popup));
  }
}

// The reachability is a kind of connection, not a yes or no.
TEST_F(SettingsPopup, LeaderboardsOpenOnAnyConnectionAndShakeWithout) {
  // Held at true so that the kind of connection is the only thing that varies between rows.
  Services::isConnected() = [] { return true; };
  const struct {
    engine::Reachability reachability;
    bool shown;
  } cases[] = {{engine::Reachability::ViaCarrierDataNetwork, true},
               {engine::Reachability::ViaLocalAreaNetwork, true},
               {engine::Reachability::NotReachable, false}};
  Open();
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.reachability));
    engine::Device::reachability = row.reachability;
    // Taking the calls empties the log, so the next Take holds only what this row's tap caused.
    engine::GameServices::calls().Take();
    Record({"DeniedPurchase"});
    TapWhenPressable(*popup->leaderBoardsButton);
    const auto calls = engine::GameServices::calls().Take();
    EXPECT_EQ(std::ranges::count(calls, std::string("ShowLeaderboards()")), row.shown ? 1 : 0);
    EXPECT_EQ(Count("DeniedPurchase"), row.shown ? 0 : 1);
    harness.StepSeconds(0.5f);
  }
}

// Pause

class PausePopup : public PopupViews {
 protected:
  void SetUp() override {
    PopupViews::SetUp();
    popup = &FindOne<Pause>();
    StartRace();
    // Lets go of the pointer before the pause, so that the taps in the tests start with a fresh
    // press.
    harness.PointerUp();
    harness.StepSeconds(1);
    // Enters the pause without stepping a frame, so each test decides how much of the opening it
    // waits for.
    ChangeState(State::Pause);
  }

  Pause* popup = nullptr;
};

TEST_F(PausePopup, ItShowsWithinTheFirstPauseAndContinueGoesToPrepare) {
  EXPECT_LT(popup->showingAnimationTime, 0.2f) << "the pause holds every tween still after 0.2 s";
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(Pressable(*popup->continueButton));
  EXPECT_TRUE(StatesManager::IsPaused());
  Tap(*popup->continueButton);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(CurrentState(), State::Prepare);
  EXPECT_FALSE(Shown(*popup));
}

TEST_F(PausePopup, RestartResumesBeforeTheMenu) {
  harness.StepSeconds(0.5f);
  Record({"PauseRestartButtonClicked", "Resume", "MenuState"});
  Tap(*popup->restartButton);
  // TakeEvents also empties the record, which is why the later comparison lists only Resume and
  // MenuState.
  EXPECT_EQ(TakeEvents(), Names{"PauseRestartButtonClicked"}) << "at once";
  // The restart is delayed: after 0.2 s the game is still paused, and after 0.7 s it must be in
  // the menu with the pause lifted.
  harness.StepSeconds(0.2f);
  EXPECT_EQ(CurrentState(), State::Pause);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(TakeEvents(), (Names{"Resume", "MenuState"}));
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(StatesManager::IsPaused());
}

TEST_F(PausePopup, AJumpToTheReviveHidesItAtOnce) {
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(Shown(*popup));
  ChangeState(State::Revive);
  // Read without stepping a frame: here the popup must vanish within the state change, with no
  // closing animation.
  EXPECT_FALSE(Shown(*popup));
}

// BonusRace

TEST_F(PopupViews, TheBonusRacePopupGoesBackToTheStateBeforeIt) {
  auto& popup = FindOne<Popups::BonusRace>();
  ChangeState(State::BonusRacePopup);
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(Shown(popup));
  popup.OnBackButtonClicked();
  harness.StepSeconds(0.5f);
  // The popup was opened from the menu, so that is the state to go back to.
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(Shown(popup));
}

// Autopilot

// The autopilot gets through these screens by their buttons, as a player would.
class AutopilotThrough : public test::GameTest {
 protected:
  void SetUp() override {
    // Installed before the boot because it has to get from the menu into the race by itself; SetUp
    // allows it 600 frames for that.
    App::Autopilot::Install();
    BootToMenu();
    ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Game; }, 10 * 60));
  }

  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return harness.StepUntil(done, static_cast<int>(seconds * 60));
  }
};

TEST_F(AutopilotThrough, TheGiftOpensAndPays) {
  // With a collected gift box and Complete as the state before, the request for the finish below
  // is diverted to the gift.
  GiftManager::isGiftBoxCollected() = true;
  StatesManager::currentState() = State::Complete;
  const auto& gift = FindOne<Gift>();
  const int coins = CounterManager::values().coins;
  const int gems = CounterManager::values().gems;
  ChangeState(State::Finish);
  ASSERT_EQ(CurrentState(), State::Gift);
  ASSERT_TRUE(RunUntil([this] { return Count("GiftReceived") > 0; }, 10));
  harness.StepSeconds(1);
  EXPECT_NE(CurrentState(), State::Gift);
  // The autopilot does the choosing, so the currency is known only afterwards. Both balances were
  // saved beforehand, and the one matching the screen's final reward type is compared.
  const int paid = gift.currentRewardType == RewardType::Gems ? CounterManager::values().gems - gems
                                                              : CounterManager::values().coins - coins;
  EXPECT_EQ(paid, gift.rewardAmount);
}

TEST_F(AutopilotThrough, ThePauseGoesOnAndARatingGetsThreeStars) {
  ChangeState(State::Pause);
  ASSERT_TRUE(RunUntil([] { return CurrentState() == State::Prepare; }, 5));
  ASSERT_TRUE(RunUntil([] { return CurrentState() == State::Game; }, 5));
  EXPECT_FALSE(StatesManager::IsPaused());

  std::vector<int> accepted;
  Events::RateAccepted += [&accepted](int stars) { accepted.push_back(stars); };
  ChangeState(State::Rate);
  ASSERT_TRUE(RunUntil([&accepted] { return !accepted.empty(); }, 5));
  // Three is the highest rating that neither opens the store nor marks the rating as given.
  EXPECT_EQ(accepted, std::vector<int>{3});
}

}  // namespace
}  // namespace Velora::Application
