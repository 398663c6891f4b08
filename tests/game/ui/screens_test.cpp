/*
 * Tests the screens that lie around the game: the preloader, the background, the black splash, the
 * control lock and the currency bar, together with the fading, scaling and popup behaviour they
 * are built on. Most tests raise the event a screen listens to, or write the state it reads, and
 * then step the clock to just before and just after a change is due. Tables of cases run on one
 * booted game, so a loop puts back the shared state it needs before the next row.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/director.h"
#include "framework/entities/button.h"
#include "framework/entities/text.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/rent_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/race/bot.h"
#include "game/race/bots_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/screens/popup.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using Velora::Directors::Director;
using Velora::Entities::Button;

using test::FindOne;

// The booted game, in the menu, with the preloader gone.
class ScreensTest : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    // After the application has started the preloader takes up to 0.8 s to fade, so a full second
    // leaves the display clear for taps.
    harness.StepSeconds(1);
  }

  // Pixels from the centre of the display.
  static engine::Vector2 At(float x, float y = 0) { return {540 + x, 960 + y}; }

  // A plain button on `parent`, counting its clicks.
  Button& AddButton(engine::GameObject& parent, int& clicks) {
    // The button sits at the centre of its parent, where At(0) taps, and the image gives the
    // pointer something to hit. The counter is held by reference and has to live as long as the
    // button can be clicked.
    engine::GameObject& object = engine::AddRect(parent, "TestButton", {.size = {200, 200}});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<Button>();
    button.pointerClick.Add([&clicks] { ++clicks; });
    return button;
  }
};

// Preloader

TEST_F(ScreensTest, ThePreloaderShowsTheWholePercentageAndFillsItsBar) {
  auto& preloader = FindOne<Preloader>();
  // The label cuts off instead of rounding, so 0.999 still reads 99%. The 0.57 row guards the
  // arithmetic: as a float it is slightly below 0.57, yet multiplied by 100 in float precision it
  // gives 57, while the same product cut off in double precision would give 56.
  const struct {
    float progress;
    std::string label;
  } cases[] = {{0, "0%"}, {0.009f, "0%"}, {0.42f, "42%"}, {0.57f, "57%"}, {0.999f, "99%"}, {1, "100%"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.progress);
    preloader.OnInitStep(row.progress, "Type");
    EXPECT_EQ(preloader.text->GetValue(), row.label);
    // The bar takes the exact progress, not the cut-off percentage.
    EXPECT_FLOAT_EQ(preloader.foreground->gameObject().RequireComponent<engine::Image>().fillAmount(),
                    row.progress);
  }
}

class PreloaderBoot : public test::GameTest {};

TEST_F(PreloaderBoot, DrivesEveryBootStepAndGoesOnceTheApplicationHasStarted) {
  std::vector<std::string> steps;
  float last = -1;
  // A call with an empty name reports progress within a step, so just the named calls are counted
  // as steps. The latest progress is kept to compare with the label.
  App::Launch([&steps, &last](float progress, std::string_view name) {
    if (!name.empty()) steps.emplace_back(name);
    last = progress;
  });
  auto& preloader = FindOne<Preloader>();
  ASSERT_TRUE(harness.StepUntil([] { return Director::IsDirectorStarted(); }, 200));
  EXPECT_TRUE(preloader.gameObject().activeSelf());
  harness.Step(100);
  ASSERT_GT(last, 0.3f);
  EXPECT_EQ(preloader.text->GetValue(), std::to_string(static_cast<int>(last * 100)) + "%");

  ASSERT_TRUE(harness.StepUntil(Director::IsApplicationStarted, 300));
  // As many named steps are reported as there are types to initialize.
  EXPECT_EQ(steps.size(), Director::GetInitializationTypes().size());
  // The label stays at 99% even though the application has started, and the screen then fades out:
  // it is still there at 0.6 s and gone at 0.8 s.
  EXPECT_EQ(preloader.text->GetValue(), "99%");
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(preloader.gameObject().activeSelf());
  EXPECT_LT(preloader.group->alpha, 1);
  harness.StepSeconds(0.2f);
  EXPECT_FALSE(preloader.gameObject().activeSelf());
}

// Background

TEST_F(ScreensTest, TheBackgroundFollowsTheStates) {
  auto& background = FindOne<Background>();
  // The rows follow one another on the same background, so most of them also test the change from
  // shown to hidden or back. The menu tutorial comes both ways, because the tutorial flag decides
  // there whether the background shows.
  const struct {
    EventField<>* event;
    bool tutorial;
    bool shown;
  } cases[] = {
      {&Events::FinishState, false, true},       {&Events::MenuState, false, false},
      {&Events::MissionsState, false, true},     {&Events::StoreState, false, false},
      {&Events::GiftState, false, true},         {&Events::GameState, false, false},
      {&Events::PauseState, false, true},        {&Events::LoseState, false, false},
      {&Events::ReviveState, false, true},       {&Events::MenuTutorialState, true, false},
      {&Events::MenuTutorialState, false, true}, {&Events::MenuTutorialState, true, false},
  };
  for (size_t row = 0; row < std::size(cases); ++row) {
    SCOPED_TRACE(row);
    LevelsManager::isTutorial() = cases[row].tutorial;
    // Raises the event alone and leaves the state manager untouched, as the background has to
    // react to the event. The steps after it let a fade finish.
    cases[row].event->Call();
    harness.StepSeconds(0.3f);
    EXPECT_EQ(background.gameObject().activeSelf(), cases[row].shown);
  }
}

TEST_F(ScreensTest, TheBackgroundFadesInExceptRightAfterLaunch) {
  auto& background = FindOne<Background>();
  // Read before the first event, since the fade itself is animated from here on.
  const float authored = background.backgroundDefaultFade;
  ASSERT_GT(authored, 0);
  for (const State previous : {State::None, State::Menu}) {
    SCOPED_TRACE(static_cast<int>(previous));
    StatesManager::previousState() = previous;
    Events::PauseState.Call();
    // Checked with no step in between. Right after launch, with no previous state, the background
    // stands at its full value at once; coming from the menu it starts at 0 and needs its fade.
    EXPECT_FLOAT_EQ(background.background->GetFade(), previous == State::None ? authored : 0);
    harness.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(background.background->GetFade(), authored);
    // Hides the background again so that the next row starts a new show.
    Events::MenuState.Call();
    harness.StepSeconds(0.3f);
    ASSERT_FALSE(background.gameObject().activeSelf());
  }
}

// BlackSplash

TEST_F(ScreensTest, TheBlackSplashCoversAFinishThatWasLostCrashedOrLeadsElsewhere) {
  auto& splash = FindOne<BlackSplash>();
  Entities::Player* player = PlayerManager::player();
  ASSERT_NE(player, nullptr);
  const std::vector<Entities::Bot*> bots =
      Velora::Managers::PoolsManager::GetPoolActiveElements<Entities::Bot>();
  ASSERT_FALSE(bots.empty());
  Entities::Character* boss = bots.front();
  // Each row changes the clean win set up in the loop, so the outcome can be put down to that
  // change.
  const struct {
    const char* name;
    std::function<void()> arrange;
    bool shown;
  } cases[] = {
      {"won cleanly", [] {}, false},
      {"second", [] { BotsManager::spawnedBotCount() = BotsManager::totalBotCount() - 1; }, true},
      {"crashed", [player] { player->state = Entities::Character::State::Crash; }, true},
      {"location changes", [] { LocationsManager::isLocationShouldUpdate() = true; }, true},
      {"rent due", [] { CounterManager::values().gamesCount = 3; }, true},
      // In a duel only the boss counts: one that is ahead.
      {"lost in a duel",
       [player, boss] {
         // The boss stands ahead of the player, so the position is 2, and still no splash comes.
         CharactersManager::characters() = {boss, player};
         LevelsManager::currentLevelType() = LevelType::PVP;
         EXPECT_EQ(CharactersManager::GetPlayerPosition(), 2);
       },
       false},
      {"lost, but not in the finish",
       [] {
         // The same lost position as in the second row, but outside the finish state, where it
         // must not raise the splash.
         BotsManager::spawnedBotCount() = BotsManager::totalBotCount() - 1;
         StatesManager::currentState() = State::Revive;
       },
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    StatesManager::currentState() = State::Finish;
    LevelsManager::currentLevelType() = LevelType::Regular;
    CharactersManager::characters() = {player};
    BotsManager::spawnedBotCount() = BotsManager::totalBotCount();
    player->state = Entities::Character::State::Finish;
    LocationsManager::isLocationShouldUpdate() = false;
    CounterManager::values().gamesCount = 1;
    // Makes sure the starting point is a clean win with no rent due; otherwise a splash could come
    // from something the row did not arrange.
    ASSERT_EQ(CharactersManager::GetPlayerPosition(), 1);
    ASSERT_FALSE(RentManager::IsRentScreenNeeded());

    row.arrange();
    // The landing of the coins is the moment at which the splash decides. The state change further
    // down is what takes it away again.
    Events::CoinToCounterFinish.Call();
    harness.Step();
    EXPECT_EQ(splash.gameObject().activeSelf(), row.shown);
    Events::StateChanged.Call();
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(splash.gameObject().activeSelf());
  }
}

TEST_F(ScreensTest, TheBlackSplashCoversARestartAndIsFullyBlackWithinAFifthOfASecondAndMore) {
  auto& splash = FindOne<BlackSplash>();
  // The splash has to be opaque before the change behind it happens, so its showing time is
  // limited and the fade is checked after 0.3 s.
  EXPECT_LE(splash.showingAnimationTime, 0.3f);
  const struct {
    const char* name;
    std::function<void()> raise;
    bool shown;
  } cases[] = {
      {"finish restart, coins earned", [] { Events::FinishRestartButtonClicked.Call(); }, false},
      {"finish restart, no coins",
       [] {
         // With coins earned, the restart from the finish still has their flight to show and the
         // splash must wait. With none it comes at once.
         CounterManager::values().levelCoins = 0;
         Events::FinishRestartButtonClicked.Call();
       },
       true},
      {"pause restart", [] { Events::PauseRestartButtonClicked.Call(); }, true},
      {"restart from revive", [] { Events::RestartFromRevive.Call(); }, true},
      {"request", [] { Events::BlackSplashRequest.Call(); }, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CounterManager::values().levelCoins = 12;
    row.raise();
    harness.StepSeconds(0.3f);
    EXPECT_EQ(splash.gameObject().activeSelf(), row.shown);
    if (row.shown) {
      EXPECT_FLOAT_EQ(splash.background->GetFade(), 1);
    }
    Events::StateChanged.Call();
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(splash.gameObject().activeSelf());
  }
}

// LockControl

TEST_F(ScreensTest, LockControlTakesEveryPointerUntilUnlocked) {
  int clicks = 0;
  // The button belongs to the currency bar, so a click that gets through shows that the lock does
  // not cover the other screens.
  AddButton(FindOne<Currency>().gameObject(), clicks);
  const auto tap = [this] {
    harness.Tap(At(0));
    harness.Step();
  };
  ChangeState(State::Store);  // the currency bar is shown
  harness.Step();
  tap();
  // Proves that the tap reaches the button while nothing is locked, so that the missing click
  // below means something.
  ASSERT_EQ(clicks, 1);

  Events::LockControlRequest.Call();
  Events::LockControlRequest.Call();
  harness.Step();
  tap();
  EXPECT_EQ(clicks, 1);
  harness.Tap(At(-500, 900));  // a corner, where nothing but the control surface lies
  EXPECT_FALSE(engine::Canvas::Raycast(At(-500, 900)) == nullptr);
  // What the pointer meets at the centre is the lock's blocker and not the button under it.
  EXPECT_NE(engine::Canvas::Raycast(At(0))->gameObject().GetComponent<engine::RaycastBlocker>(), nullptr);

  // Not counted: one unlock ends both locks.
  Events::UnlockControlRequest.Call();
  harness.Step();
  tap();
  EXPECT_EQ(clicks, 2);
}

// The base screen

TEST_F(ScreensTest, AButtonThatScalesInTakesNoPressUntilItHasGrown) {
  auto& screen = FindOne<Currency>();
  ChangeState(State::Store);
  int clicks = 0;
  Button& button = AddButton(screen.gameObject(), clicks);
  // The show step ends (and unlocks the screen's buttons) while the button is still growing.
  screen.Hide();
  harness.StepSeconds(0.5f);
  screen.Show();
  screen.ScaleNodeFromZero(button, 0.4f, 0.3f, Ease::OutBack);
  // The scaling takes 0.4 and 0.3 s together, so it ends at 0.7 s: the tap at 0.65 must fail and
  // the one at 0.8 must count.
  const struct {
    float at;  // seconds after the scale-in began
    bool pressable;
  } cases[] = {{0.1f, false}, {0.25f, false}, {0.5f, false}, {0.65f, false}, {0.8f, true}};
  float elapsed = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.at);
    harness.StepSeconds(row.at - elapsed);
    elapsed = row.at;
    const int before = clicks;
    harness.Tap(At(0));
    // The tap itself uses up two frames, which are added so that the next row still lands on its
    // own time.
    elapsed += 2 * engine::Harness::kFrameSeconds;
    EXPECT_EQ(clicks - before, row.pressable ? 1 : 0);
  }
  EXPECT_FLOAT_EQ(button.GetScaleX(), 1);
}

TEST_F(ScreensTest, ANewFadeReplacesTheNamedFadesOfTheLastOne) {
  auto& screen = FindOne<Currency>();
  auto material = std::make_shared<engine::Material>();
  screen.fadeMaterials = {material};
  ChangeState(State::Store);
  harness.StepSeconds(0.5f);

  screen.FadeHide();
  harness.StepSeconds(0.1f);
  ASSERT_LT(screen.group->alpha, 1);
  screen.FadeShow();
  // The new fade starts from 0, not from the half-faded value the old one had reached, and the
  // materials follow the group.
  EXPECT_FLOAT_EQ(screen.group->alpha, 0);
  EXPECT_FLOAT_EQ(material->mainColor().a, 0);
  for (std::string_view name : {Screen::fadeScreenTweenName, Screen::fadeMaterialsTweenName}) {
    int named = 0;
    // A finished or cancelled sequence may still be in the list, so just the living ones are
    // counted. Two of one name would pull the same value in opposite directions.
    for (const TweenSequence& sequence : screen.GetTweens())
      named += sequence.IsAlive() && sequence.HasId(name);
    EXPECT_EQ(named, 1) << name;
  }
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(screen.group->alpha, 1);
  EXPECT_FLOAT_EQ(material->mainColor().a, 1);
  // Had the interrupted hide been allowed to finish, it would have switched the screen off.
  EXPECT_TRUE(screen.gameObject().activeSelf());

  // Quitting leaves the shared material opaque.
  screen.FadeHide();
  harness.StepSeconds(0.05f);
  // The material outlives the screen, so a quit in the middle of a fade must put its colour back
  // to white instead of leaving it half transparent.
  Events::ApplicationFinished.Call();
  EXPECT_EQ(material->mainColor(), Rgba::White());
}

// Currency

class CurrencyTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    currency = &FindOne<Currency>();
    // The store state brings the bar up. The finish state is then written without an event, so the
    // bar stays shown while the counts behave as they do in the results.
    ChangeState(State::Store);
    harness.Step();
    StatesManager::currentState() = State::Finish;  // where the counts are animated
  }

  Currency* currency = nullptr;
};

TEST_F(CurrencyTest, OverlappingCountsEndAtTheExactTotal) {
  // Adds 100 at once and 250 a tenth of a second later. At 0.35 s the text must still be short of
  // start + 350, and at 0.55 s it must be exactly that, not the sum of two separately rounded
  // counts.
  const int start = CounterManager::values().coins;
  CounterManager::AddCoins(100);
  harness.StepSeconds(0.1f);
  CounterManager::AddCoins(250);
  harness.StepSeconds(0.25f);
  // The first count has ended on the total of both.
  EXPECT_LT(std::stoi(currency->coinsText->GetValue()), start + 350);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(currency->coinsText->GetValue(), std::to_string(start + 350));
}

TEST_F(CurrencyTest, TicksAreAtLeastTheBlockApartAtAnyFrameRate) {
  for (const float frame : {1.0f / 240, 1.0f / 60, 1.0f / 30}) {
    SCOPED_TRACE(frame);
    std::vector<double> ticks;
    // The subscription belongs to one row and is removed at its end, because it writes into a
    // vector that goes away with the row.
    const std::any handle = Events::CoinCounterIncremented.event().Subscribe(
        [&ticks] { ticks.push_back(engine::Time::unscaledTime()); });
    CounterManager::AddCoins(500);
    for (float t = 0; t < 0.5f; t += frame) harness.StepOnce(frame);
    Events::CoinCounterIncremented.event().Unsubscribe(handle);
    // At least four ticks are needed for the comparison of neighbours to mean anything. The upper
    // limit is the number of blocks that fit into the count, with two to spare for its ends.
    ASSERT_GE(ticks.size(), 4u);
    EXPECT_LE(ticks.size(), static_cast<size_t>(Currency::countTime / Currency::tickBlockTime) + 2);
    // The small tolerance absorbs rounding in the summed frame times.
    for (size_t i = 1; i < ticks.size(); ++i)
      EXPECT_GE(ticks[i] - ticks[i - 1], Currency::tickBlockTime - 1e-4);
  }
}

TEST_F(CurrencyTest, ASilentChangeOrOneOutsideTheResultScreensShowsAtOnce) {
  // Animation needs both a result state and a change that is not silent. The first two rows differ
  // in the silence alone, the others in the state.
  const struct {
    State state;
    bool silently;
    bool animated;
  } cases[] = {{State::Finish, true, false},
               {State::Finish, false, true},
               {State::Complete, false, true},
               {State::Store, false, false},
               {State::Menu, false, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.state));
    StatesManager::currentState() = row.state;
    Record({"CoinCounterIncremented"});
    CounterManager::AddCoins(40, row.silently);
    // Two frames are enough to tell the cases apart: an animated count is still below the total,
    // has ticked and has enlarged its container, while the other shows the total already.
    harness.Step(2);
    EXPECT_EQ(currency->coinsText->GetValue() == std::to_string(CounterManager::values().coins),
              !row.animated);
    EXPECT_EQ(Count("CoinCounterIncremented") > 0, row.animated);
    EXPECT_EQ(currency->coinsContainer->GetScaleX() > 1, row.animated);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(currency->coinsText->GetValue(), std::to_string(CounterManager::values().coins));
  }
}

TEST_F(CurrencyTest, ADeniedPurchaseStopsThePulseAndShakesFromRest) {
  const Vector3 rest = currency->defaultGemsContainerPosition;
  CounterManager::AddGems(5);
  harness.Step(3);
  ASSERT_GT(currency->gemsContainer->GetScaleX(), 1);
  // The denial comes in the middle of the pulse. The container must be back at rest within the
  // call itself, since a shake that began from a displaced spot would end there too.
  Events::DeniedGemsPurchase.Call();
  EXPECT_THAT(currency->gemsContainer->GetPosition(), test::Near(rest));
  harness.StepSeconds(0.15f);
  // Taken in the middle of the shake; by 0.55 s the container has to be at rest again with its
  // normal scale.
  EXPECT_NE(currency->gemsContainer->GetPositionX(), rest.x);
  harness.StepSeconds(0.4f);
  EXPECT_THAT(currency->gemsContainer->GetPosition(), test::Near(rest));
  EXPECT_FLOAT_EQ(currency->gemsContainer->GetScaleX(), 1);
}

TEST_F(CurrencyTest, AFlyingCoinCreditsOnArrivalAndAHiddenBarCreditsAtOnce) {
  int arrived = 0;
  // The callback is the sender's credit. It has to wait for the icon to land while the bar is
  // visible.
  Events::CoinsParticleNodeRequest.Call(currency->gemsIcon, [&arrived] { ++arrived; });
  harness.Step();
  EXPECT_EQ(arrived, 0);
  harness.StepSeconds(2);
  EXPECT_EQ(arrived, 1);

  StatesManager::currentState() = State::Game;
  Events::StateChanged.Call();
  harness.StepSeconds(0.5f);
  ASSERT_FALSE(currency->gameObject().activeSelf());
  Events::GemsParticleRequest.Call({0, 0}, [&arrived] { ++arrived; });
  // With the bar hidden there is no counter to fly to, so the callback runs inside the request,
  // without a step.
  EXPECT_EQ(arrived, 2);
}

TEST_F(CurrencyTest, AnIconInFlightLandsOnceWhenTheBarIsHidden) {
  int arrived = 0;
  Events::GemsParticleNodeRequest.Call(currency->coinsIcon, [&arrived] { ++arrived; });
  harness.Step(3);
  StatesManager::currentState() = State::Gift;
  // The change hides the bar at once and lands the icon with it, so the sender gets its callback
  // before the call returns. The later check shows that the cut-off flight does not land again.
  Events::StateChanged.Call();
  EXPECT_FALSE(currency->gameObject().activeSelf());
  EXPECT_EQ(arrived, 1);
  harness.StepSeconds(2);
  EXPECT_EQ(arrived, 1);

  // One that a reset takes back lands then, once: the currency is the player's whatever its sender does next.
  ChangeState(State::Store);
  harness.Step();
  ASSERT_TRUE(currency->gameObject().activeSelf());
  Events::CoinsParticleNodeRequest.Call(currency->gemsIcon, [&arrived] { ++arrived; });
  harness.Step(3);
  Events::RequestReset();
  harness.Step();
  EXPECT_EQ(arrived, 2);
  // Hiding the bar also lands icons in flight, so this makes sure that the one already landed by
  // the reset is not counted twice.
  currency->InstantHide();
  harness.StepSeconds(2);
  EXPECT_EQ(arrived, 2);
}

// The base popup

class TestPopup : public Popups::Popup {
 public:
  bool IsDisposeOnStartNeeded() const override { return false; }
};

TEST_F(ScreensTest, APopupDimsItsBackgroundAndPopsItsPanelIn) {
  // Placed beside the currency bar under its parent, so the popup lives on the same canvas as the
  // real screens.
  engine::GameObject& object =
      engine::AddStretched(FindOne<Currency>().transform().parent()->gameObject(), "Popup");
  auto& popup = object.AddComponent<TestPopup>();
  const auto addLayer = [&object](const char* name) -> Velora::Entities::Node& {
    engine::GameObject& layer = engine::AddStretched(object, name);
    layer.AddComponent<engine::Image>();
    return layer.AddComponent<Velora::Entities::Node>();
  };
  // Both layers have to be in place before the popup is subscribed and shown, as showing it
  // changes them at once.
  popup.background = &addLayer("Background");
  popup.foreground = &addLayer("Foreground");
  popup.Subscribe();
  popup.Show();
  // The opening pose, before any step: the dimming at 0.5, the panel at 95% of its size and tilted
  // by one degree, which reads as 359.
  EXPECT_FLOAT_EQ(popup.background->GetFade(), 0.5f);
  EXPECT_FLOAT_EQ(popup.foreground->GetScaleX(), 0.95f);
  EXPECT_NEAR(popup.foreground->GetRotationZ(), 359, 1e-3f);
  harness.Step();
  test::TakeErrors();  // it is in no module's list, so no UI state shows it

  harness.StepSeconds(0.1f);
  const float dim = popup.background->GetFade();
  EXPECT_GT(dim, 0.5f);
  EXPECT_LT(dim, 0.8f);
  harness.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(popup.background->GetFade(), 0.8f);
  EXPECT_NEAR(popup.foreground->GetScaleX(), 1, 1e-4f);
  // Angles wrap at 360, so a tilt that ends slightly below zero reads as almost 360. The shorter
  // way round is compared: 359.9995 counts as 0.0005.
  const float tilt = popup.foreground->GetRotationZ();
  EXPECT_LT(std::min(tilt, 360 - tilt), 1e-3f);
  // Unlike the framework's views, it stays through a reset.
  Events::PreReset.Call();
  EXPECT_TRUE(popup.gameObject().activeSelf());
}

}  // namespace
}  // namespace Velora::Application::Screens
