#include "content/templates/ui_collection.h"

#include <memory>
#include <string>

#include "content/templates/screens_overlays.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_daily.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_store.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/skeletal.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/daily_scroll.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/skin_tones.h"
#include "game/ui/store/store_decor.h"
#include "game/ui/widgets/menu_buttons.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Entities;
using Application::Screens::Cloakroom;
using Application::Screens::DailyReward;
using Application::Screens::Store;

namespace {

// Seconds: the grids slide for 0.3 s as the store and the cloakroom show and hide.
constexpr float kGridTime = 0.3f;
constexpr float kDailyTime = 0.2f;

constexpr float kTitleY = 620;
// Below the coin counter.
constexpr Placement kBackCorner{.position = {ButtonCorner::positionFinish, -180},
                                .size = {140, 140},
                                .anchor = anchor::kTopLeft,
                                .pivot = anchor::kTopLeft};
constexpr Rgba kBadge{0.11f, 0.12f, 0.17f, 0.8f};

// Clear, behind everything: a touch between the widgets stays on the screen and never reaches the race's
// control surface below.
void AddPointerCatcher(GameObject& root) {
  engine::AddStretched(root, "PointerCatcher").AddComponent<Image>().color = Rgba::Clear();
}

ButtonCorner& AddBackButton(GameObject& root) {
  return NestWidget<ButtonCorner>(AddCornerBand(root), "ButtonCorner", kBackCorner);
}

// The bike's name over its rarity at the head of the screen, the burst behind the showroom's bike, and the
// grid of cells at the foot.
void BuildStore(GameObject& root) {
  auto& store = AddView<Store>(root, kGridTime, kGridTime);
  AddPointerCatcher(root);

  store.raritySpine = &NestAt<RaritySpine>(WidgetPath("RaritySpine"), root, {0, 250});
  // The ornaments' rows follow the two titles: the bike's at the head, the page's rarity over the grid.
  auto& ornaments = NestAt<StoreTitleSpinesController>(WidgetPath("StoreTitleSpines"), root, {0, 0});
  const auto placeRow = [&ornaments](std::string_view row, float y) {
    GameObject& object = engine::NotNull(ornaments.gameObject().FindChild(row), "The ornaments' row");
    object.RequireComponent<engine::RectTransform>().SetAnchoredPosition({0, y});
  };
  placeRow("Top", kTitleY - 50);
  placeRow("Down", -80);

  GameObject& title = engine::AddRect(root, "BikeTitlePanel", {.position = {0, kTitleY}, .size = {900, 220}});
  store.bikeTitlePanel = &title.AddComponent<Node>();
  store.bikeNameText =
      &AddShadowText(title, "BikeName", {.position = {0, 50}, .size = {900, 100}}, "BIKE", 72);
  store.rarityPanel = &NestAt<RarityPanel>(WidgetPath("RarityPanel"), title, {0, -50});

  store.storePagesController = &Nest<StorePagesController>(StorePath("StorePageView"), root);
  store.notEnoughTextSpawnPosition = &AddNode(root, "NotEnoughTextSpawnPosition", {.position = {0, 120}});

  store.backButton = &AddBackButton(root);
  store.backButton->pointerClick.Add([&store] { store.OnBackButtonClicked(); });
}

// The skin tones over the grid of clothes and helmets; the rider stands in the showroom above them.
void BuildCloakroom(GameObject& root) {
  auto& cloakroom = AddView<Cloakroom>(root, kGridTime, kGridTime);
  AddPointerCatcher(root);

  NestAt<SkinTonePanel>(WidgetPath("SkinTonePanel"), root, {0, -820});
  cloakroom.pagesController = &Nest<CloakroomPagesController>(StorePath("CloakroomPageView"), root);

  cloakroom.backButton = &AddBackButton(root);
  cloakroom.backButton->pointerClick.Add([&cloakroom] { cloakroom.OnBackButtonClicked(); });
}

// A badge over a daily bike while it is in view, with the burst that plays when it is taken.
Node& AddRarityPanel(GameObject& root, DailyReward& daily) {
  GameObject& panel = engine::AddRect(root, "RarityPanel", {.position = {0, 620}, .size = {420, 90}});
  AddImage(panel, UiArt::Panel(), kBadge);
  AddShadowText(panel, "Title", {.size = {400, 80}}, "DAILY BIKE", 52);

  daily.raritySpine =
      &AddSpine(root, "RaritySpine", {.position = {0, 250}, .size = {760, 760}}, "Skeletons/UI/RarityBurst",
                {.color = UiArt::kAccent, .starting = "Hidden", .plays = {DailyReward::raritySpineIdleName}});
  panel.SetActive(false);
  return panel.AddComponent<Node>();
}

// The day at the head, the prize over the garage, the strip of days below it and the take button at the
// foot.
void BuildDailyReward(GameObject& root) {
  auto& daily = AddView<DailyReward>(root, kDailyTime, kDailyTime);
  AddPointerCatcher(root);

  daily.currentDayText =
      &AddLabel(root, "CurrentDayText", {.position = {0, -260}, .size = {700, 110}, .anchor = anchor::kTop},
                "DAY {0}", 80);
  daily.rarityPanel = &AddRarityPanel(root, daily);
  daily.scrollController = &Nest<DailyScrollController>(DailyPath("DailyScroll"), root);
  daily.prizePanel = &Nest<DailyRewardPrizePanel>(DailyPath("DailyRewardPrizePanel"), root);

  daily.takeButton = &NestWidget<DailyRewardButton>(
      root, "DailyRewardButton",
      {.position = {0, kMargin + 110}, .size = {560, 170}, .anchor = anchor::kBottom});

  daily.backButton = &AddBackButton(root);
  daily.takeButton->pointerClick.Add([&daily] { daily.OnTakeButtonClicked(); });
  daily.backButton->pointerClick.Add([&daily] { daily.OnBackButtonClicked(); });
}

}  // namespace

void RegisterUiCollection() {
  RegisterIn(kScreensFolder,
             {{"Store", BuildStore}, {"Cloakroom", BuildCloakroom}, {"DailyReward", BuildDailyReward}});
}

}  // namespace Velora::Content
