/*
 * Builds the cells, pages, page dots and swipeable page views of the store and cloakroom, and
 * registers each builder by name in the store folder. The element builders share BuildElement,
 * which makes the common parts and wires the press; each kind then adds its own content under the
 * lock panel. A page holds eight empty slots and a page view an empty content strip, so both are
 * left to be filled through the pointers set here. BuildPageView does the work common to the two
 * views and returns the controller, on which the caller sets the parts that differ.
 */
#include "content/templates/ui_store.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_widgets.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/store_elements.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Entities;

namespace {

// A page is four cells wide and two high, centred in its 820 units.
constexpr float kCellSize = 190;
// Four steps of 205 fill the 820 units of a page and leave 15 between neighbouring cells.
constexpr float kCellStepX = 205;
constexpr float kCellStepY = 215;
// Two rows take 215 + 190 = 405 units, which leaves 17.5 above and below them.
constexpr float kPageHeight = 440;
constexpr float kViewHeight = 760;
constexpr int kSmallText = 30;
constexpr int kTextSize = 36;
constexpr Rgba kCellFace{0.2f, 0.23f, 0.3f, 0.95f};
constexpr Rgba kLockedShade{0.11f, 0.12f, 0.17f, 0.55f};
constexpr Rgba kPagePlate{0.11f, 0.12f, 0.17f, 0.3f};
constexpr Rgba kPointIdle{1, 1, 1, 0.35f};

// What every element has: a face that takes the press, the blinking frame, the picture and the lock panel.
template <class T>
T& BuildElement(GameObject& root) {
  // The same size as a slot of BuildPage, so an element centred in its slot covers it exactly.
  engine::PlaceRect(root, {.size = {kCellSize, kCellSize}});
  auto& element = root.AddComponent<T>();
  DressButton(element, kCellFace);

  // The children go in from back to front: picture, lock panel, frame. The inset of 10 leaves a
  // rim of the face visible around a picture of 170 units.
  GameObject& preview = engine::AddStretched(root, "Preview", {10, 10, 10, 10});
  auto& picture = preview.AddComponent<engine::RawImage>();
  // The picture covers most of the face, and would otherwise catch the press meant for it.
  picture.raycastTarget = false;
  element.previewImg = &picture;
  element.previewNode = &preview.AddComponent<Node>();

  // Whatever a kind adds for its locked state hangs under this one node, so switching the node
  // shows or hides it all.
  GameObject& locked = engine::AddStretched(root, "LockedInfo");
  element.lockedInfo = &locked.AddComponent<Node>();
  AddImage(locked, UiArt::Panel(), kLockedShade);

  // The negative insets push the frame 10 units outside the cell, to 210. The gap between columns
  // is 15, so it stays 5 units clear of the next cell.
  GameObject& frame = engine::AddStretched(root, "Selection", {-10, -10, -10, -10});
  AddImage(frame, UiArt::Frame(), UiArt::kAccent);
  element.selection = &frame.AddComponent<Node>();
  frame.SetActive(false);

  // The handler is kept in the element's own event, so the captured reference is needed no longer
  // than the element exists.
  element.pointerClick.Add([&element] { element.OnStoreElementButtonClicked(); });
  return element;
}

// Reads the pointer that BuildElement sets, so a builder has to call BuildElement first.
GameObject& Locked(StoreElementBase& element) { return element.lockedInfo->gameObject(); }

void BuildGems(GameObject& root) {
  auto& element = BuildElement<StoreElementGems>(root);
  GameObject& locked = Locked(element);
  // Starts empty, while the price below keeps a {0} placeholder for the number.
  element.descriptionText =
      &AddLabel(locked, "Description", {.position = {0, 34}, .size = {180, 90}}, "", kSmallText);
  AddNodeIcon(locked, "gem", {.position = {-42, -52}, .size = {52, 52}});
  element.unlockPriceText =
      &AddLabel(locked, "Price", {.position = {24, -52}, .size = {110, 56}}, "{0}", kTextSize);
}

void BuildVideo(GameObject& root) {
  auto& element = BuildElement<StoreElementVideo>(root);
  GameObject& locked = Locked(element);
  AddNodeIcon(locked, "video", {.position = {0, 30}, .size = {84, 84}}, UiArt::kGemLight);
  GameObject& bar = engine::AddRect(locked, "Progress", {.position = {0, -52}, .size = {150, 44}});
  AddImage(bar, UiArt::Pill(), kBarGround);
  // The fill spans the whole bar and is cropped by its fill amount instead of being resized: 0
  // shows nothing, 0.5 the left or right half of the 150 units.
  GameObject& fill = engine::AddStretched(bar, "Fill");
  Image& fillImage = AddImage(fill, UiArt::Pill(), UiArt::kGem, Image::Type::Filled);
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  fillImage.SetFillAmount(0);
  // This node sits on the object of the filled image, not on the bar, so the image can be reached
  // from it.
  element.videosCountProgress = &fill.AddComponent<Node>();
  element.videosCountText = &AddLabel(bar, "Count", {.size = {150, 44}}, "{0}/{1}", kSmallText);
}

void BuildDaily(GameObject& root) {
  auto& element = BuildElement<StoreElementDaily>(root);
  GameObject& locked = Locked(element);
  AddNodeIcon(locked, "gift", {.position = {0, 28}, .size = {90, 90}});
  element.dailyRewardDaysText =
      &AddLabel(locked, "Days", {.position = {0, -54}, .size = {180, 50}}, "DAY {0}", kTextSize);
}

// T picks the element class; the badge colour and the label are the only other differences between
// the networks.
template <class T>
void BuildSocial(GameObject& root, std::string_view label, Rgba color) {
  auto& element = BuildElement<T>(root);
  GameObject& locked = Locked(element);
  AddNodeImage(locked, "Badge", {.position = {0, 26}, .size = {96, 96}}, UiArt::Icon("circle"), color,
               Image::Type::Simple);
  AddNodeIcon(locked, "lock", {.position = {0, 26}, .size = {56, 56}});
  AddLabel(locked, "Network", {.position = {0, -54}, .size = {184, 44}}, label, 26);
}

void BuildQuestion(GameObject& root) {
  auto& element = BuildElement<StoreElementQuestion>(root);
  GameObject& locked = Locked(element);
  AddLabel(locked, "Question", {.position = {0, 16}, .size = {150, 130}}, "?", 110);
  AddNodeIcon(locked, "lock", {.position = {58, -58}, .size = {48, 48}});
}

template <class T>
void BuildPage(GameObject& root) {
  // With anchor and pivot both on the left edge, the page's x position is the distance of its left
  // edge from that of its parent.
  engine::PlaceRect(root, {.size = {PagesControllerBase::pageContensWidth, kPageHeight},
                           .anchor = anchor::kLeft,
                           .pivot = anchor::kLeft});
  AddImage(root, UiArt::Panel(), kPagePlate);
  auto& page = root.AddComponent<T>();
  // Slots run row by row from the top left: 0 to 3 above, 4 to 7 below. Slot 5 is in column 1, so
  // x = 410 - 0.5 * 205 = 307.5, measured from the page's left edge, and y = -107.5.
  for (int k = 0; k < 8; ++k) {
    const float x =
        PagesControllerBase::pageContensWidth / 2 + (static_cast<float>(k % 4) - 1.5f) * kCellStepX;
    const float y = (k < 4 ? 0.5f : -0.5f) * kCellStepY;
    GameObject& slot =
        engine::AddRect(root, "Slot" + std::to_string(k),
                        {.position = {x, y}, .size = {kCellSize, kCellSize}, .anchor = anchor::kLeft});
    // The index in this list is the slot number, so the order of the pushes decides which cell an
    // element lands in.
    page.storeElementContainers.push_back(&slot.AddComponent<Node>());
  }
}

void BuildPagePoint(GameObject& root) {
  engine::PlaceRect(root, {.size = {30, 30}});
  AddImage(root, UiArt::Icon("circle"), kPointIdle, Image::Type::Simple);
  auto& point = root.AddComponent<PagePoint>();
  // The same circle at the same size as the idle one, so showing it covers the faint dot
  // completely and hiding it brings the dot back.
  point.checkmark = &AddNodeIcon(root, "circle", {.size = {30, 30}}, UiArt::kAccent);
}

// A band across the screen: the scroll view, as wide as the screen, shows the content from its left edge.
template <class T>
T& BuildPageView(GameObject& root) {
  engine::RectTransform& band = engine::StretchRect(root);
  // The anchors span the parent's width at mid-height. A width delta of 0 therefore means the full
  // width of the parent, while the height is taken as it stands; the band then moves down by half
  // that height.
  band.SetAnchors({0, 0.5f}, {1, 0.5f});
  band.SetSizeDelta({0, kViewHeight});
  band.SetAnchoredPosition({0, -380});
  root.AddComponent<Image>().color = Rgba::Clear();  // takes the drags between the cells
  auto& scroll = root.AddComponent<engine::ScrollView>();
  auto& controller = root.AddComponent<T>();
  controller.scrollRect = &scroll;

  // The strip starts with no width, and its left pivot keeps its left edge in place when a width
  // is set. It covers -240 to 200 in the band, which leaves room for a panel above and the points
  // below.
  GameObject& content = engine::AddRect(
      root, "Content",
      {.position = {0, -20}, .size = {0, kPageHeight}, .anchor = anchor::kLeft, .pivot = anchor::kLeft});
  // Controller and scroll view get the same object, one as a node and the other as a rectangle, so
  // they move the same strip.
  controller.content = &content.AddComponent<Node>();
  scroll.content = &content.RequireComponent<engine::RectTransform>();

  GameObject& points = engine::AddRect(root, "Points", {.position = {0, -290}, .size = {600, 40}});
  controller.pointsParent = &points.AddComponent<Node>();

  // The controller hears about drags only through these two events. Both it and the scroll view
  // sit on the root, so the captured reference stays good while the events can fire.
  scroll.onBeginDrag.Add([&controller] { controller.OnBeginDrag(); });
  scroll.onEndDrag.Add([&controller] { controller.OnEndDrag(); });
  return controller;
}

void BuildStorePageView(GameObject& root) {
  auto& controller = BuildPageView<StorePagesController>(root);
  // The nested template has to carry a RarityPanel component, since the controller's pointer is
  // taken from it. At y = 300 it stands above the pages, which end at 200.
  GameObject& panel = engine::Templates::Nest(WidgetPath("RarityPanel"), root);
  panel.RequireComponent<engine::RectTransform>().SetAnchoredPosition({0, 300});
  controller.rarityPanel = &panel.RequireComponent<RarityPanel>();
  // Lies just under the pages, whose lower edge is at -240, and above the points, which begin at
  // -270.
  controller.rarityLine = &AddNodeImage(root, "RarityLine", {.position = {0, -256}, .size = {820, 6}},
                                        UiArt::Pill(), Rgba::White());
}

void BuildCloakroomPageView(GameObject& root) {
  auto& controller = BuildPageView<CloakroomPagesController>(root);
  GameObject& panel = engine::Templates::Nest(WidgetPath("ClothTypePanel"), root);
  panel.RequireComponent<engine::RectTransform>().SetAnchoredPosition({0, 300});
  // The only part added to the shared view; unlike the store's view, this one has no coloured
  // line.
  controller.clothTypePanel = &panel.RequireComponent<ClothTypePanel>();
}

}  // namespace

// A builder receives nothing but the root object. Those that need a label and a colour are
// therefore wrapped in lambdas, and the templates are registered once for each class.
void RegisterUiStore() {
  RegisterIn(kStoreFolder, {{"StoreElementsPage", BuildPage<StoreElementsPage>},
                            {"StoreElementsLastPage", BuildPage<StoreElementsLastPage>},
                            {"StoreElementGems", BuildGems},
                            {"StoreElementVideo", BuildVideo},
                            {"StoreElementDaily", BuildDaily},
                            {"StoreElementFacebook",
                             [](GameObject& root) {
                               BuildSocial<StoreElementFacebook>(root, "FOLLOW", {0.23f, 0.35f, 0.6f});
                             }},
                            {"StoreElementInstagram",
                             [](GameObject& root) {
                               BuildSocial<StoreElementInstagram>(root, "FOLLOW", {0.83f, 0.2f, 0.5f});
                             }},
                            {"StoreElementTwitter",
                             [](GameObject& root) {
                               BuildSocial<StoreElementTwitter>(root, "FOLLOW", {0.11f, 0.63f, 0.95f});
                             }},
                            {"StoreElementQuestion", BuildQuestion},
                            {"PagePoint", BuildPagePoint},
                            {"StorePageView", BuildStorePageView},
                            {"CloakroomPageView", BuildCloakroomPageView}});
}

}  // namespace Velora::Content
