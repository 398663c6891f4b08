/*
 * Plays the booted game through simulated taps and stepped time, and checks the menu, map, upgrade
 * panel and rent offer against the managers behind them. A test usually writes balances or
 * progress straight into a manager, changes state, taps a button found on the screen object, steps
 * the harness, then reads back the current state, visibility, recorded events and stored values.
 * Managers and events are shared static state, so the order of these steps matters: a value set
 * after a screen has drawn needs a redraw before a tap. Rewarded videos are replaced by queued
 * callbacks that the test answers itself. Animations are checked by stepping to a moment just
 * before, within or after them.
 */
#include "game/ui/menu/menu.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/autopilot.h"
#include "engine/anim/skeletal.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/progression/version_manager.h"
#include "game/race/bike.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "game/ui/widgets/menu_buttons.h"
#include "game/ui/widgets/upgrade_buttons.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using Entities::MenuButton;
using Entities::UpgradeButtonContainer;
using Velora::Entities::Button;
using Type = Location::Type;

using test::FindOne;
using test::Shown;

// The booted game in the menu, with the preloader gone and the menu's show step over.
class MenuHub : public test::GameTest {
 protected:
  // The screens exist only after the boot, so the pointers are taken here. The fatal check stops a
  // test early if the menu is not on display, as the tests start from there.
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
    menu = &FindOne<Menu>();
    upgrades = &FindOne<Upgrades>();
    map = &FindOne<Map>();
    rent = &FindOne<Rent>();
    ASSERT_TRUE(Shown(*menu));
  }

  // A whole tap on the middle of the button, where it is on the display: two frames.
  void Tap(const Button& button) {
    // The rectangle is relative to the pivot and in canvas units, while the pointer works in
    // screen positions. Its middle is therefore scaled before being added to the pivot: with x =
    // -50, width 200 and scale 2, the tap lands 100 to the right of the pivot.
    const auto& rect = button.gameObject().RequireComponent<engine::RectTransform>();
    const engine::Rect area = rect.rect();
    const Vector2 pivot = engine::Canvas::ScreenPosition(button.gameObject());
    const float scale = engine::Canvas::enabledCanvases().front()->scaleFactor();
    harness.PointerDown(pivot + Vector2{area.x + area.width / 2, area.y + area.height / 2} * scale);
    // Press and release fall in separate frames, so the button sees a down and then an up. Both
    // frames have run when Tap returns, so callers can check the result at once.
    harness.Step();
    harness.PointerUp();
    harness.Step();
  }

  // Gives each case the same starting point whatever state the last one ended in. The half second
  // lets the screens finish showing and hiding before the next tap.
  void BackToMenu() {
    ChangeState(State::Menu);
    // The map leaves by its own back button, not by the menu's state.
    map->InstantHide();
    harness.StepSeconds(0.5f);
  }

  // Rewarded videos that wait for an answer.
  void ScriptVideos() {
    Incentivized::isAvailable = [](std::string_view) { return true; };
    // Records the tag and keeps the callback, so a video stays unanswered until AnswerVideos is
    // called. Two taps before an answer leave two callbacks waiting.
    Incentivized::show = [this](std::string_view tag, const Incentivized::Callback& callback) {
      videoTags.emplace_back(tag);
      pendingVideos.push_back(callback);
    };
  }
  // The first level of each upgrade is free.
  void UseFreeUpgrades() {
    // Only a price of zero is skipped, so an item whose free level is already used stays as it is.
    // The managers are called without the buttons, which is why the panel is then told to choose
    // its buttons again.
    if (UpgradeManager::GetCoinPrice() == 0) UpgradeManager::OnCoinUpgraded();
    if (UpgradeManager::GetFlipPrice() == 0) UpgradeManager::OnFlipUpgraded();
    upgrades->ShowNecessaryButtons();
  }
  void AnswerVideos(bool rewarded) {
    // The list is emptied before the first callback runs. A callback that asks for another video
    // then adds to the new list instead of changing the one being walked, and no callback is
    // answered twice.
    for (auto& callback : std::exchange(pendingVideos, {})) callback(rewarded);
  }

  // Found once the game has booted.
  Menu* menu = nullptr;
  Upgrades* upgrades = nullptr;
  Map* map = nullptr;
  Rent* rent = nullptr;
  // Grows with each video asked for, and AnswerVideos leaves it alone. A test that compares the
  // whole list must clear it between phases.
  std::vector<std::string> videoTags;
  std::vector<Incentivized::Callback> pendingVideos;
};

// Menu

TEST_F(MenuHub, EveryMenuButtonLeadsToItsState) {
  // With the duels over, the duel button would keep the menu open and its row below would fail for
  // the wrong reason.
  ASSERT_FALSE(PVPManager::IsAllDuelsFinished());
  Button* duel = nullptr;
  // The menu has no field for this button that the test uses, so it is looked up by name, inactive
  // objects included. The walk does not stop at a match; the last button with that name is kept.
  menu->gameObject().ForEachInChildren<Entities::ExtendedButton>(engine::Inactive::Include,
                                                                 [&duel](Entities::ExtendedButton& button) {
                                                                   if (button.GetName() == "DuelButton")
                                                                     duel = &button;
                                                                 });
  ASSERT_NE(duel, nullptr);
  // The field names and the states do not pair up by name: the garage button leads to Store, and
  // the store button to Cloakroom.
  const struct {
    const char* name;
    Button* button;
    State state;
  } cases[] = {
      {"garage", menu->garageButton, State::Store},
      {"store", menu->storeButton, State::Cloakroom},
      {"map", menu->mapButton, State::Map},
      {"missions", menu->missionsButton, State::Missions},
      {"daily", menu->dailyButton, State::DailyReward},
      {"bonus", menu->bonusButton, State::BonusRacePopup},
      {"duels", duel, State::OfferPVP},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    BackToMenu();
    ASSERT_EQ(CurrentState(), State::Menu);
    ASSERT_TRUE(Shown(*menu));
    Tap(*row.button);
    EXPECT_EQ(CurrentState(), row.state);
    EXPECT_FALSE(Shown(*menu)) << "any other state hides the menu at once";
  }
}

// Opens locked duel cells until none is left, which is what makes the duels count as finished. The
// menu is then left and entered again so that it shows itself with the new result.
TEST_F(MenuHub, TheDuelButtonDoesNothingOnceEveryDuelIsOverAndSaysSo) {
  while (BikesManager::GetNearestLockedDuelCell()) BikesManager::OpenNearestDuelCell();
  ASSERT_TRUE(PVPManager::IsAllDuelsFinished());
  ChangeState(State::Map);
  BackToMenu();
  EXPECT_TRUE(Shown(*menu->duelButtonInactiveSkin));
  // The inactive skin is a child of the button, so the button is reached through the skin's
  // parent.
  auto* duel = menu->duelButtonInactiveSkin->gameObject().parent()->GetComponent<Button>();
  ASSERT_NE(duel, nullptr);
  Tap(*duel);
  EXPECT_EQ(CurrentState(), State::Menu);
}

TEST_F(MenuHub, TheMediationButtonIsOnlyThereForDevelopers) { EXPECT_FALSE(Shown(*menu->mediationButton)); }

TEST_F(MenuHub, TheMenuFadesInAfterAWonRaceAndAppearsAtOnceOtherwise) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won);
    ChangeState(State::Map);
    ASSERT_FALSE(Shown(*menu));
    // Writing the state directly makes Finish the state being left without running a race. The
    // success flag must also be set before ChangeState, since the menu picks between fading and
    // appearing during that call.
    StatesManager::currentState() = State::Finish;
    LevelsManager::currentLevelSucceed() = won;
    ChangeState(State::Menu);
    ASSERT_EQ(CurrentState(), State::Menu);
    EXPECT_TRUE(Shown(*menu));
    // The menu already counts as shown while its alpha is still 0, so visibility alone cannot tell
    // a fade from an instant appearance.
    EXPECT_FLOAT_EQ(menu->group->alpha, won ? 0 : 1);
    harness.StepSeconds(menu->showingAnimationTime / 2);
    if (won) {
      // The bounds are wide because they only need to prove that the fade is under way, not which
      // easing curve it follows.
      EXPECT_GT(menu->group->alpha, 0.2f);
      EXPECT_LT(menu->group->alpha, 0.8f);
    }
    harness.StepSeconds(menu->showingAnimationTime);
    EXPECT_FLOAT_EQ(menu->group->alpha, 1);
  }
}

TEST_F(MenuHub, TheMenuAndTheUpgradesFadeOutWhenTheRaceStarts) {
  ASSERT_TRUE(Shown(*upgrades));
  StartRace();
  // The menu stays shown during the fade and is hidden only at its end, unlike the changes to
  // other states, which hide it at once.
  EXPECT_TRUE(Shown(*menu));
  harness.StepSeconds(menu->hidingAnimationTime / 2);
  EXPECT_LT(menu->group->alpha, 0.8f);
  EXPECT_LT(upgrades->group->alpha, 0.8f);
  // By now the menu has had half its own time plus the whole time of the upgrades. With 0.4 s for
  // each, that makes 0.6 s, enough for both fades to end.
  harness.StepSeconds(upgrades->hidingAnimationTime);
  EXPECT_FALSE(Shown(*menu));
  EXPECT_FALSE(Shown(*upgrades));
}

TEST_F(MenuHub, TheMenuShowsTheCurrentLocationWithItsBarUntilTheTargetIsReached) {
  Location& current = LocationsManager::GetCurrentLocation();
  auto& panel = *menu->locationProgressPanel;
  // Covers both sides of the limit: for a target of 100, progress 25 shows the bar and 100 hides
  // it, because the bar needs progress strictly below the target.
  for (const int progress : {current.GetTarget() / 4, current.GetTarget()}) {
    SCOPED_TRACE(progress);
    current.SetProgress(progress);
    // Raising the event directly makes the panel read the new progress without leaving the menu.
    Events::MenuState.Call();
    const bool bar = progress < current.GetTarget();
    EXPECT_EQ(panel.progressBackground->gameObject().activeSelf(), bar);
    if (bar) {
      EXPECT_FLOAT_EQ(panel.progressLine->GetProgress(), current.GetProgress());
    }
    EXPECT_EQ(panel.cityNameText->GetValue(), current.GetName());
  }
}

// Reads the first animation track: an entry there means the highlight has been started. A graphic
// that has no animation state yet counts as not highlighted.
bool Highlighted(const MenuButton& button) {
  engine::AnimationState* state = button.highlight->skeletonGraphic->animationState();
  return state && state->GetCurrent(0);
}

TEST_F(MenuHub, HighlightsWalkOverTheButtonsEveryTwoSecondsWithoutAnyAlert) {
  // Nothing to announce: no gems for a bike, no new location, no daily step or missions waiting.
  CounterManager::values().gems = 0;
  VersionManager::isNewLocationsAdded() = false;
  MissionsManager::isNewMissionsAvailable() = false;
  Rewards::RewardsManager::currentState() = Rewards::RewardsManager::State::Waiting;
  for (MenuButton* button : menu->menuButtons) {
    // The notification flag is worked out from the managers, so it has to be refreshed after they
    // were changed above. One remaining alert would start pulses, which the end of the test rules
    // out.
    button->UpdateButtonState();
    ASSERT_FALSE(button->IsNotificationAvailable()) << button->GetName();
  }
  // Entering the menu afresh restarts the walk, so the two-second steps below count from this
  // moment.
  ChangeState(State::Map);
  ChangeState(State::Menu);
  Record({"MenuButtonAnimationBlinked"});
  for (MenuButton* button : menu->menuButtons) EXPECT_FALSE(Highlighted(*button));
  // One pass more than there are buttons proves that the walk wraps round: with five buttons, pass
  // 5 gives index 5 % 5 = 0, the first button again.
  for (size_t pass = 0; pass < menu->menuButtons.size() + 1; ++pass) {
    SCOPED_TRACE(pass);
    harness.StepSeconds(1.9f);
    const size_t index = pass % menu->menuButtons.size();
    // The wrapped pass skips this check, because the first button was highlighted in the first
    // round and its track may still hold that entry.
    if (pass < menu->menuButtons.size()) {
      EXPECT_FALSE(Highlighted(*menu->menuButtons[index]));
    }
    // Together with the 1.9 s before it this makes 2 s, so the highlight is pinned to a window of
    // a tenth of a second.
    harness.StepSeconds(0.1f);
    EXPECT_TRUE(Highlighted(*menu->menuButtons[index]));
  }
  EXPECT_TRUE(TakeEvents().empty()) << "no button pulses";
}

TEST_F(MenuHub, AlertsPulseTheButtonsWithNewsOneEveryTwoSecondsPassAfterPass) {
  CounterManager::values().gems = 1000000;  // the garage can buy a bike
  int withNews = 0;
  for (MenuButton* button : menu->menuButtons) {
    button->UpdateButtonState();
    withNews += button->IsNotificationAvailable();
  }
  // With no button in the news the expected count below would be zero and the test would prove
  // nothing.
  ASSERT_GE(withNews, 1);
  ChangeState(State::Map);
  ChangeState(State::Menu);
  Record({"MenuButtonAnimationBlinked"});
  // Each pulse blinks twice; a pass over every listed button begins at once after the last one.
  harness.StepSeconds(2.0f * static_cast<float>(withNews) * 2 + 1);
  // For one button with news the wait is 2 * 1 * 2 + 1 = 5 s and the count 1 * 2 * 2 = 4: two
  // passes of one pulse with two blinks. The extra second lets the last pulse finish its blinks.
  EXPECT_EQ(TakeEvents().size(), static_cast<size_t>(withNews) * 2 * 2);
  EXPECT_TRUE(menu->garageButton->menuAlert->gameObject().activeSelf());
}

// Map

TEST_F(MenuHub, TheMapStepsThroughTheLocationsUpToTheOneUnderConstruction) {
  ASSERT_EQ(LocationsManager::GetCurrentLocation().GetType(), Type::NewYork);
  ChangeState(State::Map);
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(Shown(*map));
  std::vector<Location*> scrolled;
  // The subscriber is a named object because the same one must be removed at the end. It refers to
  // a local vector, so it must not stay subscribed after the test.
  const Subscriber<Location*> recordScroll{[&scrolled](Location* location) { scrolled.push_back(location); }};
  Events::LocationScrollRequest += recordScroll;

  // What the map should show for one location. The value of available is read only when play is
  // true, since a hidden play button has nothing to compare.
  struct View {
    Type type;
    bool left, right, play, available, social, panel;
  };
  const auto expect = [this](const View& view) {
    SCOPED_TRACE(static_cast<int>(view.type));
    EXPECT_EQ(map->currentViewedLocationType, view.type);
    EXPECT_EQ(Shown(*map->buttons.leftArrow), view.left);
    EXPECT_EQ(Shown(*map->buttons.rightArrow), view.right);
    EXPECT_EQ(Shown(*map->buttons.play), view.play);
    if (view.play) {
      EXPECT_EQ(map->buttons.play->IsAvailable(), view.available);
    }
    EXPECT_EQ(Shown(*map->socialButtonGroup), view.social);
    EXPECT_EQ(Shown(*map->locationProgressPanel), view.panel);
  };
  expect({Type::NewYork, false, true, true, true, false, true});
  // Walks the locations numbered 2 to 8. Each of them is still locked, so its play button is
  // visible but not available, while both arrows stay on because neither end of the chain is
  // reached.
  for (int type = 2; type <= 8; ++type) {
    Tap(*map->buttons.rightArrow);
    harness.StepSeconds(0.3f);
    expect({static_cast<Type>(type), true, true, true, false, false, true});
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled.back(), &LocationsManager::GetLocation(static_cast<Type>(type)));
  }
  Tap(*map->buttons.rightArrow);
  harness.StepSeconds(0.3f);
  // The last stop has no play button and no progress panel; the social buttons take their place,
  // and only the way back is open.
  expect({Type::UnderConstruction, true, false, false, false, true, false});
  EXPECT_EQ(scrolled.back(), &LocationsManager::GetUnderConstructionLocation());

  Tap(*map->buttons.leftArrow);
  expect({Type::Cave, true, true, true, false, false, true});
  EXPECT_EQ(scrolled.back(), &LocationsManager::GetLocation(Type::Cave));
  // Seven taps through the locations, one to the place under construction and one back make nine
  // requests, so each tap sent exactly one.
  EXPECT_EQ(scrolled.size(), 9u);
  Events::LocationScrollRequest -= recordScroll;
}

// New York has not been passed, so the next location is locked. The second of waiting after the
// tap leaves room for a wrongly started hide to reach the menu, which the state check would then
// catch.
TEST_F(MenuHub, PlayOnALockedLocationShakesAndStaysOnTheMap) {
  ChangeState(State::Map);
  harness.StepSeconds(0.5f);
  Tap(*map->buttons.rightArrow);
  harness.StepSeconds(0.3f);
  ASSERT_FALSE(map->buttons.play->IsAvailable());
  Record({"DeniedPurchase"});
  Tap(*map->buttons.play);
  harness.StepSeconds(1);
  EXPECT_EQ(TakeEvents(), Names{"DeniedPurchase"});
  EXPECT_EQ(CurrentState(), State::Map);
  EXPECT_EQ(LocationsManager::GetCurrentLocation().GetType(), Type::NewYork);
}

TEST_F(MenuHub, PlayOnAnOpenLocationMakesItCurrentAndGoesBackToTheMenu) {
  // Passing New York is what opens the next location, so the play button there becomes available.
  LocationsManager::GetLocation(Type::NewYork).ChangeState(Location::State::Passed);
  ChangeState(State::Map);
  harness.StepSeconds(0.5f);
  Tap(*map->buttons.rightArrow);
  harness.StepSeconds(0.3f);
  ASSERT_TRUE(map->buttons.play->IsAvailable());
  EXPECT_TRUE(map->locationProgressPanel->progressBackground->gameObject().activeSelf());
  Tap(*map->buttons.play);
  EXPECT_EQ(CurrentState(), State::Map) << "the map hides first";
  // The state changes only when the hide animation has ended, so the wait is its length plus a
  // small margin.
  harness.StepSeconds(map->hidingAnimationTime + 0.1f);
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_EQ(LocationsManager::GetCurrentLocation().GetType(), Type::Beach);
  EXPECT_FALSE(Shown(*map));
}

// The location being viewed and the current one are separate: the arrow moves only the view, and
// leaving by the back button does not carry it over to the current location.
TEST_F(MenuHub, BackLeavesTheMapForTheMenuAndKeepsTheLocation) {
  ChangeState(State::Map);
  harness.StepSeconds(0.5f);
  Tap(*map->buttons.rightArrow);
  harness.StepSeconds(0.3f);
  Record({"LocationBackButtonClicked"});
  Tap(*map->buttons.back);
  harness.StepSeconds(map->hidingAnimationTime + 0.1f);
  EXPECT_EQ(TakeEvents(), Names{"LocationBackButtonClicked"});
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_EQ(LocationsManager::GetCurrentLocation().GetType(), Type::NewYork);
}

// A press that reaches a hidden arrow (a handler calling it, a stale tap) must not step off the chain.
TEST_F(MenuHub, ArrowsPastEitherEndOfTheChainChangeNothing) {
  ChangeState(State::Map);
  harness.StepSeconds(0.5f);
  Record({"LocationScrollRequest"});
  map->OnArrowLeftButtonClicked();
  EXPECT_EQ(map->currentViewedLocationType, Type::NewYork);
  // Twelve calls are more than the eight steps from New York to the end, so four of them fall past
  // it. The event count of 8 shows that these four, and the left press at the start, sent no
  // request.
  for (int i = 0; i < 12; ++i) map->OnArrowRightButtonClicked();
  EXPECT_EQ(map->currentViewedLocationType, Type::UnderConstruction);
  EXPECT_EQ(TakeEvents().size(), 8u);
}

// Upgrades

TEST_F(MenuHub, BuyingAnUpgradeWithCoinsPaysItsPriceAndRaisesTheNextOne) {
  // The price is kept as a function, not a number, because it has to be read again before and
  // after each purchase.
  const struct {
    const char* name;
    UpgradeButtonContainer* container;
    int (*price)();
  } items[] = {
      {"coins", upgrades->coinContainer, &UpgradeManager::GetCoinPrice},
      {"flips", upgrades->flipContainer, &UpgradeManager::GetFlipPrice},
  };
  CounterManager::values().coins = 0;
  CounterManager::values().gems = 0;
  for (const auto& item : items) {
    // The first level is free, even without a coin; the next ones cost more each time.
    for (const int spare : {0, 5, 0}) {
      SCOPED_TRACE(testing::Message() << item.name << ", price " << item.price());
      const int price = item.price();
      // The spare coins test both an exact payment and one with change: at a price of 100, a
      // balance of 105 must end at 5, and a balance of 100 at 0.
      CounterManager::values().coins = price + spare;
      CounterManager::AddCoins(0);  // the buttons follow the coins
      harness.StepSeconds(0.5f);
      ASSERT_TRUE(Shown(*item.container->upgradeButton));
      // The exchange request is recorded although it is not expected, so an offer made despite
      // enough coins would break the comparison.
      Record({"UpgradeButtonClicked", "UpgradeBought", "ExchangeScreenRequest"});
      Tap(*item.container->upgradeButton);
      EXPECT_EQ(TakeEvents(), (Names{"UpgradeButtonClicked", "UpgradeBought"}));
      EXPECT_EQ(CounterManager::values().coins, spare);
      EXPECT_EQ(Storage::GetInt(CounterManager::coinsStorageKey), spare) << "saved";
      EXPECT_GT(item.price(), price);
    }
  }
}

TEST_F(MenuHub, AnUpgradeBeyondTheCoinsOffersTheExchangeForWhatIsMissing) {
  // The free levels must go first, then the price is raised above 180 so that a positive balance
  // can be exactly 180 short: a price of 250 leaves 70 coins.
  UseFreeUpgrades();
  while (UpgradeManager::GetCoinPrice() <= 180) UpgradeManager::OnCoinUpgraded();
  const int price = UpgradeManager::GetCoinPrice();
  ASSERT_GT(price, 180);
  CounterManager::values().coins = price - 180;
  // With too few coins, the gems decide which button appears. The minimum for an exchange keeps
  // the normal upgrade button on show; with no gems the panel offers a video instead.
  CounterManager::values().gems = SettingsManager::settings().minimumGemsQuantityForExchange;
  upgrades->ShowNecessaryButtons();
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(Shown(*upgrades->coinContainer->upgradeButton));
  // Starts at a value that no real shortage can have, so a request that never came is not mistaken
  // for one.
  int missing = -1;
  const Subscriber<int> onRequest{[&missing](int coins) { missing = coins; }};
  Events::ExchangeScreenRequest += onRequest;
  Tap(*upgrades->coinContainer->upgradeButton);
  Events::ExchangeScreenRequest -= onRequest;
  EXPECT_EQ(missing, 180);
  EXPECT_EQ(CounterManager::values().coins, price - 180);
  EXPECT_EQ(UpgradeManager::GetCoinPrice(), price);
}

TEST_F(MenuHub, AVideoUpgradesForFreeAndAFailedOneShakesAndChangesNothing) {
  ScriptVideos();
  // Neither coins nor gems, so the panel shows the video button. The free level must be used up as
  // well, or the upgrade would cost nothing.
  CounterManager::values().coins = 0;
  CounterManager::values().gems = 0;
  UseFreeUpgrades();
  harness.StepSeconds(0.5f);
  auto& video = *upgrades->flipContainer->upgradeRewardButton;
  ASSERT_TRUE(Shown(video));
  // The failed video comes first, so the second round also shows that a refusal leaves the button
  // usable.
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded);
    const int price = UpgradeManager::GetFlipPrice();
    Record({"UpgradeBought", "DeniedPurchase"});
    Tap(video);
    ASSERT_EQ(videoTags, std::vector<std::string>{"incentivized_upgrade"});
    videoTags.clear();
    harness.Step();
    AnswerVideos(rewarded);
    EXPECT_EQ(TakeEvents(), Names{rewarded ? "UpgradeBought" : "DeniedPurchase"});
    // Compares two truth values: the price must rise after a rewarded video and must not rise
    // after a failed one.
    EXPECT_EQ(UpgradeManager::GetFlipPrice() > price, rewarded);
    EXPECT_EQ(CounterManager::values().coins, 0);
    harness.StepSeconds(0.5f);
  }
}

TEST_F(MenuHub, TheUpgradesPanelSlidesUpAfterItsDelayAndFollowsTheCoins) {
  ChangeState(State::Map);
  harness.StepSeconds(1);
  EXPECT_FALSE(Shown(*upgrades));
  ChangeState(State::Menu);
  // The finish position is the lowered one, 500 below the start position, and the start position
  // is where the panel comes to rest. Right after the state change it still waits below.
  EXPECT_FLOAT_EQ(upgrades->background->GetPositionY(), upgrades->yFinishPosition);
  EXPECT_FLOAT_EQ(upgrades->yFinishPosition, upgrades->yStartPosition - 500);
  harness.StepSeconds(upgrades->delay + 0.2f);
  // The panel overshoots by 20 and then settles. With a start position of 100 it goes from -400 up
  // to 120 and back to 100.
  EXPECT_NEAR(upgrades->background->GetPositionY(), upgrades->yStartPosition + 20, 1);
  harness.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(upgrades->background->GetPositionY(), upgrades->yStartPosition);

  // A change of coins in the menu redraws the buttons.
  UseFreeUpgrades();
  CounterManager::values().gems = 0;
  CounterManager::values().coins = 0;
  CounterManager::AddCoins(0);
  EXPECT_TRUE(upgrades->coinContainer->upgradeRewardButton->gameObject().activeSelf());
  // Adding exactly the price is enough to swap the video button for the coin button, so the limit
  // itself counts as affordable.
  CounterManager::AddCoins(UpgradeManager::GetCoinPrice());
  EXPECT_TRUE(upgrades->coinContainer->upgradeButton->gameObject().activeSelf());
}

// Without containers the spine walk has nothing to do, and must not divide by zero.
TEST_F(MenuHub, TheSpineWalkWithoutContainersDoesNothing) {
  // The list is taken out and put back before the test ends, so whatever runs later finds the
  // containers again.
  const auto containers = std::exchange(upgrades->buttonsContainers, {});
  harness.StepSeconds(7);  // the walk that began with the menu
  upgrades->ActivateRandomSpine();
  harness.StepSeconds(7);
  upgrades->buttonsContainers = containers;
  // Nothing is compared here: reaching this point after both waits, without a crash, is the
  // result.
  SUCCEED();
}

// Rent

TEST_F(MenuHub, TheRentPreviewDrawsIntoItsOwnTexture) {
  ASSERT_NE(rent->renderTexture, nullptr);
  EXPECT_EQ(rent->renderTexture->width(), 800);
  EXPECT_EQ(rent->renderTexture->height(), 1000);
  EXPECT_EQ(rent->renderTexture->depthBits(), 24);
  // The camera draws into the same texture that the image shows once the offer is open, which is
  // how the bike preview reaches the screen.
  EXPECT_EQ(rent->camera->targetTexture, rent->renderTexture);
  ChangeState(State::Rent);
  harness.Step(2);
  EXPECT_EQ(rent->rawImage->texture, rent->renderTexture);
  EXPECT_TRUE(rent->camera->isActiveAndEnabled());
}

TEST_F(MenuHub, AFinishWithARentOfferDueShowsTheOfferInsteadOfTheMenu) {
  ScriptVideos();
  // An offer is due on every third game: 2 % 3 is 2, so the menu opens, and 3 % 3 is 0, so the
  // offer takes its place.
  for (const int games : {2, 3}) {
    SCOPED_TRACE(games);
    Storage::SetInt(CounterManager::gamesCountStorageKey, games);  // the reset on the way reloads it
    CounterManager::values().gamesCount = games;
    StatesManager::currentState() = State::Finish;
    LevelsManager::currentLevelSucceed() = true;
    ChangeState(State::Menu);
    harness.StepSeconds(0.5f);
    const bool offered = games % 3 == 0;
    EXPECT_EQ(CurrentState(), offered ? State::Rent : State::Menu);
    EXPECT_EQ(Shown(*rent), offered);
    EXPECT_EQ(Shown(*menu), !offered);
  }
}

TEST_F(MenuHub, ARentOfferIsTriedThenKeptForVideos) {
  ScriptVideos();
  // Taking the bike at the end uses up one locked rent cell, so there must be one to begin with.
  ASSERT_GT(BikesManager::GetLockedRentCellsCount(), 0);
  ChangeState(State::Rent);
  harness.Step();
  ASSERT_TRUE(Shown(*rent));
  EXPECT_TRUE(Shown(*rent->tryButton));
  EXPECT_FALSE(Shown(*rent->takeButton));
  EXPECT_EQ(rent->bikeName->GetValue(), rent->bikeDataForRent.GetName());
  EXPECT_EQ(rent->bikePreview->currentBikeData, rent->bikeDataForRent);
  harness.StepSeconds(0.3f);

  // "No thanks" comes in after two seconds, and only then takes a tap.
  EXPECT_FALSE(rent->noThanksButton->IsInteractable());
  // The button is already tapped while it is still inactive; the tap must be ignored and leave the
  // offer open.
  Tap(*rent->noThanksButton);
  EXPECT_EQ(CurrentState(), State::Rent);

  // A failed video shakes the button and changes nothing.
  Record({"DeniedPurchase"});
  Tap(*rent->tryButton);
  AnswerVideos(false);
  EXPECT_EQ(TakeEvents(), Names{"DeniedPurchase"});
  EXPECT_FALSE(BikesManager::IsCurrentBikeRented());
  EXPECT_EQ(CurrentState(), State::Rent);

  // Kept as a copy, because the screen's own field is set again when the offer is next shown and
  // has to be compared with this one.
  const Managers::BikeData offered = rent->bikeDataForRent;
  Tap(*rent->tryButton);
  AnswerVideos(true);
  EXPECT_EQ(videoTags, (std::vector<std::string>{"incentivized_rent_try", "incentivized_rent_try"}));
  EXPECT_EQ(CurrentState(), State::MenuTutorial);
  ASSERT_TRUE(BikesManager::IsCurrentBikeRented());
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeData(), offered);
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(Shown(*rent));

  // Seen again while the bike is still rented: the same bike, to keep.
  ChangeState(State::Rent);
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(Shown(*rent->tryButton));
  EXPECT_TRUE(Shown(*rent->takeButton));
  EXPECT_EQ(rent->bikeDataForRent, offered);
  // Read before the taps so that the drop can be measured.
  const int rentCells = BikesManager::GetLockedRentCellsCount();
  videoTags.clear();
  Tap(*rent->takeButton);
  // Both taps ask for a video, so two callbacks are waiting and both get a reward. Only the first
  // may hand over the bike, hence the single cell fewer.
  Tap(*rent->takeButton);  // a second tap while the first video plays
  AnswerVideos(true);
  EXPECT_EQ(videoTags, (std::vector<std::string>{"incentivized_rent_take", "incentivized_rent_take"}));
  EXPECT_EQ(CurrentState(), State::Store);
  EXPECT_EQ(BikesManager::GetLockedRentCellsCount(), rentCells - 1) << "one bike for one offer";
  // The current bike now comes from the player's own cell and no longer from the rental.
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeCell().bikeData, BikesManager::GetCurrentPlayerBikeData());
}

TEST_F(MenuHub, NoThanksDismissesTheRentedBikeAndGoesToTheMenu) {
  BikesManager::SetRentedBike(BikesManager::GetRandomBikeData());
  ChangeState(State::Rent);
  // Waits out the delay and the time the button takes to grow, plus a margin, because it takes
  // taps only after that.
  harness.StepSeconds(Rent::noThanksDelay + Rent::buttonScaleTime + 0.1f);
  ASSERT_TRUE(rent->noThanksButton->IsInteractable());
  Tap(*rent->noThanksButton);
  EXPECT_EQ(CurrentState(), State::Menu);
  EXPECT_FALSE(BikesManager::IsCurrentBikeRented());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(Shown(*rent));
  EXPECT_TRUE(Shown(*menu));
}

TEST_F(MenuHub, TheRentBikeRocksAndItsWheelTurns) {
  ChangeState(State::Rent);
  harness.StepSeconds(0.3f);
  const float x = rent->bikeParent->GetRotationX();
  const float start = rent->defaultBikeRotation.x;
  // Adding 360 before the remainder keeps the angle between 0 and 360, as the transform reports
  // it: a start of 5 with a rock of 10 gives 355, not -5.
  const float rocked = std::fmod(start - Rent::rockAngle + 360, 360.0f);
  EXPECT_NE(x, start);
  harness.StepSeconds(0.3f);  // 0.6 s in: at the far end
  EXPECT_NEAR(rent->bikeParent->GetRotationX(), rocked, 0.5f);
  // This is 1.2 s in, when the swing has brought the bike back to its starting angle.
  harness.StepSeconds(0.6f);
  EXPECT_NEAR(rent->bikeParent->GetRotationX(), std::fmod(start + 360, 360.0f), 0.5f);
}

TEST_F(MenuHub, TheAutopilotTurnsDownARentOfferOnceItsButtonHasGrown) {
  App::Autopilot::Install();
  BikesManager::SetRentedBike(BikesManager::GetRandomBikeData());
  ChangeState(State::Rent);
  int frames = 0;
  // The condition also counts the frames. It gives up after 240 of them, 4 s at 60 frames a
  // second, so an autopilot that never answers fails the test instead of hanging it.
  ASSERT_TRUE(harness.StepUntil(
      [&frames] {
        ++frames;
        return CurrentState() != State::Rent;
      },
      4 * 60));
  EXPECT_EQ(CurrentState(), State::Menu);
  // The autopilot must not act before the button is ready: a delay of 2 s and 0.5 s of growth
  // would require at least 150 frames.
  EXPECT_GE(frames, (Rent::noThanksDelay + Rent::buttonScaleTime) * 60);
  EXPECT_FALSE(BikesManager::IsCurrentBikeRented());
}

// Steady state

TEST_F(MenuHub, TheMenuAndTheRentOfferAllocateNothingOnceTheirAnimationsHaveGoneRound) {
  CounterManager::values().gems = 1000000;  // also an alert pulse
  ChangeState(State::Map);
  ChangeState(State::Menu);
  for (const State state : {State::Menu, State::Rent}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Each state first runs without counting, so memory that is set up on first use does not show.
    // What is counted afterwards is seven more seconds of the same repeating animations, where a
    // single allocation fails the test.
    ChangeState(state);
    // A whole round of highlights, alerts and spines, or the offer's buttons and the turning bike.
    harness.StepSeconds(state == State::Menu ? 14 : 3);
    EXPECT_EQ(test::CountAllocations([this] { harness.StepSeconds(7); }), 0);
  }
}

}  // namespace
}  // namespace Velora::Application::Screens
