/*
 * Checks that the answer to a rewarded video or a share changes nothing once the player has
 * already chosen something else. Each table row plays a press, the other choice and a settling
 * time twice, in separate child processes, once without and once with the late answer. The first
 * run sends its World back through a pipe, and the second must end in an equal one. Videos stay
 * unanswered because the fixture's hook stores their callbacks until the test calls them.
 */
#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/events.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/player_manager.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/store.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/store_elements.h"
#include "game/ui/widgets/mission_panel.h"
#include "game/ui/widgets/small_widgets.h"
#include "integrations/desktop/native_plugin.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application {
namespace {

using namespace Managers;
using State = StatesManager::State;
using Entities::StoreElementVideo;
using VideoButtonType = Screens::Finish::VideoButtonType;

using test::FindOne;
using test::Shown;

// What an answer could pay or change, read after everything has settled.
struct World {
  // InChild sends this struct between processes as raw bytes, so its members must be plain values;
  // a string, vector or pointer would mean nothing on the other side.
  int coins = 0;
  int gems = 0;
  int levelCoins = 0;
  int tokens = 0;
  bool duelAvailable = false;
  State state = State::None;
  int watchedVideos = 0;  // over every bike, cloth and helmet cell
  int filledCells = 0;
  float missionsProgress = 0;  // the missions' current values and completions, summed
  int upgradeLevels = 0;
  bool bikeRented = false;
  bool locked = false;

  // Compares all members, so a new field joins the check by itself, but it has to be added to the
  // printing operator by hand.
  bool operator==(const World&) const = default;
};

// Lets a failed comparison print both worlds by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const World& w) {
  return out << "coins " << w.coins << ", gems " << w.gems << ", level coins " << w.levelCoins << ", tokens "
             << w.tokens << ", duel available " << w.duelAvailable << ", state " << static_cast<int>(w.state)
             << ", watched videos " << w.watchedVideos << ", filled cells " << w.filledCells << ", missions "
             << w.missionsProgress << ", upgrade levels " << w.upgradeLevels << ", rented " << w.bikeRented
             << ", locked " << w.locked;
}

World ReadWorld() {
  World w;
  const auto& counters = CounterManager::values();
  w.coins = counters.coins;
  w.gems = counters.gems;
  w.levelCoins = counters.levelCoins;
  w.tokens = PVPManager::currentTokensCollected();
  w.duelAvailable = PVPManager::isDuelAvaliable();
  w.state = StatesManager::currentState();
  // Adds one cell to the running totals, so a video credited to a bike, cloth or helmet cell
  // raises the same sum.
  const auto count = [&w](const Entities::BaseCell& cell) {
    w.watchedVideos += cell.watchedVideosCount;
    w.filledCells += cell.state == Entities::BaseCell::State::Filled ? 1 : 0;
  };
  for (const auto& cell : BikesManager::GetBikeCells()) count(cell);
  for (int i = 0; i < ClothManager::cellsCount(); ++i) count(ClothManager::GetClothCellData(i));
  // Helmet cells are looked up by an index that begins at helmetStartIndex, unlike the cloth cells
  // above, which count from 0.
  for (int i = 0; i < HelmetManager::cellsCount(); ++i)
    count(HelmetManager::GetHelmetCellData(HelmetManager::helmetStartIndex() + i));
  // The weights keep the flags apart from ordinary progress in the sum: a mission at 3 that is
  // completed and rewarded adds 3 + 1000 + 100 = 1103.
  for (const auto& mission : MissionsManager::missions())
    w.missionsProgress +=
        mission->currentValue + (mission->completed ? 1000 : 0) + (mission->rewardReceived ? 100 : 0);
  for (UpgradeItemType type : {UpgradeItemType::Coin, UpgradeItemType::Flip})
    w.upgradeLevels += UpgradeManager::GetItem(type)->step;
  w.bikeRented = BikesManager::IsCurrentBikeRented();
  // Read last, after the settling time, so a lock still up here is one that nobody took down.
  w.locked = FindOne<Screens::LockControl>().isCreated;
  return w;
}

// Runs `body` in a child process and brings back what it answers; none when it throws. A failure in the
// child fails the test, as test::InChildProcess reports it.
std::optional<World> InChild(const std::function<World()>& body) {
  // Index 0 is the end to read from and index 1 the end to write to. The pipe is made before the
  // child starts, so both processes hold both ends.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("No pipe");
  test::InChildProcess([&] {
    close(pipeEnds[0]);
    const World world = body();
    // The struct is far smaller than a pipe's buffer, so the write completes although the parent
    // starts to read only after the child is done.
    if (write(pipeEnds[1], &world, sizeof world) != sizeof world) ADD_FAILURE() << "The answer was not sent";
  });
  // The parent must close its own writing end before reading. Otherwise a child that sent nothing
  // would leave the read waiting forever instead of finding the end of the data.
  close(pipeEnds[1]);
  World world;
  // A child that threw before writing gives a read of 0 bytes, which becomes an empty result.
  const bool received = read(pipeEnds[0], &world, sizeof world) == sizeof world;
  close(pipeEnds[0]);
  if (!received) return std::nullopt;
  return world;
}

// The booted game in the menu. Rewarded videos are there, and answered only when the test says so.
class LateAnswers : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
    Incentivized::isAvailable = [](std::string_view) { return true; };
    // Keeps the callback instead of calling it, which leaves the video open for as long as the
    // test wants.
    Incentivized::show = [this](std::string_view, const Incentivized::Callback& callback) {
      pendingVideos.push_back(callback);
    };
    CounterManager::values().gamesCount = 3;  // no bike offer is forced
  }

  void AnswerVideos() {
    // The list is emptied before the loop, so a callback that asks for another video adds to the
    // new list and not to the one being walked.
    for (auto& callback : std::exchange(pendingVideos, {})) callback(true);
    // A share is answered by this event and not by a callback. It is raised for the video rows
    // too, where it must change nothing either.
    Velora::Events::ShareSucceed.Call();
  }

  // Shows a result screen as the finish of a race does; its offer is the one after `before`.
  template <class T>
  T& ShowResult(VideoButtonType before, int levelCoins = 0) {
    // The counters, the offer and the states are all written before Show, so the screen finds them
    // ready. The states are set directly, so no other part of the game hears of a finish.
    CounterManager::values().levelCoins = levelCoins;
    CounterManager::values().levelCoinsWithBoost = levelCoins;
    LevelsManager::currentLevelSucceed() = true;
    Screens::Finish::currentVideoButtonType() = before;
    StatesManager::previousState() = State::Game;
    StatesManager::currentState() = State::Finish;
    T& screen = FindOne<T>();
    screen.Show();
    // Gives the screen time to bring up its buttons before a caller presses one.
    harness.StepSeconds(2);
    return screen;
  }

  // A won race's result with some coins, and a press on its offer. The collect waits for the coins.
  std::function<void()> Offer(VideoButtonType before, void (Screens::Finish::*press)()) {
    // Captures by value, because the returned function runs long after this call has ended;
    // nothing is shown until it is called.
    return [this, before, press] { (ShowResult<Screens::Complete>(before, 50).*press)(); };
  }

  // Opens the store or the cloakroom on the page of the video cell `cell` and presses it.
  void PressVideoCell(State screen, int cell) {
    ChangeState(screen);
    harness.StepSeconds(1);
    // The cast gives both arms of the choice the same base type, which the conditional needs to
    // bind one reference.
    Entities::PagesControllerBase& pages =
        screen == State::Store
            ? static_cast<Entities::PagesControllerBase&>(*FindOne<Screens::Store>().storePagesController)
            : *FindOne<Screens::Cloakroom>().pagesController;
    // Pages hold 8 cells: cell 40 is the first on page 5, and cell 55 the last on page 6. The page
    // is switched and given a frame before its element is pressed.
    pages.SetPage(cell / 8, false);
    harness.Step();
    auto* element = dynamic_cast<StoreElementVideo*>(pages.pages.at(cell / 8)->storeElements.at(cell % 8));
    // The cast yields null for an element of another kind. The assertion leaves only this
    // function, so the row goes on and fails its check for a pending video.
    ASSERT_TRUE(element) << "not a video cell";
    element->OnStoreElementButtonClicked();
  }

  // Callbacks of videos asked for and not yet answered, in the order of the requests.
  std::vector<Incentivized::Callback> pendingVideos;
};

using Step = std::function<void()>;

// A press for a video (or a share), then the player's other choice; the answer comes a loop turn after
// that. It must leave the world as if it had never come: nothing paid, no state changed, no lock left up.
TEST_F(LateAnswers, AnAnswerAfterTheVisitEndedPaysNothingChangesNothingAndLeavesNoLock) {
  struct Row {
    const char* name;
    Step ask;            // from the menu to the press
    Step leave;          // the other choice
    Step again;          // what a player does next, if the answer offers it
    bool share = false;  // a share, not a video
  };
  // Looks the screen up when it runs, so it can be created before any result is shown.
  const Step collect = [] { FindOne<Screens::Complete>().OnCollectButtonClicked(); };
  const Step leaveCloakroom = [] { FindOne<Screens::Cloakroom>().OnBackButtonClicked(); };
  // The gift with its box open and its offers shown.
  const auto openGift = [this]() -> Screens::Gift& {
    // Opens the gift in order: the state change brings the screen, 2.5 s let the box arrive, and 3
    // s after the press its offers can be used.
    auto& gift = FindOne<Screens::Gift>();
    ChangeState(State::Gift);
    harness.StepSeconds(2.5f);
    gift.OnOpenButtonClicked();
    harness.StepSeconds(3);
    return gift;
  };
  const Row cases[] = {
      {"gift doubled after no-thanks", [&openGift] { openGift().OnX2GemsButtonClicked(); },
       [] { FindOne<Screens::Gift>().OnNoThanksButtonClicked(); },
       [] {
         // Pressed only if the button is visible and accepts input, as a player could do no more;
         // in the run without an answer it may well be gone.
         auto& gift = FindOne<Screens::Gift>();
         if (Shown(*gift.buttons.noThanks) && gift.buttons.noThanks->IsInteractable())
           gift.OnNoThanksButtonClicked();
       }},
      {"gift's free box after no-thanks", [&openGift] { openGift().OnFreeBoxButtonClicked(); },
       [] { FindOne<Screens::Gift>().OnNoThanksButtonClicked(); }, nullptr},
      {"duel's double after the plain collect",
       [this] {
         // The level type and the token count, five short of the needed number, are set before
         // ShowResult, because that shows the screen at once.
         LevelsManager::currentLevelType() = LevelType::PVP;
         PVPManager::currentTokensCollected() = PVPManager::neededTokens - 5;
         auto& duel = ShowResult<Screens::FinishPVP>(VideoButtonType::None);
         harness.StepSeconds(1);
         ASSERT_TRUE(Shown(*duel.doubleCollectButton));
         duel.OnDoubleCollectButtonClicked();
       },
       [] { FindOne<Screens::FinishPVP>().OnCollectButtonClicked(); }, nullptr},
      {"exchange after back",
       [this] {
         Events::ExchangeScreenRequest.Call(100);
         harness.StepSeconds(1);
         FindOne<Popups::Exchange>().OnAdButtonClicked();
       },
       [] { FindOne<Popups::Exchange>().OnBackButtonClicked(); }, nullptr},
      {"gems for a video after back",
       [this] {
         Events::GemsForAdPopupShowRequest.Call();
         harness.StepSeconds(1);
         FindOne<Popups::GemsForAd>().OnAdButtonClicked();
       },
       [] { FindOne<Popups::GemsForAd>().OnBackButtonClicked(); }, nullptr},
      {"revive after giving up",
       [this] {
         PlayerManager::reviveCounter() = 2;
         CounterManager::values().levelCoins = 0;
         ChangeState(State::Revive);
         harness.StepSeconds(1.5f);
         FindOne<Screens::Revive>().OnVideoReviveClicked();
       },
       [] { FindOne<Screens::Revive>().OnNoThanksClicked(); }, nullptr},
      {"rent's try after no-thanks",
       [this] {
         ChangeState(State::Rent);
         harness.StepSeconds(1);
         FindOne<Screens::Rent>().OnTryButtonClicked();
       },
       [] { FindOne<Screens::Rent>().OnNoThanksButtonClicked(); }, nullptr},
      {"rent's take after no-thanks",
       [this] {
         // The bike is rented before the state change, so the screen opens with one already set;
         // the row above opens it without one and presses try instead.
         BikesManager::SetRentedBike(BikesManager::GetRandomBikeData());
         ChangeState(State::Rent);
         harness.StepSeconds(1);
         FindOne<Screens::Rent>().OnTakeButtonClicked();
       },
       [] { FindOne<Screens::Rent>().OnNoThanksButtonClicked(); }, nullptr},
      {"bike video cell after back",
       [this] {
         // Three videos are already counted for this cell, so one more credited by the late answer
         // would show in the watched total.
         for (int i = 0; i < 3; ++i) BikesManager::AddWatchedVideoToCell(40);
         PressVideoCell(State::Store, 40);
       },
       [] { FindOne<Screens::Store>().OnBackButtonClicked(); }, nullptr},
      {"cloth video cell after back", [this] { PressVideoCell(State::Cloakroom, 7); }, leaveCloakroom,
       nullptr},
      {"helmet video cell after back", [this] { PressVideoCell(State::Cloakroom, 55); }, leaveCloakroom,
       nullptr},
      {"new missions after continue",
       [this] {
         // Marks every mission as done and paid before the screen opens, the situation in which a
         // new set is asked for.
         for (const auto& mission : MissionsManager::missions()) {
           mission->completed = true;
           mission->rewardReceived = true;
         }
         ChangeState(State::Missions);
         harness.StepSeconds(1);
         FindOne<Screens::Missions>().OnNewMissionsButtonClicked();
       },
       [] { FindOne<Screens::Missions>().OnNextButtonClicked(); }, nullptr},
      {"mission skip after continue",
       [this] {
         // The reverse of the row above: open missions, so that there is one left to skip.
         for (const auto& mission : MissionsManager::missions()) {
           mission->completed = false;
           mission->rewardReceived = false;
         }
         ChangeState(State::Missions);
         harness.StepSeconds(2);
         auto& missions = FindOne<Screens::Missions>();
         // Calling back() on an empty list is undefined, so the panels are checked first.
         ASSERT_FALSE(missions.missionPanels.empty());
         missions.missionPanels.back()->OnSkipButtonClicked();
       },
       [] { FindOne<Screens::Missions>().OnNextButtonClicked(); }, nullptr},
      {"upgrade after leaving the menu",
       [] { FindOne<Screens::Upgrades>().OnUpgradeRewardCoinButtonClicked(); },
       [this] { ChangeState(State::Map); }, nullptr},
      {"duel timer skip after back",
       [this] {
         PVPManager::isDuelAvaliable() = false;
         // Stores the harness clock's present time, turned from microseconds into seconds, so the
         // wait for the next duel has only just begun when the popup opens.
         PVPManager::lastDuelTime() = static_cast<int>(harness.clock.UtcMicroseconds() / 1'000'000);
         ChangeState(State::OfferPVP);
         harness.StepSeconds(1);
         FindOne<Popups::PVP>().OnSkipTimerButtonClicked();
       },
       [] { FindOne<Popups::PVP>().OnBackButtonClicked(); }, nullptr},
      {"result's coins after collect",
       Offer(VideoButtonType::Rate, &Screens::Finish::OnCoinsForWatchingVideoClicked), collect, nullptr},
      {"result's gems after collect",
       Offer(VideoButtonType::Coins, &Screens::Finish::OnGemsForWatchingVideoClicked), collect, nullptr},
      {"result's new missions after collect",
       [this] {
         // The rewards must be marked as received before the result is shown; the last pair of
         // brackets below runs the function that Offer returns straight away.
         for (const auto& mission : MissionsManager::missions()) mission->rewardReceived = true;
         Offer(VideoButtonType::Gems, &Screens::Finish::OnNewMissionsForWatchingVideoClicked)();
       },
       collect, nullptr},
      {"result's bike after collect",
       [this] {
         // Overrides the 3 games set by the fixture, which are there to keep a bike offer away.
         CounterManager::values().gamesCount = 10;
         Offer(VideoButtonType::Coins, &Screens::Finish::OnBikeForWatchingVideoClicked)();
       },
       collect, nullptr},
      {"result's share after collect",
       [this] {
         Packages::Desktop::NativePlugin::shareReply = "";  // the share sheet is still open
         auto& complete = ShowResult<Screens::Complete>(VideoButtonType::Missions, 0);
         ASSERT_TRUE(Shown(*complete.buttonShare));
         // A full press is down and then up, sent through the button itself rather than by calling
         // a handler of the screen.
         complete.buttonShare->OnPointerDown();
         complete.buttonShare->OnPointerUp();
       },
       [this, &collect] {
         collect();
         harness.StepSeconds(0.9f);  // the screen is gone before the share's own second is up
       },
       nullptr, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Builds the scenario for one run. Both runs share every step except the answer, so any
    // difference between the two worlds comes from it.
    const auto play = [this, &row](bool answered) {
      return [this, &row, answered] {
        row.ask();
        // A video row must have a request waiting, and the share row must have none; without this
        // check a press that did nothing would pass unnoticed.
        EXPECT_EQ(pendingVideos.empty(), row.share) << "a video asked for";
        row.leave();
        // One turn of the loop separates the player's choice from the answer, so the choice has
        // taken effect first.
        harness.Step();
        if (answered) AnswerVideos();
        // Drops what the run without an answer left open, and any video asked for while answering,
        // so that no callback is kept for later.
        pendingVideos.clear();
        harness.Step();
        if (row.again) row.again();
        // Long enough for coins in flight, closing screens and state changes to settle before the
        // world is read.
        harness.StepSeconds(4);
        return ReadWorld();
      };
    };
    // Playing in a child leaves the parent's booted game untouched, so both runs and all later
    // rows start from the same menu.
    const std::optional<World> unanswered = InChild(play(false));
    if (!unanswered) {
      ADD_FAILURE() << "The path without an answer failed";
      // With no world to compare against, the second run would prove nothing, so the loop moves on
      // to the next row.
      continue;
    }
    // Equality alone would accept a lock that is left up in both runs, so the first run is checked
    // for one by itself.
    EXPECT_FALSE(unanswered->locked) << "the path without an answer leaves a lock";
    test::InChildProcess([&] { EXPECT_EQ(play(true)(), *unanswered); });
  }
}

}  // namespace
}  // namespace Velora::Application
