/*
 * Drives the store, the cloakroom and the daily reward screen of a booted game by tapping their
 * buttons, and compares the screens with the managers that hold the progress. A test first writes
 * the saved values it needs, then calls Open, which boots the game and finds the screens, and then
 * enters a screen from the menu or by a state change. Taps go through the harness as pointer
 * input, so a hidden button or an input lock matters as it would to a player. Unlocks hold that
 * lock for seconds, which is why tests wait for it before pressing again. Where each case needs
 * its own boot, it runs in a child process.
 */
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/text.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/menu/menu.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/skin_tones.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/menu_buttons.h"
#include "game/ui/widgets/not_enough_text_effect.h"
#include "tests/game/ui/daily_fixture.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using Entities::BaseCell;
using Entities::StoreElementBase;
using Velora::Entities::Button;
using Velora::Managers::PoolsManager;
using RewardsState = Rewards::RewardsManager::State;

using test::FindOne;
using test::Shown;

// The booted game with the three collection screens, reached from the menu by pressing its buttons. The
// daily calendar is the fixture's own: 14 steps, today's opened just now.
class Collection : public Entities::DailyTest {
 protected:
  // Has to come before any use of the pointers below, and after the writes to the storage or the
  // calendar, which the boot reads.
  void Open() {
    BootToMenu();
    harness.StepSeconds(1);
    menu = &FindOne<Menu>();
    store = &FindOne<Store>();
    cloakroom = &FindOne<Cloakroom>();
    daily = &FindOne<DailyReward>();
    strip = daily->scrollController;
    garage = Daily::dailyRewardScene()->garageController;
  }

  // A whole tap on the middle of the button, where it is on the display: two frames.
  void Tap(const Button& button) {
    // A failed assertion leaves only this helper, not the test that called it, so the button's
    // name is printed to tell which tap went wrong.
    ASSERT_TRUE(Shown(button)) << button.GetName();
    const auto& rect = button.gameObject().RequireComponent<engine::RectTransform>();
    // The rectangle is relative to the pivot and in canvas units, the pointer in display pixels.
    // For a button 200 wide with its pivot on the left edge, x is 0 and the middle is 100 units
    // away, or 200 pixels at a scale of 2.
    const engine::Rect area = rect.rect();
    const Vector2 pivot = engine::Canvas::ScreenPosition(button.gameObject());
    const float scale = engine::Canvas::enabledCanvases().front()->scaleFactor();
    harness.PointerDown(pivot + Vector2{area.x + area.width / 2, area.y + area.height / 2} * scale);
    // Down and up need a frame each; without the step between them the press would not be seen
    // before its release.
    harness.Step();
    harness.PointerUp();
    harness.Step();
  }

  // Presses the menu button and waits for the screen's show step and the back button's slide.
  void Enter(Button& button) {
    Tap(button);
    harness.StepSeconds(1);
  }

  // Until the input lock of an unlock or dressing animation is lifted: a bike's unlock takes some 6 s.
  void AwaitUnlock() {
    // Returns without a step if no lock is up, so call it after the press that starts the
    // animation.
    ASSERT_TRUE(StepUntil([] { return !Shown(FindOne<LockControl>()); }, 8));
  }

  // Cells are numbered through all pages, eight to a page: cell 17 is element 1 of page 2. The
  // pages exist only while their screen is shown, so the screen has to be open.
  static StoreElementBase& ElementOf(Entities::PagesControllerBase& controller, int cellIndex) {
    Entities::StoreElementsPage* page = controller.pages.at(cellIndex / 8);
    return *page->storeElements.at(cellIndex % 8);
  }

  // Steps frame by frame until `done`, for at most `seconds`.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    for (float waited = 0; waited < seconds; waited += kFrame) {
      if (done()) return true;
      harness.Step();
    }
    return done();
  }

  // Length of one harness step as StepUntil counts it. If the two differed, its limits would no
  // longer be seconds of game time.
  static constexpr float kFrame = 1.0f / 60;

  // Null until Open has found them.
  Menu* menu = nullptr;
  Store* store = nullptr;
  Cloakroom* cloakroom = nullptr;
  DailyReward* daily = nullptr;
};

TEST_F(Collection, EachScreenOpensFromTheMenuAndItsBackButtonReturnsThere) {
  Open();
  // Mind the names: the menu's garageButton leads to the store, and its storeButton to the
  // cloakroom.
  const struct {
    const char* name;
    Button* menuButton;
    State state;
    Screen* screen;
    Entities::ButtonCorner* back;
  } cases[] = {
      {"store", menu->garageButton, State::Store, store, store->backButton},
      {"cloakroom", menu->storeButton, State::Cloakroom, cloakroom, cloakroom->backButton},
      {"daily", menu->dailyButton, State::DailyReward, daily, daily->backButton},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(CurrentState(), State::Menu);
    Enter(*row.menuButton);
    ASSERT_EQ(CurrentState(), row.state);
    EXPECT_TRUE(Shown(*row.screen));
    EXPECT_FLOAT_EQ(row.back->GetPositionX(), Entities::ButtonCorner::positionFinish);
    Tap(*row.back);
    EXPECT_EQ(CurrentState(), State::Menu);
    // The state changes with the tap, but the screen needs time to slide away before it counts as
    // hidden.
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(*row.screen));
    EXPECT_TRUE(Shown(*menu));
  }
  // Hidden, the paged screens keep no pages and the strip no items.
  EXPECT_TRUE(store->storePagesController->pages.empty());
  EXPECT_TRUE(cloakroom->pagesController->pages.empty());
  EXPECT_TRUE(daily->scrollController->itemContainer->items.empty());
}

TEST_F(Collection, TheGridSlidesUpFromBelowAndBackDown) {
  Open();
  Node& grid = *store->storePagesController;
  const float rest = store->slide.pagesYDefaultPosition;
  EXPECT_FLOAT_EQ(store->slide.pagesYHidedPosition, rest - 500);
  // Changes the state directly instead of tapping, because a tap takes two frames and the slide's
  // first position would be missed.
  ChangeState(State::Store);
  EXPECT_FLOAT_EQ(grid.GetPositionY(), rest - 500);
  harness.StepSeconds(0.2f);
  // The grid overshoots by 20 and settles by 0.35 s. On the way out it first rises by the same 20
  // and then drops.
  EXPECT_NEAR(grid.GetPositionY(), rest + 20, 0.5f);
  harness.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(grid.GetPositionY(), rest);
  ChangeState(State::Menu);
  harness.StepSeconds(0.1f);
  EXPECT_NEAR(grid.GetPositionY(), rest + 20, 0.5f);
  harness.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(grid.GetPositionY(), rest - 500);
}

// Store

TEST_F(Collection, TheStoreOpensOnThePageOfTheSelectedBikeWithItsTitle) {
  // Cells 16 to 23 make up page 2, so 23 and 24 lie on either side of a page break.
  const struct {
    int cell;
    int page;
  } cases[] = {{0, 0}, {17, 2}, {23, 2}, {24, 3}};
  for (const auto& c : cases) {
    // Each case boots a game of its own. In one process the bike selected by a case would still be
    // there for the next.
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "cell " << c.cell);
      Open();
      // Cell 0 is selected from the start and needs no preparation.
      if (c.cell != 0) {
        BikesManager::AddNewBikeToCell(c.cell);
        ASSERT_TRUE(BikesManager::TrySetCurrentBike(c.cell));
      }
      Record({"StoreTopTitleChanged"});
      Enter(*menu->garageButton);
      EXPECT_EQ(store->currentCellIndex, c.cell);
      EXPECT_EQ(store->storePagesController->currentPage, c.page);
      EXPECT_TRUE(Shown(*store->bikeTitlePanel));
      const BikeData& bike = *BikesManager::GetBikeCellData(c.cell).bikeData;
      EXPECT_EQ(store->bikeNameText->GetText(), bike.GetName());
      EXPECT_EQ(store->rarityPanel->currentRarity, bike.GetRarity());
      // One event exactly: opening the screen sets the title once, not once for each cell or page.
      EXPECT_EQ(TakeEvents(), Names{"StoreTopTitleChanged"});
      EXPECT_TRUE(ElementOf(*store->storePagesController, c.cell).isSelected);
    });
  }
}

// The default grid's page 0: the starting bike in cell 0, gem cells after it.
TEST_F(Collection, ACellPressBuysABikeSelectsItAndASecondPressLeavesTheStore) {
  // Written before Open, so that the boot loads it as the balance.
  Storage::SetInt("values.gems", 10000);
  Open();
  Enter(*menu->garageButton);
  Entities::StorePagesController& grid = *store->storePagesController;
  const int cell = 1;
  // Without this the press could do something other than buy, and the checks below would blame the
  // wrong thing.
  ASSERT_TRUE(BikesManager::GetBikeCellData(cell).IsPurchasable());
  const int cost = BikesManager::GetUnlockCellPrice(cell);
  const int gems = CounterManager::values().gems;

  Tap(ElementOf(grid, cell));
  EXPECT_TRUE(BikesManager::GetBikeCellData(cell).IsFilled());
  EXPECT_EQ(CounterManager::values().gems, gems - cost);
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeCell().index, cell);
  EXPECT_EQ(store->currentCellIndex, cell);
  EXPECT_TRUE(ElementOf(grid, cell).isSelected);
  EXPECT_FALSE(ElementOf(grid, 0).isSelected);
  // The purchase plays an unlock that locks the input, and the next tap would be lost in it.
  AwaitUnlock();

  // A filled bike that is not selected is only selected; the title follows it.
  Record({"StoreTopTitleChanged", "StoreBikeSelectionUpdate", "MenuState"});
  Tap(ElementOf(grid, 0));
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeCell().index, 0);
  EXPECT_EQ(store->currentCellIndex, 0);
  EXPECT_EQ(store->bikeNameText->GetText(), BikesManager::GetBikeCellData(0).bikeData->GetName());
  // The selection is announced before the title that follows from it. MenuState is recorded too,
  // and its absence shows that the first press on another bike stays in the store.
  EXPECT_EQ(TakeEvents(), (Names{"StoreBikeSelectionUpdate", "StoreTopTitleChanged"}));
  // Selecting a bike already owned costs nothing.
  EXPECT_EQ(CounterManager::values().gems, gems - cost);

  Tap(ElementOf(grid, 0));
  EXPECT_EQ(CurrentState(), State::Menu);
}

TEST_F(Collection, TooFewGemsShakeTheCellAndFloatTheirLackOverTheStore) {
  Storage::SetInt("values.gems", 0);
  Open();
  Enter(*menu->garageButton);
  StoreElementBase& element = ElementOf(*store->storePagesController, 1);
  ASSERT_TRUE(BikesManager::GetBikeCellData(1).IsPurchasable());
  // StoreBikeBought is recorded only to show that it is not sent.
  Record({"DeniedPurchase", "DeniedGemsPurchase", "StoreBikeBought"});
  Tap(element);
  EXPECT_EQ(TakeEvents(), (Names{"DeniedPurchase", "DeniedGemsPurchase"}));
  EXPECT_FALSE(BikesManager::GetBikeCellData(1).IsFilled());
  EXPECT_EQ(CounterManager::values().gems, 0);

  const auto effects = PoolsManager::GetPoolActiveElements<Entities::NotEnoughTextEffect>();
  // Asserted, because front() on an empty list is undefined.
  ASSERT_EQ(effects.size(), 1u);
  Entities::NotEnoughTextEffect& effect = *effects.front();
  EXPECT_EQ(effect.notEnoughText->GetText(), "NOT ENOUGH GEMS");
  // The effect is hung beside its spawn marker, under the same parent, so it is laid out within
  // the store.
  EXPECT_EQ(effect.gameObject().parent(), store->notEnoughTextSpawnPosition->gameObject().parent());
  EXPECT_TRUE(Shown(effect));

  // Refused gems elsewhere float nothing over the hidden store.
  ChangeState(State::Menu);
  harness.StepSeconds(0.5f);
  Events::DeniedGemsPurchase.Call();
  harness.Step();
  // Zero also means that the effect of the first refusal has gone by now.
  EXPECT_EQ(PoolsManager::GetPoolActiveElements<Entities::NotEnoughTextEffect>().size(), 0u);
}

TEST_F(Collection, ABikeUnlockHoldsTheInputAndPopsTheTitleWhenTheSkinShows) {
  Open();
  Enter(*menu->garageButton);
  Record({"LockControlRequest", "UnlockControlRequest", "StoreCellInfoUpdateRequest"});
  // The animation's events are called by hand in their usual order, so the screen's answers can be
  // checked without waiting for a real unlock.
  Events::BikeUnlockAnimationStart.Call();
  harness.Step();
  EXPECT_TRUE(Shown(FindOne<LockControl>()));
  Events::BikeUnlockAnimationSkinShowed.Call();
  Node& title = *store->bikeTitlePanel;
  // The title drops to 0.3 of its size in the call, passes its full size at 1.2 after 0.15 s and
  // is back at 1 after 0.3 s.
  EXPECT_FLOAT_EQ(title.GetScale().x, 0.3f);
  harness.StepSeconds(0.15f);
  EXPECT_NEAR(title.GetScale().x, 1.2f, 0.02f);
  harness.StepSeconds(0.15f);
  EXPECT_NEAR(title.GetScale().x, 1, 0.02f);
  Events::BikeUnlockAnimationEnd.Call();
  // The cells are refreshed before the input is released, so no press can reach a cell that still
  // shows its old state.
  EXPECT_EQ(TakeEvents(),
            (Names{"LockControlRequest", "StoreCellInfoUpdateRequest", "UnlockControlRequest"}));
}

TEST_F(Collection, ALockedSelectedCellHidesTheTitleAndTheSameSelectionChangesNothing) {
  Open();
  Enter(*menu->garageButton);
  Record({"StoreTopTitleChanged", "StoreDownTitleChanged"});
  // Selecting the current cell again ends early: neither title is announced.
  Events::StoreBikeSelectionUpdate.Call(store->currentCellIndex);
  EXPECT_EQ(TakeEvents(), Names{});

  // A selection that lands on a locked cell (a gem purchase moves the selection first).
  ASSERT_FALSE(BikesManager::GetBikeCellData(2).IsFilled());
  Events::StoreBikeSelectionUpdate.Call(2);
  // The index moves on even though the cell has no bike to show; only the title panel gives way.
  EXPECT_EQ(store->currentCellIndex, 2);
  EXPECT_FALSE(Shown(*store->bikeTitlePanel));
}

// Cloakroom: the default grids have the first cloth of each piece and the first helmet on, and gem cells
// after them.

TEST_F(Collection, CellPressesChangeTheClothAndTheHelmetAndATonePressTheSkin) {
  Storage::SetInt("values.gems", 10000);
  Open();
  Enter(*menu->storeButton);
  Entities::CloakroomPagesController& grid = *cloakroom->pagesController;
  // Asks the manager afresh on each call, so every check sees the equipment as it is then.
  const auto worn = [] { return EquipmentManager::GetEquipmentData(); };
  ASSERT_TRUE(worn().IsIndexMatching(0));

  // A cloth bought with gems is put on, in place of the one of its piece.
  ASSERT_TRUE(ClothManager::GetClothCellData(1).IsPurchasable());
  // Read before the tap, as the balance the price is taken from.
  const int gems = CounterManager::values().gems;
  Tap(ElementOf(grid, 1));
  EXPECT_TRUE(ClothManager::GetClothCellData(1).IsFilled());
  EXPECT_EQ(CounterManager::values().gems, gems - ClothManager::GetUnlockCellPrice(1));
  EXPECT_TRUE(worn().IsIndexMatching(1));
  EXPECT_FALSE(worn().IsIndexMatching(0));
  EXPECT_EQ(cloakroom->currentCellIndex, 1);
  AwaitUnlock();
  // And the first one back on with a press.
  Tap(ElementOf(grid, 0));
  EXPECT_TRUE(worn().IsIndexMatching(0));
  EXPECT_FALSE(worn().IsIndexMatching(1));
  EXPECT_TRUE(ElementOf(grid, 0).isSelected);
  // Putting on something already owned plays an animation as well, and its lock has to pass before
  // the next tap.
  AwaitUnlock();

  // The helmets come after the cloth pages.
  const int firstHelmet = ClothManager::pagesCount() * 8;
  // Pages count from zero, so the number of cloth pages is also the index of the first helmet
  // page. The page has to be turned first, because Tap needs a cell that is visible.
  grid.SetPage(ClothManager::pagesCount(), false);
  harness.Step();
  ASSERT_TRUE(HelmetManager::GetHelmetCellData(firstHelmet + 1).IsPurchasable());
  ASSERT_EQ(HelmetManager::GetCurrentHelmetCellData().index, firstHelmet);
  Tap(ElementOf(grid, firstHelmet + 1));
  EXPECT_TRUE(HelmetManager::GetHelmetCellData(firstHelmet + 1).IsFilled());
  EXPECT_EQ(HelmetManager::GetCurrentHelmetCellData().index, firstHelmet + 1);
  EXPECT_EQ(cloakroom->currentCellIndex, firstHelmet + 1);
  AwaitUnlock();
  ASSERT_EQ(CurrentState(), State::Cloakroom);

  Entities::SkinTonePanel& tones = FindOne<Entities::SkinTonePanel>();
  Entities::SkinToneButton* other = nullptr;
  // Any tone will do that has data and is not selected. The loop does not stop at the first, so
  // the last match is used.
  for (Entities::SkinToneButton* tone : tones.skinToneElements) {
    if (tone->skinToneData && !tone->isSelected) other = tone;
  }
  ASSERT_NE(other, nullptr);
  Tap(*other);
  EXPECT_EQ(CloakroomManager::GetSkinToneTexture(), other->skinToneData);
  EXPECT_TRUE(other->isSelected);
  // The panel allows one selected tone: pressing the new one has to clear the old one.
  for (Entities::SkinToneButton* tone : tones.skinToneElements) {
    if (tone != other) {
      EXPECT_FALSE(tone->isSelected);
    }
  }
}

// The worn marks follow a bought helmet: the one taken off is a plain cell again, which a press puts back on
// rather than leaving the cloakroom.
TEST_F(Collection, ABoughtHelmetTakesTheWornMarkFromTheOldOne) {
  Storage::SetInt("values.gems", 10000);
  Open();
  Enter(*menu->storeButton);
  Entities::CloakroomPagesController& grid = *cloakroom->pagesController;
  const auto worn = [] { return EquipmentManager::GetEquipmentData(); };
  // Helmets continue the numbering of the cloth cells: with three cloth pages the first helmet
  // would be cell 24.
  const int firstHelmet = ClothManager::pagesCount() * 8;
  grid.SetPage(ClothManager::pagesCount(), false);
  harness.Step();
  ASSERT_TRUE(worn().IsIndexMatching(firstHelmet));
  ASSERT_TRUE(ElementOf(grid, firstHelmet).isSelected);
  ASSERT_TRUE(HelmetManager::GetHelmetCellData(firstHelmet + 1).IsPurchasable());

  Tap(ElementOf(grid, firstHelmet + 1));
  ASSERT_TRUE(HelmetManager::GetHelmetCellData(firstHelmet + 1).IsFilled());
  // The manager's equipped index, the worn set and the marks on the cells are checked separately,
  // since each could lag behind a purchase on its own.
  EXPECT_EQ(HelmetManager::GetEquipmentHelmetIndex(), firstHelmet + 1);
  EXPECT_EQ(worn().helmetIndex, firstHelmet + 1);
  EXPECT_FALSE(worn().IsIndexMatching(firstHelmet));
  EXPECT_TRUE(ElementOf(grid, firstHelmet + 1).isSelected);
  EXPECT_FALSE(ElementOf(grid, firstHelmet).isSelected);
  AwaitUnlock();

  // Only possible once the unlock of the bought helmet has released the input.
  Tap(ElementOf(grid, firstHelmet));
  EXPECT_EQ(CurrentState(), State::Cloakroom);
  EXPECT_EQ(HelmetManager::GetCurrentHelmetCellData().index, firstHelmet);
  EXPECT_EQ(worn().helmetIndex, firstHelmet);
  EXPECT_TRUE(ElementOf(grid, firstHelmet).isSelected);
  EXPECT_FALSE(ElementOf(grid, firstHelmet + 1).isSelected);
}

TEST_F(Collection, TheCloakroomOpensOnThePageOfTheCurrentTabsItem) {
  for (const bool helmet : {false, true}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(helmet ? "helmet" : "cloth");
      Open();
      const int firstHelmet = ClothManager::pagesCount() * 8;
      // Something worn from the tab, away from the first page.
      if (helmet) {
        // For a helmet, filling the cell and announcing the selection is enough. A cloth needs a
        // request of its own to be worn before its selection is announced.
        HelmetManager::AddNewHelmetToCell(firstHelmet + 9);
        Events::CloakroomSelectionUpdate.Call(firstHelmet + 9);
      } else {
        ClothManager::AddNewClothToCell(9);
        Events::EquipmentChangedRequest.Call(9);
        Events::CloakroomSelectionUpdate.Call(9);
      }
      // The screen opens on the page of the current equipment type, so the wrong type here would
      // make the page check below test the other tab.
      ASSERT_EQ(EquipmentManager::GetEquipmentType() == EquipmentManager::EquipmentType::Helmet, helmet);
      Enter(*menu->storeButton);
      const int cell = helmet ? firstHelmet + 9 : 9;
      EXPECT_EQ(cloakroom->currentCellIndex, cell);
      // Cell 9 is on page 1, and the tenth helmet one page after the first helmet page.
      EXPECT_EQ(cloakroom->pagesController->currentPage, cell / 8);
      EXPECT_TRUE(ElementOf(*cloakroom->pagesController, cell).isSelected);
    });
  }
}

// Daily reward

TEST_F(Collection, TheDailyScreenTakesTodaysRewardOnce) {
  // Day 6 brings the bike; the other days are told apart by their reward kind below.
  for (const int today : {0, 1, 2, 6}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "today " << today);
      SaveStep(today);
      Open();
      // A copy, so that the reward credited later leaves it unchanged.
      const auto before = CounterManager::values();
      Enter(*menu->dailyButton);
      ASSERT_EQ(RewardsManager::GetState(), RewardsState::Available);
      ASSERT_TRUE(daily->takeButton->IsAvailable());

      Tap(*daily->takeButton);
      // The button is spent with the tap itself, long before the animation is over and the state
      // turns to waiting.
      EXPECT_FALSE(daily->takeButton->IsAvailable());
      harness.StepSeconds(5);
      EXPECT_EQ(RewardsManager::GetState(), RewardsState::Waiting);
      EXPECT_FALSE(Shown(FindOne<LockControl>()));
      const auto& after = CounterManager::values();
      const Kind kind = Daily::GetRewardTypeByDay(today);
      const int amount = Daily::GetItemRewardAmount(today);
      // Both counters are checked on each day, so a reward paid in the wrong currency fails on
      // both lines.
      EXPECT_EQ(after.coins - before.coins, kind == Kind::Coin ? amount : 0);
      EXPECT_EQ(after.gems - before.gems, kind == Kind::Gem ? amount : 0);
      EXPECT_EQ(BikesManager::GetDailyRewardBikeByDay(6).IsFilled(), today == 6);

      // A second press is refused.
      Record({"DeniedPurchase", "DailyRewardTakeButtonClicked"});
      Tap(*daily->takeButton);
      harness.StepSeconds(3);
      // The refusal is the only answer: the click event that starts the taking of a reward is not
      // sent again.
      EXPECT_EQ(TakeEvents(), Names{"DeniedPurchase"});
      EXPECT_EQ(CounterManager::values().coins, after.coins);
      EXPECT_EQ(CounterManager::values().gems, after.gems);
      EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    });
  }
}

TEST_F(Collection, ACoinDayFliesAfterOneSecondAndUnlocksTwoPointSevenSecondsAfterTheBoxOpens) {
  SaveStep(0);
  Open();
  ASSERT_EQ(Daily::GetRewardTypeByDay(0), Kind::Coin);
  Enter(*menu->dailyButton);
  const int coins = CounterManager::values().coins;
  Tap(*daily->takeButton);
  // The times below count from the opening of the box, not from the tap.
  ASSERT_TRUE(StepUntil([this] { return Count("DailyRewardBoxOpened") > 0; }, 3));
  Record({"CoinsParticleNodeRequest", "UnlockControlRequest"});
  EXPECT_TRUE(Shown(*daily->prizePanel));
  // The checks close in on the two moments: no coins at 0.95 s but flying at 1.05 s, then still
  // locked at 2.55 s and released by 2.75 s.
  harness.StepSeconds(0.95f);
  EXPECT_EQ(TakeEvents(), Names{});
  harness.StepSeconds(0.1f);
  EXPECT_EQ(TakeEvents(), Names{"CoinsParticleNodeRequest"});
  EXPECT_EQ(CounterManager::values().coins, coins) << "credited on arrival";
  harness.StepSeconds(1.5f);
  EXPECT_EQ(TakeEvents(), Names{});
  // The coins are credited during their flight's 1.5 s, while the input is still locked.
  EXPECT_EQ(CounterManager::values().coins, coins + Daily::GetItemRewardAmount(0));
  EXPECT_TRUE(Shown(FindOne<LockControl>()));
  harness.StepSeconds(0.2f);
  EXPECT_EQ(TakeEvents(), Names{"UnlockControlRequest"});
}

TEST_F(Collection, TheDayLabelCountsThePastCircles) {
  // The label is steps x circle + index + 1: 7 x 1 + 4 + 1 is day 12, and 14 x 2 + 13 + 1 is day
  // 42. A new calendar starts at day 1, not 0.
  const struct { int steps, index, circle, day; } cases[] = {{7, 4, 1, 12}, {14, 0, 0, 1}, {14, 13, 2, 42}};
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << c.index << " in circle " << c.circle);
      // The length of the calendar is set before the step is saved in it, and both before the
      // boot.
      SetSteps(c.steps);
      SaveStep(c.index, c.circle);
      Open();
      Enter(*menu->dailyButton);
      EXPECT_EQ(daily->currentDayText->GetText(), "DAY " + std::to_string(c.day));
    });
  }
}

TEST_F(Collection, TheRarityBadgeShowsOnlyOverABikeDay) {
  // Starts on the day before the bike, so one drag reaches it and one drag back leaves it.
  SaveStep(5);
  Open();
  Enter(*menu->dailyButton);
  EXPECT_FALSE(Shown(*daily->rarityPanel));
  Drag(250);  // towards day 6, the bike
  // Gives the strip time to settle on a page after the drag is let go.
  harness.Step(20);
  ASSERT_EQ(Daily::GetCurrentPage(), 6);
  EXPECT_TRUE(Shown(*daily->rarityPanel));
  // The badge is back at its full size by the time the strip has settled.
  EXPECT_NEAR(daily->rarityPanel->GetScale().x, 1, 0.01f);
  Drag(-250);
  harness.Step(20);
  EXPECT_FALSE(Shown(*daily->rarityPanel));
}

}  // namespace
}  // namespace Velora::Application::Screens
