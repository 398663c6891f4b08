/*
 * Builds the pieces of the daily calendar in code and registers them as templates under
 * kDailyFolder. Each recipe is given a root object, adds rects, images and texts below it, and
 * stores pointers to them in the root's component, so that game code reaches them without a search
 * by name. The strip and the day items are separate templates: the strip leaves its "Items" node
 * empty. They still share the layout constants below, because an item's separator has to reach
 * down to the strip's bar.
 */
#include "content/templates/ui_daily.h"

#include <memory>
#include <string>

#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_widgets.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll.h"
#include "game/ui/daily_progress_item.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/daily_scroll.h"

namespace Velora::Content {

using namespace UiKit;

namespace {

using namespace Application::Entities;

constexpr float kStripHeight = 560;
constexpr float kStripY = -480;  // under the garage's reward, which the camera shows in the middle
constexpr float kItemsY = 60;    // the items' centres, above the bar
constexpr float kBarY = -200;    // the bar's centre
constexpr float kItemHeight = 340;
constexpr float kBarHeight = 28;
// kBarY is negative, so multiplying it by -1 turns it into a distance: 60 + 200 - 170 = 90. An
// item centred at 60 has its lower edge at 60 - 170 = -110, and 90 units below that is the bar's
// centre at -200. A change to any of the three constants carries through to the separator.
constexpr float kSeparatorHeight = kItemsY + kBarY * -1 - kItemHeight / 2;  // from an item down to the bar
constexpr Rgba kBarGround{0.16f, 0.18f, 0.22f, 0.85f};
constexpr Rgba kShade{0.11f, 0.12f, 0.17f, 0.3f};

// An icon over its amount, or a label.
DailyProgressItem::RewardDescriptions AddDescription(GameObject& item, std::string_view name,
                                                     std::string_view icon, Rgba tint, int fontSize) {
  // Inside the container the icon spans y from -24 to 104 and the text from -110 to -30, so they
  // stay apart and within its 240 units.
  GameObject& container = engine::AddRect(item, name, {.position = {0, -10}, .size = {360, 240}});
  AddImage(container, "Icon", {.position = {0, 40}, .size = {128, 128}}, UiArt::Icon(icon), tint,
           Image::Type::Simple);
  ShadowText& text =
      AddShadowText(container, "Reward", {.position = {0, -70}, .size = {360, 80}}, "0", fontSize);
  // The descriptions of an item all lie on the same spot, so each starts hidden and two shown
  // together would overlap.
  container.SetActive(false);
  return {&container.AddComponent<Node>(), &text};
}

void BuildProgressItem(GameObject& root) {
  engine::PlaceRect(root, {.size = {400, kItemHeight}});
  auto& item = root.AddComponent<DailyProgressItem>();
  item.defaultBackground = UiArt::Panel();
  item.bikeBackground = UiArt::Button();
  Image& ground =
      AddImage(root, "Background", {.size = {400, kItemHeight}}, item.defaultBackground, UiArt::kSkyDeep);
  item.background = &ground.gameObject().AddComponent<Node>();

  // The anchor is the item's centre and the pivot the separator's top, so its upper end stays on
  // the item's lower edge and a change of height moves only the lower end.
  item.separator = &AddNodeImage(root, "Separator",
                                 {.position = {0, -kItemHeight / 2},
                                  .size = {10, kSeparatorHeight},
                                  .anchor = anchor::kCenter,
                                  .pivot = anchor::kTop},
                                 UiArt::Panel(), kBarGround, Image::Type::Simple);
  item.defaultSeparatorHeight = kSeparatorHeight;

  item.dayText = &AddShadowText(root, "DayText", {.position = {0, 125}, .size = {380, 70}}, "DAY 1", 46);
  // AddDescription marks no entry with its kind, so the order coin, gem, box, bike is what tells
  // them apart.
  item.descriptions = {
      AddDescription(root, "Coin", "coin", Rgba::White(), 56),
      AddDescription(root, "Gem", "gem", Rgba::White(), 56),
      AddDescription(root, "Box", "gift", Rgba::White(), 44),
      AddDescription(root, "Bike", "star", UiArt::kAccent, 40),
  };
  // The disc and the tick hang under one node and are switched together. The mark spans 70 to 190
  // across and 50 to 170 up, which puts its top level with the item's upper edge.
  GameObject& check = engine::AddRect(root, "CheckMark", {.position = {130, 110}, .size = {120, 120}});
  AddImage(check, "Disc", {.size = {120, 120}}, UiArt::Icon("circle"), UiArt::kGood, Image::Type::Simple);
  AddImage(check, "Check", {.size = {90, 90}}, UiArt::Icon("check"), Rgba::White(), Image::Type::Simple);
  item.checkMark = &check.AddComponent<Node>();
  check.SetActive(false);
}

// A band across the whole screen: the scroll view shows the content from its left edge.
void BuildDailyScroll(GameObject& root) {
  // The anchors become a horizontal line through the parent's middle: a size delta of 0 keeps the
  // full width, while the height is kStripHeight. Centred at -480, the band covers -760 to -200
  // from that middle.
  engine::RectTransform& band = engine::StretchRect(root);
  band.SetAnchors({0, 0.5f}, {1, 0.5f});
  band.SetSizeDelta({0, kStripHeight});
  band.SetPivot(anchor::kLeft);
  band.SetAnchoredPosition({0, kStripY});
  // A shade under the items, which also takes the drags.
  Image& shade = root.AddComponent<Image>();
  // This image is not made with AddImage, which would clear raycastTarget and let the drags pass
  // by.
  shade.color = kShade;
  auto& scroll = root.AddComponent<engine::ScrollView>();
  auto& strip = root.AddComponent<DailyScrollController>();
  strip.scroll = &scroll;

  // The content, the bar, its fill and the items all start with no width, as the recipe does not
  // know how many days there will be.
  const Placement left{.size = {0, kStripHeight}, .anchor = anchor::kLeft, .pivot = anchor::kLeft};
  GameObject& content = engine::AddRect(root, "Content", left);
  strip.content = &content.AddComponent<Node>();
  scroll.content = &content.RequireComponent<engine::RectTransform>();
  strip.leftBorder = &AddNode(content, "LeftBorder", left);

  GameObject& bar = engine::AddRect(
      content, "Progressbar",
      {.position = {0, kBarY}, .size = {0, kBarHeight}, .anchor = anchor::kLeft, .pivot = anchor::kLeft});
  AddImage(bar, UiArt::Pill(), kBarGround);
  strip.progressbar = &bar.AddComponent<DailyProgressbar>();
  strip.progressbar->fillingLine =
      &AddNodeImage(bar, "Fill", {.size = {0, kBarHeight}, .anchor = anchor::kLeft, .pivot = anchor::kLeft},
                    UiArt::Pill(), UiArt::kAccent);

  // With no height and a middle pivot, this node is a line at kItemsY from which the items'
  // centres are measured.
  GameObject& items = engine::AddRect(
      content, "Items",
      {.position = {0, kItemsY}, .size = {0, 0}, .anchor = anchor::kLeft, .pivot = anchor::kLeft});
  strip.itemContainer = &items.AddComponent<DailyProgressbarItemContainer>();
  // It starts on the same spot as the left border, since the strip has no length yet.
  strip.rightBorder = &AddNode(content, "RightBorder", left);

  // strip is a reference, so the lambdas hold the component itself and stay valid after this
  // function returns, for as long as the component lives.
  scroll.onBeginDrag.Add([&strip] { strip.OnBeginDrag(); });
  scroll.onEndDrag.Add([&strip] { strip.OnEndDrag(); });
}

void BuildPrizePanel(GameObject& root) {
  engine::PlaceRect(root, {.position = {0, 420}, .size = {520, 180}});
  auto& panel = root.AddComponent<DailyRewardPrizePanel>();
  AddImage(root, "Ground", {.size = {520, 180}}, UiArt::Panel(), kBarGround);
  // The coin, the gem and the particles' starting point share {-150, 0}; move them together. Only
  // the coin is on at first.
  panel.coinImage = &AddNodeImage(root, "Coin", {.position = {-150, 0}, .size = {128, 128}},
                                  UiArt::Icon("coin"), Rgba::White(), Image::Type::Simple);
  panel.gemImage = &AddNodeImage(root, "Gem", {.position = {-150, 0}, .size = {128, 128}}, UiArt::Icon("gem"),
                                 Rgba::White(), Image::Type::Simple);
  panel.gemImage->gameObject().SetActive(false);
  panel.prizeText = &AddShadowText(root, "PrizeText", {.position = {60, 0}, .size = {320, 110}}, "+0", 76);
  panel.spawnParticlePosition = &AddNode(root, "SpawnParticlePosition", {.position = {-150, 0}});
  // At rest it is drawn; the screen hides it until there is a prize to show.
}

}  // namespace

void RegisterUiDaily() {
  // The names must match those given to DailyPath by the recipes that nest these templates, such
  // as "DailyScroll".
  RegisterIn(kDailyFolder, {{"DailyProgressItem", BuildProgressItem},
                            {"DailyScroll", BuildDailyScroll},
                            {"DailyRewardPrizePanel", BuildPrizePanel}});
}

}  // namespace Velora::Content
