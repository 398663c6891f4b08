/*
 * Tests the race HUD inside a fully booted game: the pickup label and flip banner, the progress
 * screen, the corner buttons and the tutorial overlays. The fixture looks the screens up after the
 * boot and keeps plain pointers to them. A test then raises a game event, or writes the state
 * statics and calls a screen's handler by hand, steps the harness clock and reads back texts,
 * scales, alphas and active flags. Statics such as the level type, the tutorial flag and the coin
 * counters outlive a table row, so the loops set what a row depends on before they check it.
 */
#include <stdexcept>
#include <string>

#include "engine/core/scratch.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/button.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/utils.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/characters_manager.h"
#include "game/ui/hud/corner_buttons.h"
#include "game/ui/hud/game.h"
#include "game/ui/hud/progress.h"
#include "game/ui/hud/tutorial.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using RewardType = CounterManager::RewardType;
using State = StatesManager::State;

using test::FindOne;

// Reads the object's own active flag and nothing else, so a node faded to zero alpha or shrunk to
// zero scale still counts as active.
bool IsActive(const Entities::Node& node) { return node.gameObject().activeSelf(); }

// The real game booted to the menu, with the HUD on the main scene's canvas.
class HudTest : public test::GameTest {
 protected:
  // The boot has to come first, because the lookups below search the scene it builds.
  void SetUp() override {
    BootToMenu();
    game = &FindOne<Game>();
    progress = &FindOne<Progress>();
    pauseButton = &FindOne<PauseButton>();
    settingsButton = &FindOne<SettingsButton>();
    tutorial = &FindOne<Tutorial>();
    hint = &FindOne<TutorialHint>();
  }
  // The fade tests set the time scale to 0, and one of them ends that way, so normal speed is
  // restored here even when an assertion has cut a test short.
  void TearDown() override { engine::Time::SetTimeScale(1); }

  // What the visibility rules see, without the rest of the game hearing a state change.
  static void SetStates(State current, State previous) {
    // The accessors return references to the stored states, so these writes raise no event. A test
    // has to call OnStateChanged itself afterwards, and that handler then finds both values
    // already in place.
    StatesManager::currentState() = current;
    StatesManager::previousState() = previous;
  }

  // The front of a shadowed text, which its shadow copies.
  static std::string Shown(const Entities::Text* text) {
    // A null text fails the cast as well and ends in the same exception. It throws because ASSERT
    // macros need a function that returns void, and this one returns a string.
    const auto* shadowed = dynamic_cast<const Entities::ShadowText*>(text);
    if (!shadowed) throw std::runtime_error("Not a shadowed text");
    EXPECT_EQ(shadowed->GetValue(), shadowed->frontText->GetValue()) << "the shadow";
    return shadowed->frontText->GetValue();
  }
  std::string Label() const { return Shown(game->collectedText); }
  bool LabelShown() const { return IsActive(*game->collectedText); }

  // These point at objects the booted scene holds; the fixture never deletes them, and SetUp fills
  // them again for the next test.
  Game* game = nullptr;
  Progress* progress = nullptr;
  PauseButton* pauseButton = nullptr;
  SettingsButton* settingsButton = nullptr;
  Tutorial* tutorial = nullptr;
  TutorialHint* hint = nullptr;
};

// Pickups

TEST_F(HudTest, PickupsCloseTogetherShowOneLabelAndAnotherKindReplacesTheCount) {
  // Fixes the flip reward so the flip row can be worked out: two coins plus 5 read "+7", and
  // levelCoins rises by 5.
  SettingsManager::settings().rewardFlip = 5;
  enum class Pickup { Coin, Gem3, Flip };
  const struct {
    const char* name;
    float coinBoost;
    std::vector<std::pair<float, Pickup>> pickups;  // seconds after the one before
    float shownAfter;                               // seconds after the last, or < 0 when at once
    const char* label;
    // The reward kind whose icon must be the active one; the other icon has to be off.
    RewardType icon;
    // Stays 0 in the coin and gem rows, since the pickup events alone do not raise levelCoins
    // here; the flip row pays its reward into it.
    int levelCoinsAdded;
  } cases[] = {
      {"three coins 0.3 s apart",
       1,
       {{0, Pickup::Coin}, {0.3f, Pickup::Coin}, {0.3f, Pickup::Coin}},
       0.75f,
       "+3",
       RewardType::Coins,
       0},
      {"three coins with the coin boost, rounded up",
       1.5f,
       {{0, Pickup::Coin}, {0.2f, Pickup::Coin}, {0.2f, Pickup::Coin}},
       0.75f,
       "+5",
       RewardType::Coins,
       0},
      {"a coin while the label is up adds to it at once",
       1,
       {{0, Pickup::Coin}, {0.8f, Pickup::Coin}},
       -1,
       "+2",
       RewardType::Coins,
       0},
      {"a gem over a coin label replaces it at once",
       1,
       {{0, Pickup::Coin}, {0.8f, Pickup::Gem3}},
       -1,
       "+3",
       RewardType::Gems,
       0},
      {"a flip while coins count adds its reward and shows at once",
       1,
       {{0, Pickup::Coin}, {0.2f, Pickup::Coin}, {0.2f, Pickup::Flip}},
       -1,
       "+7",
       RewardType::Coins,
       5},
      {"a coin after a gem starts a new coin count",
       1,
       {{0, Pickup::Gem3}, {0.3f, Pickup::Coin}},
       0.75f,
       "+1",
       RewardType::Coins,
       0},
  };
  // The boost is applied to the whole run and then rounded: three coins at 1.5 make 4.5 and read
  // "+5", while rounding coin by coin would give 6.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UpgradeItem& coin = *UpgradeManager::GetItem(UpgradeItemType::Coin);
    // The boost is kept in hundredths, so 1.5 becomes 150. Both factors in the table are exact as
    // floats, so the cast drops nothing.
    coin.boost = static_cast<int>(row.coinBoost * 100);
    coin.boostMultiplier = 0;
    game->InstantHide();
    game->collectedText->Deactivate();  // a hide cuts a label short, invisible but active
    game->Show();
    // Three seconds let a wait or an animation left by the row before run out; the assertion below
    // then proves that the row starts with no label up.
    harness.StepSeconds(3);
    ASSERT_FALSE(LabelShown());
    // The counter is not reset between rows, so the row is judged by the difference from this
    // value.
    const int levelCoins = CounterManager::values().levelCoins;
    for (const auto& [wait, pickup] : row.pickups) {
      harness.StepSeconds(wait);
      if (pickup == Pickup::Coin) Events::PlayerCoinCollected.Call();
      if (pickup == Pickup::Gem3) Events::PlayerGemCollected.Call(3);
      if (pickup == Pickup::Flip) Events::PlayerFlipped.Call();
    }
    if (row.shownAfter >= 0) {
      // Brackets the moment the label appears: with a wait of 0.75 s it must be hidden at 0.70 s
      // and up at 0.80 s. The time runs from the last pickup, so coins at 0, 0.3 and 0.6 s leave
      // it hidden 1.3 s after the first.
      harness.StepSeconds(row.shownAfter - 0.05f);
      EXPECT_FALSE(LabelShown()) << "shown before the run of pickups ended";
      harness.StepSeconds(0.1f);
    } else {
      // A label that is due at once gets a single frame to appear.
      harness.Step();
    }
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), row.label);
    EXPECT_EQ(IsActive(*game->iconCoin), row.icon == RewardType::Coins);
    EXPECT_EQ(IsActive(*game->iconGem), row.icon == RewardType::Gems);
    EXPECT_EQ(CounterManager::values().levelCoins - levelCoins, row.levelCoinsAdded);
    // Up for 0.1 + 1 + 0.1 s, then gone with the count; a flip does not stop the wait of the coins before
    // it, which shows the label once more.
    harness.StepSeconds(row.pickups.back().second == Pickup::Flip ? 2 : 1.3f);
    EXPECT_FALSE(LabelShown());
    // A count left over here would be added to the next run of pickups.
    EXPECT_EQ(game->collectedItems, 0);
  }
}

// The banner leaves the number out for 0 and 1 flips and adds it from 2 on. The same text object
// is used again by each row, so its animation must start over with every call.
TEST_F(HudTest, TheFlipBoostBannerCountsTheFlipsFromTwo) {
  game->Show();
  const struct {
    int flips;
    const char* text;
  } cases[] = {{0, "FLIPBOOST!"}, {1, "FLIPBOOST!"}, {2, "FLIPBOOST! x2"}, {3, "FLIPBOOST! x3"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.flips);
    Events::PlayerFlipBoost.Call(row.flips);
    EXPECT_EQ(Shown(game->flipBoostText), row.text);
    // Read straight after the event, before any frame, so this is the starting tilt; the angle
    // reads back within 0 to 360, where -70 is 290.
    EXPECT_FLOAT_EQ(game->flipBoostText->GetRotationZ(), 290);  // -70
    // By 0.45 s the banner has grown to full size and turned upright; 0.5 s later, at 0.95 s, it
    // has shrunk back to nothing.
    harness.StepSeconds(0.45f);
    EXPECT_NEAR(game->flipBoostText->GetScaleX(), 1, 1e-3f);
    EXPECT_NEAR(game->flipBoostText->GetRotationZ(), 0, 1e-3f);
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(game->flipBoostText->GetScaleX(), 0, 1e-3f);
  }
}

// Progress

TEST_F(HudTest, PlacesReadAsEnglishOrdinals) {
  // The last digit alone does not decide the ending: 21 takes "st" but 11 takes "th". The 111 row
  // shows that the last two digits count, not just the values 11 to 13 themselves.
  const struct {
    int place;
    const char* text;
  } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
               {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}};
  for (const auto& row : cases) {
    progress->SetPlaceText(row.place);
    EXPECT_EQ(Shown(progress->texts.placeText), row.text);
  }
}

TEST_F(HudTest, TheProgressScreenShowsByStateDuelTutorialAndWhereItCameFrom) {
  const struct {
    const char* name;
    State state, previous;
    LevelType level;
    bool tutorial;
    bool shown;
    // True when the screen must start from zero alpha and fade in; the other shown rows must be
    // fully opaque at once.
    bool fades;
  } cases[] = {
      {"menu", State::Menu, State::Finish, LevelType::Regular, false, true, false},
      {"race", State::Game, State::Menu, LevelType::Regular, false, true, false},
      {"revive", State::Revive, State::Game, LevelType::Regular, false, true, false},
      {"finish", State::Finish, State::Game, LevelType::Regular, false, true, true},
      {"finish from the settings", State::Finish, State::Settings, LevelType::Regular, false, true, false},
      {"finish of a duel", State::Finish, State::Game, LevelType::PVP, false, false, false},
      {"tutorial start", State::MenuTutorial, State::None, LevelType::Regular, true, true, false},
      {"start screen after the tutorial", State::MenuTutorial, State::Menu, LevelType::Regular, false, false,
       false},
      {"pause", State::Pause, State::Game, LevelType::Regular, false, false, false},
      {"settings", State::Settings, State::Finish, LevelType::Regular, false, false, false},
      {"store", State::Store, State::Menu, LevelType::Regular, false, false, false},
  };
  // Each row runs from both starting points, so a handler that merely leaves the screen as it was
  // fails in one of them.
  for (const bool wasShown : {false, true}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(std::string(row.name) + (wasShown ? ", was shown" : ", was hidden"));
      progress->InstantHide();
      if (wasShown) progress->Show();
      // Lets the show or hide above finish, so that the alpha read below comes from the state
      // change.
      harness.StepSeconds(1);
      SetStates(row.state, row.previous);
      LevelsManager::SetCurrentLevelType(row.level);
      LevelsManager::isTutorial() = row.tutorial;
      // The handler decides from the statics, so the states, level type and tutorial flag must all
      // be written before this call.
      progress->OnStateChanged();
      EXPECT_EQ(progress->isCreated, row.shown);
      if (row.shown) {
        // Read before any frame has passed. A fading row must be at 0 here even if the screen was
        // fully visible a moment ago, and at 1 a second later.
        EXPECT_FLOAT_EQ(progress->group->alpha, row.fades ? 0 : 1);
        harness.StepSeconds(1);
        EXPECT_FLOAT_EQ(progress->group->alpha, 1);
      }
    }
  }
}

TEST_F(HudTest, TheRaceShowsThePlaceAfterAPopAndTheBarFollowsThePlayer) {
  StartRace();
  ASSERT_TRUE(progress->isCreated);
  Entities::ShadowText& place = *progress->texts.placeText;
  EXPECT_TRUE(IsActive(place));
  // The place is active with its text set from the start, but at zero scale until its pop plays.
  EXPECT_FLOAT_EQ(place.GetScaleX(), 0);
  const int expected = CharactersManager::GetPlayerPosition();
  // Utils::Position supplies only the ending, so place 3 is expected as "3" followed by "rd".
  EXPECT_EQ(Shown(&place), std::to_string(expected) + Utils::Position(static_cast<float>(expected)));
  harness.StepSeconds(0.95f);
  // A running race can change the place during the wait. The scale is checked only while
  // previousPlace is still -1, as a place change animates the same text.
  if (progress->previousPlace == -1) {
    EXPECT_NEAR(place.GetScaleX(), 1, 1e-3f) << "popped in";
  }  // else an overtaking has started the place change
  harness.StepSeconds(3);
  EXPECT_GT(progress->progressBar->GetProgress(), 0);
  // The tolerance of 0.02 leaves room for the bar to trail slightly behind the player's real
  // progress.
  EXPECT_NEAR(progress->progressBar->GetProgress(), LevelsManager::GetPlayerProgress(), 0.02f);
}

TEST_F(HudTest, OnlyItsOwnFullLocationBarSwitchesThePanelToTheNextLocation) {
  Entities::LocationProgressPanel& panel = *progress->locationProgressPanel;
  // Both names are copied before the event, so the later checks do not depend on what the manager
  // returns by then.
  const std::string current = LocationsManager::GetCurrentLocation().GetName();
  const std::string next = LocationsManager::GetNextLocation().GetName();
  progress->Show();
  panel.Deactivate();  // as in the menu, whose own panel may fill
  panel.SetViewedLocation(LocationsManager::GetCurrentLocation());
  Events::LocationProgressbarFilled.Call();
  harness.StepSeconds(1);
  // With its own panel inactive the screen must ignore the event: no particles, and the old city
  // name still there after a full second.
  EXPECT_FALSE(progress->locationProgressParticles->isPlaying());
  EXPECT_EQ(panel.cityNameText->GetValue(), current);

  panel.Activate();  // as after a race
  Events::LocationProgressbarFilled.Call();
  EXPECT_TRUE(progress->locationProgressParticles->isPlaying());
  // The name changes while the panel is shrunk. At 0.15 s it is shrinking with the old name, at
  // 0.35 s it carries the new one, and at 0.75 s it is back to full size with an empty bar.
  harness.StepSeconds(0.15f);
  EXPECT_EQ(panel.cityNameText->GetValue(), current);
  EXPECT_LT(panel.GetScaleX(), 1);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(panel.cityNameText->GetValue(), next);
  harness.StepSeconds(0.4f);
  EXPECT_NEAR(panel.GetScaleX(), 1, 1e-3f);
  EXPECT_FLOAT_EQ(panel.progressLine->GetProgress(), 0);
}

// Corner buttons and the control surface

TEST_F(HudTest, ThePauseButtonNeverShowsInTheTutorial) {
  for (const bool isTutorial : {false, true}) {
    SCOPED_TRACE(isTutorial);
    pauseButton->InstantHide();
    LevelsManager::isTutorial() = isTutorial;
    // Called directly, so the result rests on the tutorial flag and not on a real change of state.
    pauseButton->OnGameState();
    EXPECT_EQ(pauseButton->isCreated, !isTutorial);
  }
}

TEST_F(HudTest, TheSettingsButtonShowsByState) {
  const struct {
    const char* name;
    State state;
    LevelType level;
    bool tutorial;
    // Opposite to the expected result except in the two tutorial rows, where the button must keep
    // whatever it had. Starting from the opposite proves that the handler really acted.
    bool wasShown;
    bool shown;
  } cases[] = {
      {"menu", State::Menu, LevelType::Regular, false, false, true},
      {"finish", State::Finish, LevelType::Regular, false, false, true},
      {"finish of a duel", State::Finish, LevelType::PVP, false, true, false},
      {"finish of the tutorial keeps it hidden", State::Finish, LevelType::Regular, true, false, false},
      {"finish of the tutorial keeps it shown", State::Finish, LevelType::Regular, true, true, true},
      {"prepare", State::Prepare, LevelType::Regular, false, true, false},
      {"race", State::Game, LevelType::Regular, false, true, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    settingsButton->InstantHide();
    if (row.wasShown) settingsButton->Show();
    harness.StepSeconds(1);
    SetStates(row.state, State::Menu);
    LevelsManager::SetCurrentLevelType(row.level);
    LevelsManager::isTutorial() = row.tutorial;
    settingsButton->OnStateChanged();
    // On prepare the button must be gone before a single frame passes; the other rows get a second
    // for their animation.
    if (row.state == State::Prepare) {
      EXPECT_FALSE(settingsButton->isCreated) << "hidden at once";
    }
    harness.StepSeconds(1);
    EXPECT_EQ(settingsButton->isCreated, row.shown);
  }
}

// The point of the display at the middle of a UI object's rectangle.
engine::Vector2 CentreOf(const Entities::Node& node) {
  // The rectangle is measured from the object's own origin, so its middle is an offset from the
  // object's screen position. One starting at 0 and 200 wide moves the point by 100 units, times
  // the canvas scale.
  const engine::Rect rect = node.gameObject().GetComponent<engine::RectTransform>()->rect();
  // Takes the scale of the first enabled canvas, so at least one must be enabled and the node must
  // be drawn at that scale.
  const float scale = engine::Canvas::enabledCanvases().front()->scaleFactor();
  return engine::Canvas::ScreenPosition(node.gameObject()) +
         engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2} * scale;
}

TEST_F(HudTest, ThePauseButtonPausesAndTheDecorationLetsTouchesThroughToTheControlSurface) {
  StartRace();
  // Starts with no press held, so the presses recorded later are the test's own.
  harness.PointerUp();
  harness.StepSeconds(1);  // the button has slid in and unlocked
  ASSERT_TRUE(pauseButton->isCreated);
  ASSERT_TRUE(game->isCreated);
  ASSERT_TRUE(progress->isCreated);

  // Nothing of the HUD but its buttons is a raycast target.
  for (Screen* screen :
       std::initializer_list<Screen*>{game, progress, pauseButton, settingsButton, tutorial, hint}) {
    engine::Scratch<engine::Graphic*> graphics;
    // Inactive objects are searched too, since a hidden graphic would block touches once it is
    // shown.
    screen->gameObject().GetComponentsInChildren(engine::Inactive::Include, graphics);
    for (const engine::Graphic* graphic : graphics) {
      if (graphic->raycastTarget) {
        EXPECT_NE(graphic->gameObject().GetComponentInParent<Velora::Entities::Button>(), nullptr)
            << graphic->gameObject().name();
      }
    }
  }

  // Presses on the level bar, the place and the label reach the control surface.
  game->ShowCollectedItemsCounter();
  // The label needs a frame to come up, because its rectangle is one of the places pressed below.
  harness.Step();
  for (const Entities::Node* decoration : std::initializer_list<const Entities::Node*>{
           progress->progressBar, progress->texts.placeText, game->collectedText}) {
    SCOPED_TRACE(decoration->GetName());
    // The pause click is recorded as well, so a press that hit the button would show up as an
    // extra name in the list.
    Record({"PointerDown", "PointerUp", "GamePauseButtonClicked"});
    harness.PointerDown(CentreOf(*decoration));
    harness.Step();
    harness.PointerUp();
    harness.Step();
    EXPECT_EQ(TakeEvents(), (Names{"PointerDown", "PointerUp"}));
    EXPECT_EQ(CurrentState(), State::Game);
  }

  // PointerDown is recorded to prove that it is missing: the button takes the press, so the
  // control surface must not hear it. The click must also come before the state change.
  Record({"PointerDown", "GamePauseButtonClicked", "PauseState"});
  harness.PointerDown(CentreOf(*pauseButton->pauseButton));
  harness.Step();
  harness.PointerUp();
  harness.Step();
  EXPECT_EQ(TakeEvents(), (Names{"GamePauseButtonClicked", "PauseState"}));
  EXPECT_EQ(CurrentState(), State::Pause);
  EXPECT_TRUE(StatesManager::isPaused());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(pauseButton->isCreated);
}

// Tutorial overlays

TEST_F(HudTest, TheTutorialShowsItsTextsByState) {
  const struct {
    const char* name;
    void (Tutorial::*handler)();
    LevelType level;
    bool drag, flips;
  } cases[] = {
      {"menu", &Tutorial::OnMenuState, LevelType::Regular, false, false},
      {"tutorial start", &Tutorial::OnMenuTutorialState, LevelType::Regular, true, false},
      {"start of a duel", &Tutorial::OnMenuTutorialState, LevelType::PVP, true, true},
      {"prepare", &Tutorial::OnPrepareState, LevelType::PVP, true, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Both texts are switched on first, so one that ends up off was switched off by the handler.
    tutorial->dragText->Activate();
    tutorial->flipsText->Activate();
    LevelsManager::SetCurrentLevelType(row.level);
    (tutorial->*row.handler)();
    EXPECT_EQ(IsActive(*tutorial->dragText), row.drag);
    EXPECT_EQ(IsActive(*tutorial->flipsText), row.flips);
  }
  EXPECT_EQ(Shown(tutorial->dragText->gameObject().GetComponent<Entities::Text>()), "HOLD AND DRAG TO RIDE");
  EXPECT_EQ(Shown(tutorial->flipsText->gameObject().GetComponent<Entities::Text>()),
            "HOLD IN THE AIR TO FLIP");

  const struct {
    State state;
    bool shown;
  } visibility[] = {
      {State::MenuTutorial, true}, {State::Prepare, true}, {State::Menu, false}, {State::Store, false}};
  for (const auto& row : visibility) {
    SCOPED_TRACE(static_cast<int>(row.state));
    tutorial->InstantHide();
    // Starts from the opposite of the expected result, so leaving the overlay alone cannot pass.
    // The check follows with no frame between, so on menu and store it must hide at once.
    if (!row.shown) tutorial->Show();
    SetStates(row.state, State::Menu);
    tutorial->OnStateChanged();
    EXPECT_EQ(tutorial->isCreated, row.shown);
  }
}

TEST_F(HudTest, TheTutorialFadesOutWhileGameTimeStandsStill) {
  tutorial->InstantHide();
  SetStates(State::MenuTutorial, State::None);
  tutorial->OnStateChanged();
  harness.StepSeconds(1);
  ASSERT_TRUE(tutorial->isCreated);
  // With game time stopped, a fade driven by scaled time would never move; the steps below pass
  // only if it follows unscaled time.
  engine::Time::SetTimeScale(0);
  SetStates(State::Game, State::MenuTutorial);
  tutorial->OnStateChanged();
  // SetStates raises no event, so both handlers are called by hand, the general one before the one
  // for the race.
  tutorial->OnGameState();
  // The length is read from the screen, so the halfway check follows it if it changes; an alpha of
  // 0.5 at half time means a linear fade.
  const float fadeTime = tutorial->hidingAnimationTime;
  ASSERT_GT(fadeTime, 0);
  harness.StepSeconds(fadeTime / 2);
  EXPECT_NEAR(tutorial->group->alpha, 0.5f, 0.05f);
  harness.StepSeconds(fadeTime / 2 + 0.05f);
  EXPECT_FALSE(tutorial->isCreated);
  EXPECT_LT(tutorial->group->alpha, 0.06f) << "at most a frame short of the end";
}

TEST_F(HudTest, HintsSwitchPicturesAndFadeInAndOutAsFastWhenTimeIsSlowedToZero) {
  // The same timings must hold at normal speed and at zero, which shows that the hints run on
  // unscaled time.
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    engine::Time::SetTimeScale(timeScale);
    Events::TutorialReleaseHintShowRequest.Call();
    EXPECT_TRUE(IsActive(*hint->releaseNode));
    EXPECT_FALSE(IsActive(*hint->dragNode));
    EXPECT_FALSE(IsActive(*hint->pressNode));
    // Half of a 0.5 s fade: OutSine gives sin(45 degrees), about 0.707. The next 0.3 s reach 0.55
    // s, just past the end.
    harness.StepSeconds(0.25f);
    EXPECT_NEAR(hint->group->alpha, 0.707f, 0.05f) << "OutSine at half time";
    harness.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(hint->group->alpha, 1);

    // Another hint over it starts from nothing again.
    Events::TutorialDragHintShowRequest.Call();
    EXPECT_TRUE(hint->isCreated);
    EXPECT_FALSE(IsActive(*hint->releaseNode));
    EXPECT_TRUE(IsActive(*hint->dragNode));
    EXPECT_FLOAT_EQ(hint->group->alpha, 0);
    harness.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(hint->group->alpha, 1);

    Events::TutorialDragHintHideRequest.Call();
    // InSine has covered 1 - cos(45 degrees), about 0.293, at half time, so the alpha has dropped
    // from 1 to about 0.707. The hint stays created until the fade is over.
    harness.StepSeconds(0.25f);
    EXPECT_NEAR(hint->group->alpha, 0.707f, 0.05f) << "InSine at half time";
    EXPECT_TRUE(hint->isCreated);
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(hint->isCreated);

    Events::TutorialFlipHintShowRequest.Call();
    EXPECT_TRUE(IsActive(*hint->pressNode));
    // Hiding in the same frame as showing must still win: the hint may not come back once the
    // cancelled fade-in would have ended.
    Events::TutorialFlipHintHideRequest.Call();
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(hint->isCreated);
  }
}

}  // namespace
}  // namespace Velora::Application::Screens
