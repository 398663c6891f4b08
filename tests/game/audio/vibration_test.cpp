/*
 * Checks which haptic style follows each game event, first in isolation and then through the full
 * game. The isolated tests put a recorder in place of the vibration back-end, set the current and
 * previous state by hand, raise events on the bus and compare what was recorded with a table. One
 * test switches vibration off and expects silence. The last boots the game through a different
 * fixture and reads the calls that reached the desktop plugin, so it also covers the path below
 * the facade.
 */
#include "framework/services/vibration.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/entities/spine.h"
#include "game/audio/vibration_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "integrations/desktop/native_plugin.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application {
namespace {

using Managers::StatesManager;
using Managers::VibrationManager;
using State = StatesManager::State;
using Style = Vibration::Style;

// Only the bus and the haptics director; the facade's back-end notes each style.
class VibrationTest : public testing::Test {
 protected:
  // Runs anew for each test, since gtest builds a fresh fixture every time. The three catalogues
  // cover the three event namespaces the tables raise from: the framework's, Spine's and the
  // game's own.
  VibrationTest() {
    Modules::Load({{.catalogues = {Velora::Events::Describe()}},
                   {.catalogues = {Packages::Spine::Events::Describe()}},
                   {.catalogues = {Events::Describe()}}});
    // The accessor returns a reference, so this assignment replaces the back-end itself. The
    // lambda holds this fixture's pointer, which is why each fixture has to install its own: a
    // recorder kept from an earlier test would write into a destroyed vector.
    Vibration::vibrate() = [this](Style style) { felt.push_back(style); };
    VibrationManager::EnsureInit();
  }

  // Writes both states directly, without going through a transition, so a row can pair any two
  // states. Leaving out the second argument gives None as the previous state.
  static void In(State current, State previous = State::None) {
    StatesManager::currentState() = current;
    StatesManager::previousState() = previous;
  }

  // Styles in order of arrival. The table tests empty it after every row, so what it holds belongs
  // to a single event.
  std::vector<Style> felt;
};

TEST_F(VibrationTest, EveryHandlerGivesItsStyle) {
  struct Row {
    const char* event;
    std::function<void()> raise;
    // A list rather than a single style, so that silence is expressible as an empty list and a
    // double pulse counts as a mismatch.
    std::vector<Style> expected;
  };
  // Fits only events without arguments, so PlayerGemCollected and SpineEvent get their own lambdas
  // below. Capturing the reference parameter by reference binds to the event object itself, so the
  // returned callable stays valid after this lambda returns.
  const auto raise = [](EventField<>& event) { return [&event] { event.Call(); }; };
  const std::vector<Style> light{Style::Light}, medium{Style::Medium}, heavy{Style::Heavy}, none;
  // Chosen to satisfy the conditional rows at the end of the table: a landing is felt in Game, and
  // MissionsState is felt when the previous state is Menu.
  In(State::Game, State::Menu);
  // The rows share one fixture and run in order. Raising VibrationDisabled in the second row must
  // therefore leave the later rows able to record their pulses.
  const Row rows[] = {
      {"VibrationEnabled", raise(Velora::Events::VibrationEnabled), medium},
      {"VibrationDisabled", raise(Velora::Events::VibrationDisabled), none},
      {"UpgradeButtonClicked", raise(Events::UpgradeButtonClicked), medium},
      {"StoreElementClicked", raise(Events::StoreElementClicked), medium},
      {"BuyBikeButtonClicked", raise(Events::BuyBikeButtonClicked), medium},
      {"SellBikeButtonClicked", raise(Events::SellBikeButtonClicked), medium},
      {"CoinToCounterFinish", raise(Events::CoinToCounterFinish), light},
      {"GemsToCounterFinish", raise(Events::GemsToCounterFinish), light},
      {"CoinCounterIncremented", raise(Events::CoinCounterIncremented), light},
      {"GemCounterIncremented", raise(Events::GemCounterIncremented), light},
      {"NotificationBounced", raise(Events::NotificationBounced), medium},
      {"SettingsSensitivityChanged", raise(Events::SettingsSensitivityChanged), light},
      {"SensitivityPointerReachedMinimum", raise(Events::SensitivityPointerReachedMinimum), light},
      {"SensitivityPointerReachedMaximum", raise(Events::SensitivityPointerReachedMaximum), light},
      {"FinishNextButtonClicked", raise(Events::FinishNextButtonClicked), medium},
      {"FinishRestartButtonClicked", raise(Events::FinishRestartButtonClicked), medium},
      {"BikeUnlockAnimationSkinShowed", raise(Events::BikeUnlockAnimationSkinShowed), medium},
      {"BikeUnlockAnimationBlackSkinChanged", raise(Events::BikeUnlockAnimationBlackSkinChanged), medium},
      {"BikeUnlockAnimationEnd", raise(Events::BikeUnlockAnimationEnd), medium},
      {"OfferPVPState", raise(Events::OfferPVPState), medium},
      {"OfferPVPClosed", raise(Events::OfferPVPClosed), medium},
      {"MissionNextButtonClicked", raise(Events::MissionNextButtonClicked), medium},
      {"StoreState", raise(Events::StoreState), medium},
      {"MapState", raise(Events::MapState), medium},
      {"StoreBackButtonClicked", raise(Events::StoreBackButtonClicked), medium},
      {"LocationBackButtonClicked", raise(Events::LocationBackButtonClicked), medium},
      {"SettingsState", raise(Events::SettingsState), medium},
      {"HideSetting", raise(Events::HideSetting), medium},
      {"PlayerCoinCollected", raise(Events::PlayerCoinCollected), light},
      {"PlayerGemCollected", [] { Events::PlayerGemCollected.Call(5); }, light},
      {"PlayerGiftBoxCollected", raise(Events::PlayerGiftBoxCollected), light},
      {"PlayerCrashed", raise(Events::PlayerCrashed), heavy},
      {"PlayerPushedBot", raise(Events::PlayerPushedBot), medium},
      {"PlayerCrashedBot", raise(Events::PlayerCrashedBot), medium},
      {"StorePageScrolled", raise(Events::StorePageScrolled), medium},
      {"DailyRewardBackButtonClicked", raise(Events::DailyRewardBackButtonClicked), medium},
      {"DailyRewardState", raise(Events::DailyRewardState), medium},
      {"DailyRewardPageChanged", raise(Events::DailyRewardPageChanged), light},
      {"LocationScrollFinished", raise(Events::LocationScrollFinished), medium},
      {"CloakroomBackButtonClicked", raise(Events::CloakroomBackButtonClicked), medium},
      {"CloakroomState", raise(Events::CloakroomState), medium},
      {"CloakroomPageScrolled", raise(Events::CloakroomPageScrolled), medium},
      {"CloakroomSkinToneButtonClicked", raise(Events::CloakroomSkinToneButtonClicked), medium},
      {"MenuButtonAnimationBlinked", raise(Events::MenuButtonAnimationBlinked), light},
      // Those with a condition, where it holds.
      {"PlayerFirstWheelLanded", raise(Events::PlayerFirstWheelLanded), medium},
      {"MissionsState", raise(Events::MissionsState), medium},
      {"SpineEvent", [] { Packages::Spine::Events::SpineEvent.Call("taptic"); }, medium},
  };
  for (const Row& row : rows) {
    row.raise();
    // The exchange hands over the recorded styles and leaves the vector empty for the next row.
    // Comparing whole vectors catches extra pulses too: {Medium, Medium} against {Medium} fails.
    // EXPECT lets the remaining rows run after a failure.
    EXPECT_EQ(std::exchange(felt, {}), row.expected) << row.event;
  }
}

TEST_F(VibrationTest, ConditionalHandlersTestTheStates) {
  struct Row {
    // Unlike in the table above, each row brings its own pair of states, so the same event can
    // appear once where it is felt and once where it is not.
    State current, previous;
    std::function<void()> raise;
    std::vector<Style> expected;
  };
  const auto centerCrossed = [] { Events::SensitivityPointerCenterCrossed.Call(); };
  const auto landed = [] { Events::PlayerFirstWheelLanded.Call(); };
  const auto missions = [] { Events::MissionsState.Call(); };
  const auto spine = [](const char* name) {
    // Copies only the pointer, which is enough because the rows pass string literals, and those
    // live for the whole program.
    return [name] { Packages::Spine::Events::SpineEvent.Call(name); };
  };
  const std::vector<Style> light{Style::Light}, medium{Style::Medium}, none;
  // Each condition is shown from both sides. The centre crossing is felt in Settings and Pause but
  // not in Menu; MissionsState depends on the previous state, Menu giving a pulse and Finish none;
  // a Spine event counts by its name, "taptic" but not "Press".
  const Row rows[] = {
      {State::Menu, State::None, centerCrossed, none},
      {State::Settings, State::Menu, centerCrossed, light},
      {State::Pause, State::Game, centerCrossed, light},
      {State::Game, State::Menu, landed, medium},
      {State::Finish, State::Game, landed, none},
      {State::Missions, State::Menu, missions, medium},
      {State::Missions, State::Finish, missions, none},
      {State::Menu, State::None, spine("Press"), none},
      {State::Menu, State::None, spine("taptic"), medium},
  };
  int number = 0;
  for (const Row& row : rows) {
    In(row.current, row.previous);
    row.raise();
    EXPECT_EQ(std::exchange(felt, {}), row.expected) << "row " << ++number;
  }
}

TEST_F(VibrationTest, NothingIsFeltWhileTheSwitchIsOff) {
  // Set after the fixture has hooked the back-end, so an empty record means the pulse was stopped
  // before reaching it. The two events below give Heavy and Light while vibration is on.
  Vibration::state() = Vibration::State::Disabled;
  Events::PlayerCrashed.Call();
  Events::PlayerCoinCollected.Call();
  EXPECT_TRUE(felt.empty());
}

// The whole way, from the bus through the device bridge to the desktop stand-in.
class DesktopHapticsTest : public test::GameTest {};

TEST_F(DesktopHapticsTest, TheStandInRecordsEachPattern) {
  BootToMenu();
  using Packages::Desktop::NativePlugin;
  // Discards the calls recorded while booting to the menu, so that the later Take returns only
  // what the three events caused.
  NativePlugin::calls().Take();
  // Pulses closer than 20 ms are dropped by the bridge.
  Events::PlayerCoinCollected.Call();
  // Lets game time pass between events; raised back to back, the second pulse would fall inside
  // the bridge's window and be missing from the list.
  harness.Step(2);
  Events::PlayerPushedBot.Call();
  harness.Step(2);
  Events::PlayerCrashed.Call();
  harness.Step(2);
  std::vector<std::string> pulses;
  for (const std::string& call : NativePlugin::calls().Take()) {
    // The recorder may hold other plugin calls as well, so only vibration calls are kept, in their
    // original order.
    if (call.find(".vibrate(") != std::string::npos) pulses.push_back(call);
  }
  // Exact count and order are required. The coin is Light and arrives as 0, the pushed bot is
  // Medium and arrives as 1, the crash is Heavy and arrives as 2, so renumbering the styles on
  // either side of the bridge breaks this test.
  EXPECT_THAT(pulses, testing::ElementsAre("com.velora.vibration.Vibration.vibrate(0)",
                                           "com.velora.vibration.Vibration.vibrate(1)",
                                           "com.velora.vibration.Vibration.vibrate(2)"));
}

}  // namespace
}  // namespace Velora::Application
