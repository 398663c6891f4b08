/*
 * These tests drive the store and cloakroom page controllers through a booted game and check page
 * geometry, scrolling, page pooling, cell purchases and the order of the events raised. A test
 * opens a page, which fills pooled pages of eight elements, then clicks or drags and compares the
 * recorded events with the managers' cells, the gem counter and the elements. Gems, cells and the
 * page pools are shared game state, so rows of one table build on what earlier rows left behind.
 * Events are recorded only after a page is opened, because opening raises selection updates
 * itself. Rewarded videos are answered by hand, so a test chooses what happens between the request
 * and its answer.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/templates/ui_store.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll.h"
#include "framework/managers/pools_manager.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/store.h"
#include "game/ui/store/pages_controller.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

using Managers::BikesManager;
using Managers::ClothManager;
using Managers::CounterManager;
using Managers::EquipmentManager;
using Managers::HelmetManager;
using Velora::Managers::PoolsManager;
using CellState = BaseCell::State;

// The game booted, with the store's or the cloakroom's page view on a canvas of its own, as
// their screens place them. The default grids: bike page 0 holds the starting bike in cell 0 and gem cells;
// page 5 is video cells, 6 rent, 7 daily cells 56-59 and the social cells 60-62 with a video cell 63, 8 duel.
class StorePages : public test::GameTest {
 protected:
  // The canvas is made after the game's, so that it is in front of it.
  StorePages() {
    // Boot comes first, in the constructor, so the game exists before a test body or any helper
    // places a view in it.
    Boot();
    canvas = &engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // Loads the named template from the store folder and puts a copy under the test canvas. The
  // false given to SetParent keeps the template's local placement instead of its world position. A
  // missing template throws here, which names the view in the failure rather than letting a null
  // reference reach the test. One frame runs before the view is handed back.
  template <class T>
  T& PlaceView(std::string_view name) {
    T* reference = engine::Templates::Load<T>(std::string(Content::kStoreFolder) + std::string(name));
    if (!reference) throw std::runtime_error("No page view " + std::string(name));
    T& view = engine::Templates::Instantiate(*reference);
    view.transform().SetParent(&canvas->transform(), false);
    harness.Step();
    return view;
  }

  // The view is made on first use and kept, so all calls within one test reach the same
  // controller. Tests that go through the real screen must not call this, or a second store view
  // would stand beside the screen's own.
  StorePagesController& Store() {
    if (!store_) store_ = &PlaceView<StorePagesController>("StorePageView");
    return *store_;
  }

  // Unlike the store view, this one has to be subscribed by hand. The call sits inside the null
  // check, so it happens once for each view however often the helper is used.
  CloakroomPagesController& Cloakroom() {
    if (!cloakroom_) {
      cloakroom_ = &PlaceView<CloakroomPagesController>("CloakroomPageView");
      cloakroom_->Subscribe();
    }
    return *cloakroom_;
  }

  // As the screens rebuild their grids.
  void OpenStore(int page) {
    // The order matters: Clear hands back the old pages, so SetPage builds its whole window anew
    // from the current cell data. Passing false places the scroll at once instead of easing to it.
    // The selection update comes last, when there are live elements to mark, and the final frame
    // lets the layout follow.
    StorePagesController& store = Store();
    store.Clear();
    store.SetPage(page, false);
    store.GeneratePoints();
    store.UpdatePoint();
    Events::StoreBikeSelectionUpdate.Call(BikesManager::GetCurrentPlayerBikeCell().index);
    harness.Step();
  }

  // Follows the same order as OpenStore, but the selection comes from the equipment index, which
  // stands for cloth and helmets alike.
  void OpenCloakroom(int page) {
    CloakroomPagesController& cloakroom = Cloakroom();
    cloakroom.Clear();
    cloakroom.SetPage(page, false);
    cloakroom.GeneratePoints();
    cloakroom.UpdatePoint();
    Events::CloakroomSelectionUpdate.Call(EquipmentManager::GetEquipmentIndex());
    harness.Step();
  }

  // The indices come out in the container's own order. Callers compare them with ascending lists,
  // so pages must keep its keys sorted.
  static std::vector<int> LivePages(const PagesControllerBase& controller) {
    std::vector<int> live;
    for (const auto& [index, page] : controller.pages) live.push_back(index);
    return live;
  }

  // A page holds eight cells, so cell 41 is slot 1 of page 5 (41 / 8 = 5, 41 % 8 = 1). The page
  // must be live: at throws for a page outside the current window. The reference is good for that
  // cell only until the page goes back to its pool, after which the element may show another one.
  static StoreElementBase& ElementOf(PagesControllerBase& controller, int cellIndex) {
    StoreElementsPage* page = controller.pages.at(cellIndex / 8);
    return *page->storeElements.at(cellIndex % 8);
  }

  // Every live page is handed out, in its place, and shows its own cells; nothing else is out of the pool.
  static void ExpectConsistent(PagesControllerBase& controller) {
    // The count runs over the whole page pool, not over this controller's pages, so it matches
    // only while no other controller has pages out. That is what reveals a page dropped from the
    // map without being returned to the pool.
    int pages = 0;
    for (Node* node : PoolsManager::GetPool<StoreElementsPage>().GetActiveElements()) {
      if (node->isCreated) ++pages;
    }
    EXPECT_EQ(pages, std::ssize(controller.pages));
    for (const auto& [index, page] : controller.pages) {
      SCOPED_TRACE(testing::Message() << "page " << index);
      EXPECT_TRUE(page->isCreated);
      EXPECT_FLOAT_EQ(page->GetPositionX(), controller.GetPageX(index));
      for (int k = 0; k < 8; ++k) {
        StoreElementBase* element = page->storeElements.at(k);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->isCreated);
        // Slots follow the page index without gaps: page 5 shows cells 40 to 47. A recycled page
        // still carrying its former cells fails here.
        EXPECT_EQ(element->GetCellIndex(), index * 8 + k);
      }
    }
  }

  // Makes every video available and keeps the callback instead of answering it. The test can then
  // change the store between the request and the answer, as happens while a real video plays. The
  // lambda holds the fixture, since it writes the tag and the callback into its fields.
  void ScriptVideos() {
    Incentivized::isAvailable = [](std::string_view) { return true; };
    Incentivized::show = [this](std::string_view tag, const Incentivized::Callback& callback) {
      videoTag = tag;
      pendingVideo = callback;
    };
  }
  // A video must have been requested first. The stored callback is emptied before it runs, so one
  // answer cannot be given twice and a request made from inside the callback is not wiped out
  // afterwards.
  void AnswerVideo(bool rewarded) { std::exchange(pendingVideo, nullptr)(rewarded); }

  static void SetGems(int gems) { CounterManager::values().gems = gems; }

  // The canvas belongs to the engine's scene; the fixture only points to it.
  engine::GameObject* canvas = nullptr;
  std::string videoTag;
  Incentivized::Callback pendingVideo;

 private:
  StorePagesController* store_ = nullptr;
  CloakroomPagesController* cloakroom_ = nullptr;
};

using test::FindOne;

// The expected sequences hold only names from this list, so a row that leaves out a listed event
// also claims that it was not raised.
const std::vector<std::string> kBikeEvents{
    "StoreElementClicked",   "StoreBikeSelectSoundRequest", "StoreBikeSelectionUpdate", "StoreBikeBought",
    "StoreBikeSocialUnlock", "StoreBikeForGameSelected",    "DeniedPurchase",           "DeniedGemsPurchase",
    "StorePageScrolled",     "StoreDownTitleChanged"};

// Canvas units are fixed by the height: every screen is 1920 units high and its width follows. For
// 1242x2688 the factor is 1920 / 2688 = 0.7143, so the width is 887.14. The margins in the table
// equal (width - 820) / 2, here 33.57, and pages lie one margin plus 800 apart.
TEST_F(StorePages, PagesAreCentredAndSteppedInCanvasUnitsForAnyScreen) {
  StorePagesController& store = Store();
  const int n = BikesManager::pagesCount();
  const struct {
    int width, height;
    float screenWidth, margin;
  } cases[] = {
      {1080, 1920, 1080, 130},              // the reference screen
      {1440, 2560, 1080, 130},              // the same shape, more pixels
      {1242, 2688, 887.142857f, 33.5714f},  // a tall phone: the margins nearly vanish
      {1536, 2048, 1440, 310},              // a tablet
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
    // The frame between the new size and UpdateGeometry lets the canvas take up the size before
    // the controller measures it.
    engine::Display::SetSize(row.width, row.height);
    harness.Step();
    store.UpdateGeometry();
    EXPECT_FLOAT_EQ(store.screenScaleFactor, 1920.0f / static_cast<float>(row.height));
    EXPECT_NEAR(store.screenWidth, row.screenWidth, 1e-3);
    EXPECT_NEAR(store.GetDistanceToScreenBorder(), row.margin, 1e-3);
    EXPECT_NEAR(store.pageWidth, row.margin + 800, 1e-3);
    EXPECT_NEAR(store.GetPageX(0), row.margin, 1e-3);
    EXPECT_NEAR(store.GetPageX(3), row.margin + 3 * (row.margin + 800), 1e-2);
    // The last page needs a full screen of content, the others one page step each. With nine pages
    // on the reference screen this gives 8 * 930 + 1080 = 8520, which leaves a scroll range of
    // 7440, exactly eight steps of 930.
    EXPECT_NEAR(store.content->GetWidth(), static_cast<float>(n - 1) * store.pageWidth + store.screenWidth,
                1e-2);

    // Each page, when current, starts one margin from the left edge of the screen.
    for (int page : {0, 4, n - 1}) {
      OpenStore(page);
      EXPECT_FLOAT_EQ(store.scrollRect->normalizedPosition(),
                      static_cast<float>(page) / static_cast<float>(n - 1));
      // ScreenPosition answers in pixels, so it is scaled back to canvas units before the
      // comparison. At 1440x2560 the page starts at about 173.3 pixels, and 173.3 * 0.75 = 130.
      const engine::Vector2 left = engine::Canvas::ScreenPosition(store.pages.at(page)->gameObject());
      EXPECT_NEAR(left.x * store.screenScaleFactor, row.margin, 0.05f) << "page " << page;
    }
  }
  // The size is set through a static call and is not part of the fixture, so it is put back for
  // whatever runs next.
  engine::Display::SetSize(1080, 1920);
}

// The turn depends on the direction of the drag and not on its length. With nine pages one step is
// 0.125 of the range, yet 0.0011 is enough to turn and 0.9 still turns a single page. The limit
// lies between 0.0009 and 0.0011, and the target page stays within 0 and the last.
TEST_F(StorePages, ADragTurnsOnePageAtMostAndSnapsBackAtTheEnds) {
  StorePagesController& store = Store();
  const int last = BikesManager::pagesCount() - 1;
  const float step = 1.0f / static_cast<float>(last);
  const struct {
    const char* name;
    int from;
    float drag;  // of the scroll range
    int to;
  } cases[] = {
      {"back from the first page", 0, -0.05f, 0},
      {"a thousandth and a bit", 0, 0.0011f, 1},
      {"under a thousandth", 0, 0.0009f, 0},
      {"a long fling", 0, 0.9f, 1},
      {"on from the last page", last, 0.05f, last},
      {"back from the last page", last, -0.0011f, last - 1},
      {"a fling back", 5, -0.5f, 4},
      {"a drag that comes back", 3, 0, 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    OpenStore(row.from);
    store.OnBeginDrag();
    const float start = store.scrollRect->normalizedPosition();
    store.scrollRect->SetNormalizedPosition(start + row.drag);
    // Read back rather than computed, because a drag beyond either end may not be kept as it was
    // set. The check that follows is only that the scroll stays where the drag left it.
    const float dragged = store.scrollRect->normalizedPosition();
    harness.Step(3);
    EXPECT_FLOAT_EQ(store.scrollRect->normalizedPosition(), dragged) << "no easing under the finger";
    store.OnEndDrag();
    // The page is chosen inside OnEndDrag, before another frame runs; only the scroll takes time.
    // A quarter of the remaining way is covered each frame, so after the second below 0.75^60 of
    // it is left, far under the tolerance.
    EXPECT_EQ(store.currentPage, row.to);
    harness.StepSeconds(1);
    EXPECT_NEAR(store.scrollRect->normalizedPosition(), static_cast<float>(row.to) * step, 1e-4);
  }
}

TEST_F(StorePages, TheScrollEasesTowardsTheCurrentPageEveryFrame) {
  StorePagesController& store = Store();
  OpenStore(0);
  // With nine pages the target is 1 / 8 = 0.125, and the first four frames reach 0.03125, 0.05469,
  // 0.07227 and 0.08545. The loop repeats the controller's own recurrence, so a different rate or
  // a second step in one frame shows up at once.
  const float target = 1.0f / static_cast<float>(BikesManager::pagesCount() - 1);
  Record(kBikeEvents);
  store.SetPage(1, true);
  // The new neighbour marks the selection as it comes.
  EXPECT_EQ(TakeEvents(), (Names{"StoreDownTitleChanged", "StorePageScrolled", "StoreBikeSelectionUpdate",
                                 "StoreBikeForGameSelected"}));
  float p = 0;
  for (int frame = 0; frame < 4; ++frame) {
    harness.Step();
    p += (target - p) * 0.25f;  // 15 a second at 60 frames a second
    EXPECT_NEAR(store.scrollRect->normalizedPosition(), p, 1e-5) << "frame " << frame;
  }
  // OnFrame is called directly, so only the controller's own work is counted and not the rest of
  // the engine's frame. The scroll is still on its way to the page here, which means the easing
  // itself has to run without the heap.
  EXPECT_EQ(test::CountAllocations([&] {
              for (int frame = 0; frame < 10; ++frame) store.OnFrame();
            }),
            0);
}

// The window is the current page with one neighbour on each side, cut off at both ends: page 8
// keeps {7, 8} and page 0 keeps {0, 1}. The walk goes up, down and up again, so pages are returned
// and taken from the pool in both directions.
TEST_F(StorePages, OnlyTheCurrentPageAndItsNeighboursLiveWhilePagingBothWays) {
  StorePagesController& store = Store();
  const int last = BikesManager::pagesCount() - 1;
  OpenStore(5);
  EXPECT_EQ(LivePages(store), (std::vector<int>{4, 5, 6}));
  EXPECT_FLOAT_EQ(store.scrollRect->normalizedPosition(), 5.0f / static_cast<float>(last));
  ExpectConsistent(store);
  const struct {
    int page;
    std::vector<int> live;
  } walk[] = {
      {6, {5, 6, 7}}, {7, {6, 7, 8}}, {8, {7, 8}},    {7, {6, 7, 8}}, {6, {5, 6, 7}}, {5, {4, 5, 6}},
      {4, {3, 4, 5}}, {3, {2, 3, 4}}, {2, {1, 2, 3}}, {1, {0, 1, 2}}, {0, {0, 1}},    {1, {0, 1, 2}},
  };
  for (const auto& row : walk) {
    SCOPED_TRACE(testing::Message() << "page " << row.page);
    store.SetPage(row.page, true);
    // Checked before any frame runs: SetPage changes the window at once, even when the scroll is
    // still to ease there.
    EXPECT_EQ(LivePages(store), row.live);
    ExpectConsistent(store);
    // Counting the lit points catches an old mark left on, which looking at the current point
    // alone would miss.
    int checked = 0;
    for (const PagePoint* point : store.pagePoints) {
      checked += point->checkmark->gameObject().activeSelf();
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(store.pagePoints.at(row.page)->checkmark->gameObject().activeSelf());
    harness.StepSeconds(0.3f);
  }
  // Clear has to return the elements and the page points as well as the pages, so each of their
  // pools is checked.
  store.Clear();
  EXPECT_TRUE(store.pages.empty());
  EXPECT_TRUE(PoolsManager::GetPool<StoreElementsPage>().GetActiveElements().empty());
  EXPECT_TRUE(PoolsManager::GetPool<StoreElementGems>().GetActiveElements().empty());
  EXPECT_TRUE(PoolsManager::GetPool<PagePoint>().GetActiveElements().empty());
}

// A new page raises a selection update, and a screen that sees another cell may turn the page from inside
// that update.
TEST_F(StorePages, APageTurnedFromInsideThePageUpdateLeavesExactlyItsWindow) {
  // In the first row SetPage(0) raises an update while it is still building its pages, and the
  // handler turns to page 7 from inside it. When the outer call resumes, it must not add pages 0
  // and 1 to the window 6 to 8 that the inner call has built.
  StorePagesController& store = Store();
  const struct {
    const char* name;
    int from, redirect;
    std::vector<int> live;
  } cases[] = {
      {"far forward", 0, 7, {6, 7, 8}},
      {"far back", 7, 1, {0, 1, 2}},
      {"to a neighbour", 4, 5, {4, 5, 6}},
      {"to the same page", 2, 2, {1, 2, 3}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Starting from no pages makes sure that SetPage creates new ones, since it is a new page that
    // raises the update the handler waits for.
    store.Clear();
    bool redirected = false;
    const Velora::Subscriber<int> redirect([&](int) {
      // The inner SetPage raises updates too; without this guard the handler would answer its own
      // page turn again.
      if (std::exchange(redirected, true)) return;
      store.SetPage(row.redirect, false);
    });
    Events::StoreBikeSelectionUpdate += redirect;
    store.SetPage(row.from, false);
    // The handler holds locals of this row by reference, so it has to be removed before they go
    // out of scope.
    Events::StoreBikeSelectionUpdate -= redirect;
    EXPECT_TRUE(redirected);
    EXPECT_EQ(store.currentPage, row.redirect);
    EXPECT_EQ(LivePages(store), row.live);
    ExpectConsistent(store);
    harness.Step();
  }
}

TEST_F(StorePages, AOnePageGridScrollsToTheStartNeverToNothing) {
  StorePagesController& store = Store();
  // A controller of one page: the gaps between pages are none, so there is nothing to divide by.
  struct OnePage : StorePagesController {
    // The scroll target divides by the number of gaps, pagesCount() - 1, which is 0 here. Zero
    // divided by zero would be NaN and would spread into the scroll position, so the target has to
    // be a plain 0.
    int pagesCount() const override { return 1; }
  };
  engine::GameObject& object = engine::GameObject::Create("OnePage");
  // The object stays inactive until its references are set, so the controller does not start work
  // without them.
  object.SetActive(false);
  object.transform().SetParent(&store.transform(), false);
  OnePage& one = object.AddComponent<OnePage>();
  one.scrollRect = store.scrollRect;
  one.content = store.content;
  one.pointsParent = store.pointsParent;
  one.rarityPanel = store.rarityPanel;
  one.rarityLine = store.rarityLine;
  // Both controllers share one scroll rect and one content node. The original is switched off so
  // that it does not ease the same scroll during the frames below.
  store.SetEnabled(false);
  object.SetActive(true);
  one.UpdateGeometry();
  EXPECT_EQ(one.GetHorizontalScrollTarget(), 0);
  one.SetPage(0, false);
  EXPECT_EQ(LivePages(one), (std::vector<int>{0}));
  harness.Step(10);
  EXPECT_EQ(one.scrollRect->normalizedPosition(), 0);
  one.OnBeginDrag();
  one.OnEndDrag();
  EXPECT_EQ(one.currentPage, 0);
  one.Clear();
}

// The rows run in order on one booted game. A purchase stays bought for later rows, and rows that
// set no gems count on the 0 set by the row that selects a filled bike. A new row belongs after
// the rows whose cells or gems it needs.
TEST_F(StorePages, EachBikeCellOperationRaisesItsEventsInOrder) {
  ScriptVideos();
  const int price = BikesManager::GetUnlockCellPrice(1);
  const struct {
    const char* name;
    int page, cell;
    std::function<void()> before;
    std::optional<bool> video;  // the answer of the rewarded video it asks for
    Names events;
    CellState state;
    int gemsLeft;
  } cases[] = {
      {"buy with just enough gems",
       0,
       1,
       [&] { SetGems(price); },
       {},
       {"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeBought", "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"one gem short",
       0,
       2,
       [&] { SetGems(price - 1); },
       {},
       {"StoreElementClicked", "DeniedPurchase", "DeniedGemsPurchase"},
       CellState::Locked,
       price - 1},
      {"select a filled bike",
       0,
       0,
       [] { SetGems(0); },
       {},
       {"StoreElementClicked", "StoreBikeSelectSoundRequest", "StoreBikeSelectionUpdate",
        "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"the last video",
       5,
       41,
       [] {
         // Three of the four videos are counted beforehand, so the one answered in this row is the
         // fourth and opens the cell.
         for (int i = 0; i < 3; ++i) BikesManager::AddWatchedVideoToCell(41);
       },
       true,
       {"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeSocialUnlock",
        "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"a video short of the four",
       5,
       42,
       [] { BikesManager::AddWatchedVideoToCell(42); },
       true,
       {"StoreElementClicked"},
       CellState::Locked,
       0},
      {"a skipped video",
       5,
       43,
       [] {},
       false,
       {"StoreElementClicked", "DeniedPurchase"},
       CellState::Locked,
       0},
      {"instagram",
       7,
       60,
       [] {},
       {},
       {"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeSocialUnlock",
        "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"twitter",
       7,
       61,
       [] {},
       {},
       {"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeSocialUnlock",
        "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"facebook",
       7,
       62,
       [] {},
       {},
       {"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeSocialUnlock",
        "StoreBikeForGameSelected"},
       CellState::Filled,
       0},
      {"a daily cell", 7, 56, [] {}, {}, {"StoreElementClicked", "DeniedPurchase"}, CellState::Locked, 0},
      {"a rent cell", 6, 50, [] {}, {}, {"StoreElementClicked", "DeniedPurchase"}, CellState::Locked, 0},
      {"a duel cell", 8, 64, [] {}, {}, {"StoreElementClicked", "DeniedPurchase"}, CellState::Locked, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The setup runs before the page is opened, so the elements are built from the prepared cells
    // and gems.
    row.before();
    OpenStore(row.page);
    StoreElementBase& element = ElementOf(Store(), row.cell);
    Record(kBikeEvents);
    element.OnStoreElementButtonClicked();
    // Rows with an answer expect the click to ask for a video first; the events after
    // StoreElementClicked come only once it has been answered.
    if (row.video) {
      EXPECT_EQ(videoTag, "incentivized_store");
      AnswerVideo(*row.video);
    }
    EXPECT_EQ(TakeEvents(), row.events);
    const BikeCell& cell = BikesManager::GetBikeCellData(row.cell);
    EXPECT_EQ(cell.state, row.state);
    // Daily and duel cells carry their bike while still locked, whereas other kinds get one only
    // when they are filled.
    EXPECT_EQ(cell.bikeData.has_value(), row.state == CellState::Filled ||
                                             cell.lockedType == BaseCell::LockedType::Daily ||
                                             cell.lockedType == BaseCell::LockedType::Duel);
    EXPECT_EQ(CounterManager::values().gems, row.gemsLeft);
    if (row.state == CellState::Filled) {
      EXPECT_EQ(BikesManager::currentSelectedBike(), row.cell);
      EXPECT_TRUE(element.isSelected);
    }
    // Half a second outlasts the 0.4 second shake of a refused cell, so the next row does not
    // begin in the middle of it.
    harness.StepSeconds(0.5f);
  }
}

// Only a locked cell sold for gems is ever charged, whoever asks.
TEST_F(StorePages, GemsAreChargedOnlyForALockedCellOnSaleForGems) {
  SetGems(1000);
  OpenStore(0);
  BikesManager::AddNewBikeToCell(3);
  const struct {
    const char* name;
    int page, cell;
    bool charged;
  } cases[] = {
      {"a gem cell", 0, 2, true},         {"a gem cell already filled", 0, 3, false},
      {"the starting bike", 0, 0, false}, {"a video cell", 5, 44, false},
      {"a social cell", 7, 60, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    OpenStore(row.page);
    const int before = CounterManager::values().gems;
    Record(kBikeEvents);
    // The controller is called directly, past the click that would choose an operation by the kind
    // of cell. The check therefore has to hold inside the purchase itself, and a call that charges
    // nothing must raise no events either.
    ElementOf(Store(), row.cell).GetController()->UnlockElementForGems();
    EXPECT_EQ(CounterManager::values().gems,
              before - (row.charged ? BikesManager::GetUnlockCellPrice(row.cell) : 0));
    EXPECT_EQ(TakeEvents().empty(), !row.charged);
  }
}

// A screen may refresh a cell from a handler of the events that its purchase raises, which gives the element
// a new controller while the old one is still at work.
TEST_F(StorePages, ACellRefreshedDuringItsPurchaseStillCompletesIt) {
  const int price = BikesManager::GetUnlockCellPrice(1);
  // The five spare gems show that the price is taken exactly once: a purchase started again by the
  // refreshed controller would change the remainder or add events.
  SetGems(price + 5);
  OpenStore(0);
  const Velora::Subscriber<int> refresh([](int cell) { Events::StoreCellInfoUpdateRequest.Call(cell); });
  Events::StoreBikeSelectionUpdate += refresh;
  Record(kBikeEvents);
  ElementOf(Store(), 1).OnStoreElementButtonClicked();
  Events::StoreBikeSelectionUpdate -= refresh;
  EXPECT_EQ(TakeEvents(), (Names{"StoreElementClicked", "StoreBikeSelectionUpdate", "StoreBikeBought",
                                 "StoreBikeForGameSelected"}));
  EXPECT_EQ(CounterManager::values().gems, 5);
  EXPECT_TRUE(BikesManager::GetBikeCellData(1).IsFilled());
}

TEST_F(StorePages, LockedCellsShowWhatOpensThem) {
  BikesManager::AddWatchedVideoToCell(40);
  OpenStore(7);
  const auto text = [&](Text* label) { return label->GetValue(); };
  // The daily labels count in weeks: cell 56 reads day 7 and cell 59, the fourth, day 28. The
  // casts here are unchecked, so each index must belong to a cell whose lock kind uses that
  // element type.
  EXPECT_EQ(text(static_cast<StoreElementDaily&>(ElementOf(Store(), 56)).dailyRewardDaysText), "DAY 7");
  EXPECT_EQ(text(static_cast<StoreElementDaily&>(ElementOf(Store(), 59)).dailyRewardDaysText), "DAY 28");
  auto& video = static_cast<StoreElementVideo&>(ElementOf(Store(), 63));
  EXPECT_EQ(text(video.videosCountText), "0/4");
  OpenStore(5);
  auto& watched = static_cast<StoreElementVideo&>(ElementOf(Store(), 40));
  EXPECT_EQ(text(watched.videosCountText), "1/4");
  EXPECT_FLOAT_EQ(watched.videosCountProgress->GetProgress(), 0.25f);
  OpenStore(0);
  auto& gems = static_cast<StoreElementGems&>(ElementOf(Store(), 1));
  EXPECT_EQ(text(gems.unlockPriceText), std::to_string(BikesManager::GetUnlockCellPrice(1)));
  EXPECT_EQ(text(gems.descriptionText), "NEW\nBIKE");
  EXPECT_TRUE(gems.lockedInfo->gameObject().activeSelf());
  EXPECT_FALSE(gems.previewNode->gameObject().activeSelf());
  // The filled cell shows its picture, drawn once into the element's own texture.
  StoreElementBase& filled = ElementOf(Store(), 0);
  EXPECT_FALSE(filled.lockedInfo->gameObject().activeSelf());
  EXPECT_TRUE(filled.previewNode->gameObject().activeSelf());
  // The preview must be a render texture, which keeps count of its draws. The count may not grow
  // over the next five frames, because a picture that does not change needs no new draw. The two
  // elements must also hold different textures, or one cell's picture would overwrite the other's.
  const auto* texture = dynamic_cast<const engine::RenderTexture*>(filled.previewImg->texture.get());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 512);
  EXPECT_EQ(texture->depthBits(), 24);
  const int renders = texture->renderCount();
  EXPECT_GE(renders, 1);
  harness.Step(5);
  EXPECT_EQ(texture->renderCount(), renders);
  EXPECT_NE(filled.previewImg->texture, gems.previewImg->texture);
  EXPECT_TRUE(filled.isSelected);
  EXPECT_FALSE(gems.isSelected);
}

TEST_F(StorePages, TheSelectionBlinksAndARefusalShakesSilently) {
  OpenStore(7);
  StoreElementBase& daily = ElementOf(Store(), 56);
  daily.SetSelection(true);
  Node& frame = *daily.selection;
  EXPECT_TRUE(frame.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(frame.GetFade(), 1);
  // The blink takes 0.3 seconds each way, so samples at that distance meet the turning points: 0,
  // 1, 0, 1.
  for (const float fade : {0.0f, 1.0f, 0.0f, 1.0f}) {
    harness.StepSeconds(0.3f);
    EXPECT_NEAR(frame.GetFade(), fade, 0.02f);
  }
  daily.SetSelection(false);
  EXPECT_FALSE(frame.gameObject().activeSelf());

  const float rest = daily.GetPositionX();
  Record(kBikeEvents);
  daily.Shake();
  harness.StepSeconds(0.05f);
  // The second shake starts while the element is off its place. The offsets -7, 7, -3 and 0 are
  // measured from the position before the first shake; taking the current position as the rest
  // would leave the cell shifted for good.
  daily.Shake();  // starts again from the rest position
  for (const float offset : {-7.0f, 7.0f, -3.0f, 0.0f}) {
    harness.StepSeconds(0.1f);
    EXPECT_NEAR(daily.GetPositionX(), rest + offset, 0.01f);
  }
  EXPECT_EQ(TakeEvents(), Names{}) << "the callers raise DeniedPurchase";
}

// On the real screen: its grid is the one the store shows, built from the shared page pools.
TEST_F(StorePages, ASelectedCellClickedAgainLeavesTheStore) {
  ChangeState(State::Store);
  ASSERT_EQ(CurrentState(), State::Store);
  harness.StepSeconds(1);
  StorePagesController& store = *FindOne<Screens::Store>().storePagesController;
  StoreElementBase& current = ElementOf(store, 0);
  ASSERT_TRUE(current.isSelected);
  // The selection update is recorded although it is not expected, which shows that the second
  // click leaves without selecting the bike again.
  Record({"StoreElementClicked", "StoreBikeSelectionUpdate", "MenuState"});
  current.OnStoreElementButtonClicked();
  EXPECT_EQ(TakeEvents(), (Names{"StoreElementClicked", "MenuState"}));
  EXPECT_EQ(CurrentState(), State::Menu);
}

// The answer of a rewarded video comes in a later frame, when the element may show another cell or be back in
// its pool: it counts only while the element still shows the cell that was clicked.
TEST_F(StorePages, AVideoAnsweredAfterTheElementWasReusedCountsNothing) {
  ScriptVideos();
  const struct {
    const char* name;
    bool rewarded;
    int reuse;  // 0 still shown, 1 shows cell 45, 2 back in its pool
  } cases[] = {
      {"still shown", true, 0},
      {"reused", true, 1},
      {"pooled", true, 2},
      {"refused after reuse", false, 1},
  };
  // Each row takes the next cell, 40 to 43, because a row that succeeds leaves its cell filled.
  int cell = 40;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // With three videos counted, a rewarded answer would open the cell, so an answer credited
    // wrongly shows in the state as well as in the count.
    for (int i = 0; i < 3; ++i) BikesManager::AddWatchedVideoToCell(cell);
    OpenStore(5);
    auto& element = static_cast<StoreElementVideo&>(ElementOf(Store(), cell));
    element.OnStoreElementButtonClicked();
    if (row.reuse == 1) element.SetInfo(BikesManager::GetBikeCellData(45));
    // The element is still read after this, so a pooled element has to stay alive while it is out
    // of use.
    if (row.reuse == 2) Store().Clear();
    const Vector3 rest = element.GetPosition();
    Record(kBikeEvents);
    AnswerVideo(row.rewarded);
    harness.Step(3);
    const bool counts = row.reuse == 0;
    const Names unlock{"StoreBikeSelectionUpdate", "StoreBikeSocialUnlock", "StoreBikeForGameSelected"};
    EXPECT_EQ(TakeEvents(), counts ? unlock : Names{});
    EXPECT_EQ(BikesManager::GetBikeCellData(cell).state, counts ? CellState::Filled : CellState::Locked);
    // Only the row that still shows its cell goes from 3 to 4. Cell 45 must stay at 0, since the
    // answer may not be credited to the cell that took the element over.
    EXPECT_EQ(BikesManager::GetBikeCellData(cell).watchedVideosCount, counts ? 4 : 3);
    EXPECT_EQ(BikesManager::GetBikeCellData(45).watchedVideosCount, 0);
    EXPECT_EQ(BikesManager::GetBikeCellData(45).state, CellState::Locked);
    if (row.reuse == 1) {
      EXPECT_EQ(element.videosCountText->GetValue(), "0/4") << "it shows the other cell";
      EXPECT_EQ(element.GetPosition(), rest) << "no shake for a cell it no longer shows";
    }
    if (row.reuse == 0) {
      EXPECT_EQ(element.videosCountText->GetValue(), "4/4");
    }
    harness.StepSeconds(0.5f);
    ++cell;
  }
}

TEST_F(StorePages, ADragAcrossThePageViewClicksNoCellAndATapClicksOnce) {
  // Without gems the tap on gem cell 1 is refused and the cell stays locked, so the drag
  // afterwards starts over the same kind of cell.
  SetGems(0);
  StorePagesController& store = Store();
  OpenStore(0);
  StoreElementBase& element = ElementOf(store, 1);
  const engine::Vector2 at = engine::Canvas::ScreenPosition(element.gameObject());
  Record({"StoreElementClicked", "DeniedPurchase"});
  harness.Tap(at);
  EXPECT_EQ(TakeEvents(), (Names{"StoreElementClicked", "DeniedPurchase"}));
  harness.StepSeconds(0.5f);

  harness.PointerDown(at);
  harness.Step();
  // Eight moves of 40 pixels, one a frame, pass through the real input path. On the reference
  // screen 320 of the 7440 unit range is about 0.043, well past the turning limit, and moving left
  // goes on to page 1.
  for (float dx = 40; dx <= 320; dx += 40) {
    harness.PointerMove({at.x - dx, at.y});
    harness.Step();
  }
  EXPECT_TRUE(store.isDragging);
  harness.PointerUp();
  harness.Step();
  EXPECT_FALSE(store.isDragging);
  EXPECT_EQ(TakeEvents(), Names{});
  EXPECT_EQ(store.currentPage, 1);
  harness.StepSeconds(1);
  EXPECT_NEAR(store.scrollRect->normalizedPosition(),
              1.0f / static_cast<float>(BikesManager::pagesCount() - 1), 1e-4);
}

const std::vector<std::string> kCloakroomEvents{"StoreElementClicked",      "EquipmentChangedRequest",
                                                "CloakroomSelectionUpdate", "CloakroomClothBought",
                                                "CloakroomHelmetBought",    "PlayerClothesChanged",
                                                "PlayerHelmetChanged",      "DeniedPurchase",
                                                "DeniedGemsPurchase",       "MenuState"};

// The order of the rows matters here too. Buying cloth 1 takes the selection from cloth 0, and
// buying helmet 49 takes it from 48, so the rows that select 0 and 48 click a filled cell that is
// not selected.
TEST_F(StorePages, EachCloakroomCellOperationRaisesItsEventsInOrder) {
  ScriptVideos();
  const int clothPrice = ClothManager::GetUnlockCellPrice(1);
  const int helmetPrice = HelmetManager::GetUnlockCellPrice(49);
  const struct {
    const char* name;
    int page, cell;
    int gems;
    std::optional<bool> video;
    Names events;
    CellState state;
    int gemsLeft;
  } cases[] = {
      {"buy a cloth",
       0,
       1,
       clothPrice,
       {},
       {"StoreElementClicked", "EquipmentChangedRequest", "CloakroomSelectionUpdate", "CloakroomClothBought",
        "PlayerClothesChanged"},
       CellState::Filled,
       0},
      {"select another cloth",
       0,
       0,
       0,
       {},
       {"StoreElementClicked", "EquipmentChangedRequest", "CloakroomSelectionUpdate", "PlayerClothesChanged"},
       CellState::Filled,
       0},
      {"a cloth one gem short",
       0,
       2,
       clothPrice - 1,
       {},
       {"StoreElementClicked", "DeniedPurchase", "DeniedGemsPurchase"},
       CellState::Locked,
       clothPrice - 1},
      {"a cloth video counts but never unlocks",
       0,
       7,
       0,
       true,
       {"StoreElementClicked"},
       CellState::Locked,
       0},
      {"buy a helmet",
       6,
       49,
       helmetPrice + 3,
       {},
       {"StoreElementClicked", "CloakroomSelectionUpdate", "CloakroomHelmetBought", "PlayerHelmetChanged"},
       CellState::Filled,
       3},
      {"select another helmet",
       6,
       48,
       0,
       {},
       {"StoreElementClicked", "CloakroomSelectionUpdate", "PlayerHelmetChanged"},
       CellState::Filled,
       0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    SetGems(row.gems);
    OpenCloakroom(row.page);
    StoreElementBase& element = ElementOf(Cloakroom(), row.cell);
    // A click on a selected cell would leave for the menu, so each row first makes sure that its
    // cell is not the selected one.
    EXPECT_FALSE(element.isSelected);
    Record(kCloakroomEvents);
    element.OnStoreElementButtonClicked();
    if (row.video) AnswerVideo(*row.video);
    EXPECT_EQ(TakeEvents(), row.events);
    const BaseCell& cell = element.GetController()->GetCell();
    EXPECT_EQ(cell.state, row.state);
    EXPECT_EQ(CounterManager::values().gems, row.gemsLeft);
    // This is the first of four videos, so it is counted and the cell stays locked; the next test
    // takes a cloth cell to its fourth.
    if (row.video) {
      EXPECT_EQ(cell.watchedVideosCount, 1);
    }
    if (row.state == CellState::Filled) {
      EXPECT_TRUE(element.isSelected);
    }
    harness.StepSeconds(0.5f);
  }
}

// Cloth and helmet cells open as bike cells do: at the last of their videos, or once their social page has
// opened. The count stops at the goal.
TEST_F(StorePages, EveryKindOfCellOpensForItsVideosOrItsPageAndCountsNoFurther) {
  ScriptVideos();
  using Lock = BaseCell::LockedType;
  const Names bike{"StoreBikeSelectionUpdate", "StoreBikeSocialUnlock", "StoreBikeForGameSelected"};
  const Names cloth{"EquipmentChangedRequest", "CloakroomSelectionUpdate", "CloakroomClothBought",
                    "PlayerClothesChanged"};
  const Names helmet{"CloakroomSelectionUpdate", "CloakroomHelmetBought", "PlayerHelmetChanged"};
  const struct {
    const char* name;
    int cell;
    Lock lock;
    const Names& unlock;
  } cases[] = {
      {"bike video", 41, Lock::Video, bike},          {"cloth video", 7, Lock::Video, cloth},
      {"helmet video", 55, Lock::Video, helmet},      {"bike facebook", 62, Lock::Facebook, bike},
      {"cloth instagram", 3, Lock::Instagram, cloth}, {"helmet twitter", 50, Lock::Twitter, helmet},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The manager is chosen by the start of the row's name, and a name with neither prefix is
    // handled as a helmet. A new row must be named accordingly.
    const bool isBike = std::string(row.name).starts_with("bike");
    const bool isCloth = std::string(row.name).starts_with("cloth");
    // The result must be a reference to the manager's own cell, because its lock is changed below
    // and has to be seen by the page opened afterwards. The casts give the three cell types one
    // common base.
    BaseCell& cell = isBike    ? static_cast<BaseCell&>(BikesManager::GetBikeCellData(row.cell))
                     : isCloth ? static_cast<BaseCell&>(ClothManager::GetClothCellData(row.cell))
                               : HelmetManager::GetHelmetCellData(row.cell);
    // The grids hold no social cloth or helmet cell; this makes one.
    cell.lockedType = row.lock;
    ASSERT_EQ(cell.state, CellState::Locked);
    const auto addVideo = [&] {
      if (isBike) BikesManager::AddWatchedVideoToCell(row.cell);
      if (isCloth) ClothManager::AddWatchedVideoToCell(row.cell);
      if (!isBike && !isCloth) HelmetManager::AddWatchedVideoToCell(row.cell);
    };
    const bool video = row.lock == Lock::Video;
    if (video) {
      for (int i = 0; i < 3; ++i) addVideo();
    }
    isBike ? OpenStore(row.cell / 8) : OpenCloakroom(row.cell / 8);
    StoreElementBase& element =
        ElementOf(isBike ? static_cast<PagesControllerBase&>(Store()) : Cloakroom(), row.cell);
    // Both lists are recorded for every kind, so a bike that raises a cloakroom event, or the
    // reverse, fails the comparison.
    Names events = kBikeEvents;
    events.insert(events.end(), kCloakroomEvents.begin(), kCloakroomEvents.end());
    Record(events);
    element.OnStoreElementButtonClicked();
    // Social cells open within the click itself, so only video cells have an answer to give.
    if (video) AnswerVideo(true);
    Names expected{"StoreElementClicked"};
    expected.insert(expected.end(), row.unlock.begin(), row.unlock.end());
    EXPECT_EQ(TakeEvents(), expected);
    EXPECT_EQ(cell.state, CellState::Filled);
    if (video) {
      EXPECT_EQ(cell.watchedVideosCount, 4);
      // This is a fifth video for a cell that is already open; the count has to stay at 4.
      addVideo();
      EXPECT_EQ(cell.watchedVideosCount, 4) << "no count past the goal";
    }
    harness.StepSeconds(2.5f);
  }
}

// An older save may hold a count past the goal; it reads as the goal, under the same keys.
TEST_F(StorePages, ASavedCountPastTheGoalReadsAsTheGoal) {
  const struct {
    const char* key;
    // Each call builds a new cell, which reads the stored count in its constructor, so it sees the
    // value set just before. Three lies below the goal and is kept, while seven is cut to 4.
    std::function<int()> read;
  } cases[] = {
      {"BikeCellWatchedVideosCount40", [] { return BikeCell(40).watchedVideosCount; }},
      {"ClothCellWatchedVideosCount7", [] { return Managers::ClothCell(7).watchedVideosCount; }},
      {"HelmetCellWatchedVideosCount55", [] { return HelmetCell(55).watchedVideosCount; }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.key);
    Storage::SetInt(row.key, 3);
    EXPECT_EQ(row.read(), 3);
    Storage::SetInt(row.key, 7);
    EXPECT_EQ(row.read(), 4);
  }
}

TEST_F(StorePages, TheCloakroomMarksEveryWornCellAndLeavesOnASecondClick) {
  ChangeState(State::Cloakroom);
  ASSERT_EQ(CurrentState(), State::Cloakroom);
  harness.StepSeconds(1);
  CloakroomPagesController& cloakroom = *FindOne<Screens::Cloakroom>().pagesController;
  // The real screen's controller is used, already subscribed by its screen, so the worn cells must
  // be marked as their pages come in, without the selection update that OpenCloakroom sends.
  cloakroom.SetPage(4, false);  // pages 3 to 5: the worn top, cell 32, is on page 4
  harness.Step();
  EXPECT_EQ(LivePages(cloakroom), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(ElementOf(cloakroom, ClothManager::GetTopClothIndex()).isSelected);
  cloakroom.SetPage(6, false);  // a helmet page, with the last cloth page beside it
  harness.Step();
  EXPECT_EQ(LivePages(cloakroom), (std::vector<int>{5, 6, 7}));
  StoreElementBase& helmet = ElementOf(cloakroom, HelmetManager::GetEquipmentHelmetIndex());
  EXPECT_TRUE(helmet.isSelected);
  EXPECT_EQ(cloakroom.clothTypePanel->titleText->GetValue(), "HELMET");
  Record(kCloakroomEvents);
  helmet.OnStoreElementButtonClicked();
  // Here a second click applies the helmet again before it leaves, unlike the store, where the
  // same click goes straight to the menu.
  EXPECT_EQ(TakeEvents(),
            (Names{"StoreElementClicked", "CloakroomSelectionUpdate", "PlayerHelmetChanged", "MenuState"}));
  EXPECT_EQ(CurrentState(), State::Menu);
}

}  // namespace
}  // namespace Velora::Application::Entities
