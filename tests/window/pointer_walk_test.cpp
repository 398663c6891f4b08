#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/ui/popups/popups.h"
#include "game/ui/store/skin_tones.h"
#include "game/ui/store/store_elements.h"
#include "game/ui/widgets/small_widgets.h"
#include "tests/game/screen_buttons.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"
#include "tests/window/x_pointer.h"

namespace Velora::Application {
namespace {

using engine::GameObject;
using engine::Vector2;
using Managers::CloakroomManager;
using Managers::CounterManager;
using Managers::PlayerManager;
using Managers::StatesManager;
using Rewards::RewardsManager;
using test::ShownViews;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;
constexpr uint64_t kSeed = 7;
constexpr int kMaxRaceFrames = 3 * 60 * 60;
constexpr int kMaxScreenFrames = 20 * 60;
constexpr int kGemsGiven = 20;
// A picture that changes less than this share of its pixels shows the same screen as the one before.
constexpr float kLeastChange = 0.005f;

// The share of the pixels that differ by more than a trace in some channel.
float ChangedShare(const engine::Texture& before, const engine::Texture& after) {
  if (before.pixels().size() != after.pixels().size()) return 1;
  constexpr int kTrace = 8;
  size_t changed = 0;
  for (size_t i = 0; i < before.pixels().size(); ++i) {
    const engine::Pixel& a = before.pixels()[i];
    const engine::Pixel& b = after.pixels()[i];
    changed += std::abs(a.r - b.r) > kTrace || std::abs(a.g - b.g) > kTrace || std::abs(a.b - b.b) > kTrace;
  }
  return static_cast<float>(changed) / static_cast<float>(before.pixels().size());
}

engine::Window OpenWindow() { return test::OpenSilentWindow("Velora Race", kWidth, kHeight); }

// A player on a fresh save in the window game, whose every touch is the X server's pointer: the game sees
// them only through SDL and the window's PumpInput, as it sees a mouse.
class PointerWalk : public testing::Test {
 protected:
  // One frame as the window game runs it, at the harness's fixed length so that the walk repeats.
  void Frame() {
    window.PumpInput();
    if (!engine::Loop::hasQuit()) harness.Step();
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) Frame();
    return done();
  }

  void RunTo(State state, int maxFrames = kMaxScreenFrames) {
    if (!RunUntil([state] { return StatesManager::currentState() == state; }, maxFrames)) {
      throw std::runtime_error(
          "Stuck in state " + std::to_string(static_cast<int>(StatesManager::currentState())) +
          " waiting for " + std::to_string(static_cast<int>(state)) + ", with [" + ShownViews() + "]");
    }
  }

  void RunToView(std::string_view view, int maxFrames = kMaxScreenFrames) {
    if (!RunUntil([view] { return test::IsViewShown(view); }, maxFrames)) {
      throw std::runtime_error(std::string(view) + " is not shown; shown: " + ShownViews());
    }
  }

  // Presses the menu's `button` and waits for the screen `view` of `state`, then for its picture.
  void Open(const char* button, State state, const char* view, const char* picture) {
    Click("Menu", button);
    RunTo(state);
    RunToView(view);
    Shoot(picture);
  }

  // Leaves the screen `view` by its back button.
  void CloseToTheMenu(const char* view) {
    Click(view, "ButtonCorner");
    RunTo(State::Menu);
    RunToView("Menu");
  }

  // Engine display pixels count from the bottom-left corner, the window's from the top-left.
  void PointAt(Vector2 point) {
    pointer.MoveTo(static_cast<int>(std::floor(point.x)),
                   static_cast<int>(std::floor(static_cast<float>(engine::Display::height()) - point.y)));
  }

  void Touch(Vector2 point) {
    PointAt(point);
    pointer.Press();
    held = true;
  }

  void LetGo() {
    pointer.Release();
    held = false;
  }

  // Waits for the button to take presses, then clicks it in the middle: down, a frame, up, a frame.
  void Click(const std::function<const GameObject*()>& find, const std::string& what) {
    const auto why = [&] {
      const GameObject* button = find();
      return button ? test::WhyNotPressable(*button) : "there is no " + what + "; shown: " + ShownViews();
    };
    RunUntil([&] { return why().empty(); }, kMaxScreenFrames);
    if (const std::string reason = why(); !reason.empty()) throw std::runtime_error(reason);
    Touch(test::MiddleOf(*find()));
    Frame();
    LetGo();
    Frame();
  }

  void Click(std::string_view view, std::string_view button) {
    Click([view, button] { return test::FindButton(view, button); },
          std::string(button) + " on " + std::string(view));
  }

  // The picture in the window once the screen has settled, kept as walk/<n>.<name>.png; it must differ from
  // the one before.
  void Shoot(const std::string& name, float settleSeconds = 1.5f) {
    for (int frame = 0; frame < engine::RoundToInt(settleSeconds * 60); ++frame) Frame();
    window.Draw();
    std::shared_ptr<engine::Texture> picture = window.Capture();
    const std::string file = std::to_string(++shots) + "." + name + ".png";
    window.SaveScreenshot((test::PicturesFolder("walk") / file).string());
    if (lastPicture) {
      EXPECT_GT(ChangedShare(*lastPicture, *picture), kLeastChange)
          << file << " looks like the picture before it; shown: " << ShownViews();
    }
    lastPicture = std::move(picture);
  }

  // The middle of the display, which only the control surface covers while the race waits for its start.
  static Vector2 Middle() {
    return {static_cast<float>(engine::Display::width()) / 2,
            static_cast<float>(engine::Display::height()) / 2};
  }

  void StartRace() {
    if (!RunUntil([] { return test::IsControlSurfaceAt(Middle()); }, kMaxScreenFrames)) {
      throw std::runtime_error("The control surface is covered; shown: " + ShownViews());
    }
    Touch(Middle());
    Frame();
    if (StatesManager::currentState() != State::Game) {
      throw std::runtime_error("The touch did not start a race; shown: " + ShownViews());
    }
  }

  // Holds on the control surface and does what the hints show, until the race is over. Answers the hints.
  std::set<std::string> RideTheTutorial() {
    std::set<std::string> hints;
    for (int frame = 0; frame < kMaxRaceFrames && StatesManager::currentState() == State::Game; ++frame) {
      const std::string hint = test::TutorialHintShown();
      if (!hint.empty()) hints.insert(hint);
      if (hint == "Release" && held) {
        LetGo();
      } else if ((hint == "Drag" || hint == "Press") && !held) {
        Touch(Middle());
      }
      Frame();
    }
    if (held) LetGo();
    return hints;
  }

  // Holds while on the road and lets go in the air, so that every landing is level. On the first stretch of
  // road it drags aside and back, as a player steers. Answers how far that moved the rider's aim.
  float Ride() {
    constexpr int kDragFrames = 40;
    constexpr float kDragStep = 3;  // pixels a frame
    const Entities::Player& player = *PlayerManager::player();
    const float startX = player.targetX;
    float steered = 0;
    int dragFrame = 0;
    const auto isRacing = [] {
      const State state = StatesManager::currentState();
      return state == State::Game || state == State::Revive || state == State::Prepare;
    };
    for (int frame = 0; frame < kMaxRaceFrames && isRacing(); ++frame) {
      const State state = StatesManager::currentState();
      const bool onTheRoad = player.IsGrounded() || player.isFirstBicycleGrounding;
      const bool riding = state == State::Game && player.GetState() == Entities::Player::State::Normal;
      if (state == State::Revive) {
        GoOnFromRevive();
      } else if (riding && onTheRoad && !held) {
        Touch(Middle());
      } else if ((!riding || !onTheRoad) && held) {
        LetGo();
      } else if (held && dragFrame < kDragFrames) {
        const int out = dragFrame < kDragFrames / 2 ? dragFrame + 1 : kDragFrames - dragFrame - 1;
        PointAt({Middle().x + kDragStep * static_cast<float>(out), Middle().y});
        ++dragFrame;
      }
      Frame();
      steered = std::max(steered, std::abs(player.targetX - startX));
    }
    if (held) LetGo();
    if (isRacing()) throw std::runtime_error("The race did not finish");
    return steered;
  }

  void GoOnFromRevive() {
    for (const char* button : {"FreeRevive", "VideoRevive", "Collect"}) {
      const GameObject* found = test::FindButton("Revive", button);
      if (found && test::WhyNotPressable(*found).empty()) return Click("Revive", button);
    }
  }

  // Taps what goes on from the results and what interrupts the way back, until the menu shows.
  void BackToTheMenu() {
    static constexpr std::pair<const char*, const char*> kWaysOn[] = {
        {"Missions", "Continue"}, {"Gift", "Open"},    {"Gift", "Collect"},
        {"Gift", "NoThanks"},     {"RateUs", "Rate"},  {"Rent", "NoThanks"},
        {"Complete", "Collect"},  {"Lose", "Collect"}, {"FinishPVP", "Collect"}};
    for (int frame = 0; frame < 2 * kMaxScreenFrames; ++frame) {
      if (StatesManager::currentState() == State::Menu && test::IsViewShown("Menu") &&
          !test::IsViewShown("Complete") && !test::IsViewShown("Lose")) {
        return;
      }
      // A rating gets three stars, which opens no store page; its five buttons share a name.
      const auto rate = engine::Scene::FindAll<Popups::RateUs>(engine::Inactive::Skip);
      if (!rate.empty() && rate.front()->isCreated && rate.front()->starsCount == 0) {
        Click([&rate] { return &rate.front()->starsButtons[2]->gameObject(); }, "the third star");
        continue;
      }
      bool clicked = false;
      for (const auto& [view, button] : kWaysOn) {
        const GameObject* found = test::FindButton(view, button);
        if (found && test::WhyNotPressable(*found).empty()) {
          Click(view, button);
          clicked = true;
          break;
        }
      }
      if (!clicked) Frame();
    }
    throw std::runtime_error("The way back to the menu is stuck; shown: " + ShownViews());
  }

  std::string saveFile = test::TempPath("prefs.db");
  engine::Harness harness{kSeed};
  engine::Window window = OpenWindow();
  test::XPointer pointer;
  bool held = false;
  int shots = 0;
  std::shared_ptr<engine::Texture> lastPicture;
};

TEST_F(PointerWalk, AFreshSaveIsPlayedByTheXPointerAndKeepsItsProgressOnDisk) {
  engine::Prefs::Open(saveFile);
  // A fresh save has no gems, and the cheapest bike costs this many.
  engine::Prefs::SetInt(CounterManager::gemsStorageKey, kGemsGiven);
  App::Launch();
  ASSERT_TRUE(RunUntil(Directors::Director::IsApplicationStartedAndReset, 600));
  ASSERT_TRUE(RunUntil([] { return !test::IsViewShown("Preloader"); }, 5 * 60)) << ShownViews();
  ASSERT_EQ(StatesManager::currentState(), State::MenuTutorial) << ShownViews();
  ASSERT_EQ(CounterManager::values().level, 0);
  Shoot("tutorial");

  // 1. The tutorial race, to its results and on to the menu.
  StartRace();
  Shoot("tutorial-race", 3);
  const std::set<std::string> hints = RideTheTutorial();
  EXPECT_TRUE(hints.contains("Release") && hints.contains("Press")) << testing::PrintToString(hints);
  RunTo(State::Finish);
  RunToView("Complete");
  Shoot("tutorial-complete");
  BackToTheMenu();
  Shoot("menu");

  // 2. The store: one bike bought for gems.
  Open("GarageMenuButton", State::Store, "Store", "store");
  const int gems = CounterManager::values().gems;
  Entities::StoreElementGems* bought = nullptr;
  for (Entities::StoreElementGems* cell :
       engine::Scene::FindAll<Entities::StoreElementGems>(engine::Inactive::Skip)) {
    const auto& controller = cell->GetController();
    if (controller && controller->GetCell().IsPurchasable() && controller->GetElementPrice() <= gems &&
        test::WhyNotPressable(cell->gameObject()).empty()) {
      bought = cell;
      break;
    }
  }
  ASSERT_NE(bought, nullptr) << "no bike in view is for " << gems << " gems or fewer";
  const int boughtIndex = bought->GetCellIndex();
  const int price = bought->GetController()->GetElementPrice();
  Click([bought] { return &bought->gameObject(); }, "the bike cell");
  EXPECT_TRUE(bought->GetController()->GetCell().IsFilled());
  EXPECT_EQ(CounterManager::values().gems, gems - price);
  Shoot("store-bought");
  CloseToTheMenu("Store");

  // 3. The cloakroom: another skin tone.
  Open("StoreMenuButton", State::Cloakroom, "Cloakroom", "cloakroom");
  const auto panels = engine::Scene::FindAll<Entities::SkinTonePanel>(engine::Inactive::Skip);
  ASSERT_EQ(panels.size(), 1u);
  // The buttons run in the order of the tones, whose index is saved.
  const std::vector<Entities::SkinToneButton*>& tones = panels.front()->skinToneElements;
  const auto tone = std::find_if(tones.begin(), tones.end(), [](const Entities::SkinToneButton* button) {
    return !button->isSelected && test::WhyNotPressable(button->gameObject()).empty();
  });
  ASSERT_NE(tone, tones.end()) << "no other skin tone can be pressed";
  const int skinTone = static_cast<int>(tone - tones.begin());
  Click([&tone] { return &(*tone)->gameObject(); }, "a skin tone");
  EXPECT_TRUE((*tone)->isSelected);
  EXPECT_EQ(CloakroomManager::GetSkinToneTexture(), (*tone)->skinToneData);
  Shoot("cloakroom-tone");
  CloseToTheMenu("Cloakroom");

  // 4. Today's daily reward.
  Open("DailyMenuButton", State::DailyReward, "DailyReward", "daily");
  ASSERT_EQ(RewardsManager::GetState(), RewardsManager::State::Available);
  Click("DailyReward", "DailyRewardButton");
  ASSERT_TRUE(RunUntil([] { return RewardsManager::GetState() != RewardsManager::State::Available; },
                       kMaxScreenFrames))
      << ShownViews();
  Shoot("daily-taken", 3);
  CloseToTheMenu("DailyReward");

  // 5. The map, opened and closed.
  Open("MapsMenuButton", State::Map, "Map", "map");
  CloseToTheMenu("Map");
  Shoot("menu-again");

  // 6. A second race from the menu, to its results.
  StartRace();
  Shoot("race", 3);
  EXPECT_GT(Ride(), 0.1f) << "the drag did not steer";
  ASSERT_TRUE(RunUntil(
      [] {
        return test::IsViewShown("Complete") || test::IsViewShown("Lose") || test::IsViewShown("Missions") ||
               test::IsViewShown("Gift");
      },
      kMaxScreenFrames))
      << ShownViews();
  Shoot("race-finish");
  BackToTheMenu();
  Shoot("menu-last");
  EXPECT_EQ(CounterManager::values().level, 2);
  const int gemsLeft = CounterManager::values().gems;

  // 7. Closed as a player closes the window; the game saves on its way out, as the window game does.
  pointer.RequestClose();
  ASSERT_TRUE(RunUntil(engine::Loop::hasQuit, 60)) << "the close request did not quit";
  engine::Prefs::Save();
  engine::Prefs::Close();

  // What the file holds, without what was in memory.
  engine::Prefs::DeleteAll();
  engine::Prefs::Open(saveFile);
  EXPECT_EQ(engine::Prefs::GetInt("BikeCellState" + std::to_string(boughtIndex), -1),
            static_cast<int>(Entities::BaseCell::State::Filled));
  EXPECT_EQ(engine::Prefs::GetInt(CounterManager::gemsStorageKey, -1), gemsLeft);
  EXPECT_EQ(engine::Prefs::GetInt(CloakroomManager::SkinToneKeyName, -1), skinTone);
  EXPECT_TRUE(Velora::Managers::StorageManager::GetBool(RewardsManager::latestRewardReceivedStorageKey));
  EXPECT_EQ(engine::Prefs::GetInt(CounterManager::levelStorageKey, -1), 2);
  engine::Prefs::Close();
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Velora::Application
