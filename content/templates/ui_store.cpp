#include "content/templates/ui_store.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/templates/ui_art.h"
#include "content/templates/ui_widgets.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/store_elements.h"

namespace Velora::Content {

using namespace Application::Entities;
using engine::GameObject;
using engine::Image;
using engine::Placement;
using engine::Sprite;
using engine::Vector2;
namespace anchor = engine::anchor;

namespace {

// A page is four cells wide and two high, centred in its 820 units.
constexpr float kCellSize = 190;
constexpr float kCellStepX = 205;
constexpr float kCellStepY = 215;
constexpr float kPageHeight = 440;
constexpr float kViewHeight = 760;
constexpr int kSmallText = 30;
constexpr int kTextSize = 36;
constexpr Rgba kCellFace{0.2f, 0.23f, 0.3f, 0.95f};
constexpr Rgba kLockedShade{0.11f, 0.12f, 0.17f, 0.55f};
constexpr Rgba kBarGround{0.1f, 0.11f, 0.15f, 0.85f};
constexpr Rgba kPagePlate{0.11f, 0.12f, 0.17f, 0.3f};
constexpr Rgba kPointIdle{1, 1, 1, 0.35f};

std::string StorePath(std::string_view name) { return std::string(kStoreFolder) + std::string(name); }

Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type) {
  auto& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.type = type;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

Node& AddImageNode(GameObject& parent, std::string_view name, const Placement& placement,
                   std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type = Image::Type::Sliced) {
  GameObject& object = engine::AddRect(parent, name, placement);
  AddImage(object, std::move(sprite), color, type);
  return object.AddComponent<Node>();
}

Node& AddIcon(GameObject& parent, std::string_view icon, const Placement& placement,
              Rgba color = Rgba::White()) {
  return AddImageNode(parent, icon, placement, UiArt::Icon(icon), color, Image::Type::Simple);
}

Text& AddText(GameObject& parent, std::string_view name, const Placement& placement, std::string_view text,
              int fontSize) {
  GameObject& object = engine::AddRect(parent, name, placement);
  auto& label = object.AddComponent<engine::UIText>();
  label.fontSize = fontSize;
  label.color = UiArt::kText;
  label.alignment = engine::UIText::Alignment::Center;
  label.raycastTarget = false;
  auto& entity = object.AddComponent<Text>();
  entity.SetText(text);
  return entity;
}

// What every element has: a face that takes the press, the blinking frame, the picture and the lock panel.
template <class T>
T& BuildElement(GameObject& root) {
  engine::PlaceRect(root, {.size = {kCellSize, kCellSize}});
  auto& element = root.AddComponent<T>();
  DressButton(element, kCellFace);

  GameObject& preview = engine::AddStretched(root, "Preview", {10, 10, 10, 10});
  auto& picture = preview.AddComponent<engine::RawImage>();
  picture.raycastTarget = false;
  element.previewImg = &picture;
  element.previewNode = &preview.AddComponent<Node>();

  GameObject& locked = engine::AddStretched(root, "LockedInfo");
  element.lockedInfo = &locked.AddComponent<Node>();
  AddImage(locked, UiArt::Panel(), kLockedShade, Image::Type::Sliced);

  GameObject& frame = engine::AddStretched(root, "Selection", {-10, -10, -10, -10});
  AddImage(frame, UiArt::Frame(), UiArt::kAccent, Image::Type::Sliced);
  element.selection = &frame.AddComponent<Node>();
  frame.SetActive(false);

  element.pointerClick.Add([&element] { element.OnStoreElementButtonClicked(); });
  return element;
}

GameObject& Locked(StoreElementBase& element) { return element.lockedInfo->gameObject(); }

void BuildGems(GameObject& root) {
  auto& element = BuildElement<StoreElementGems>(root);
  GameObject& locked = Locked(element);
  element.descriptionText =
      &AddText(locked, "Description", {.position = {0, 34}, .size = {180, 90}}, "", kSmallText);
  AddIcon(locked, "gem", {.position = {-42, -52}, .size = {52, 52}});
  element.unlockPriceText =
      &AddText(locked, "Price", {.position = {24, -52}, .size = {110, 56}}, "{0}", kTextSize);
}

void BuildVideo(GameObject& root) {
  auto& element = BuildElement<StoreElementVideo>(root);
  GameObject& locked = Locked(element);
  AddIcon(locked, "video", {.position = {0, 30}, .size = {84, 84}}, UiArt::kGemLight);
  GameObject& bar = engine::AddRect(locked, "Progress", {.position = {0, -52}, .size = {150, 44}});
  AddImage(bar, UiArt::Pill(), kBarGround, Image::Type::Sliced);
  GameObject& fill = engine::AddStretched(bar, "Fill");
  Image& fillImage = AddImage(fill, UiArt::Pill(), UiArt::kGem, Image::Type::Filled);
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  fillImage.SetFillAmount(0);
  element.videosCountProgress = &fill.AddComponent<Node>();
  element.videosCountText = &AddText(bar, "Count", {.size = {150, 44}}, "{0}/{1}", kSmallText);
}

void BuildDaily(GameObject& root) {
  auto& element = BuildElement<StoreElementDaily>(root);
  GameObject& locked = Locked(element);
  AddIcon(locked, "gift", {.position = {0, 28}, .size = {90, 90}});
  element.dailyRewardDaysText =
      &AddText(locked, "Days", {.position = {0, -54}, .size = {180, 50}}, "DAY {0}", kTextSize);
}

template <class T>
void BuildSocial(GameObject& root, std::string_view label, Rgba color) {
  auto& element = BuildElement<T>(root);
  GameObject& locked = Locked(element);
  AddImageNode(locked, "Badge", {.position = {0, 26}, .size = {96, 96}}, UiArt::Icon("circle"), color,
               Image::Type::Simple);
  AddIcon(locked, "lock", {.position = {0, 26}, .size = {56, 56}});
  AddText(locked, "Network", {.position = {0, -54}, .size = {184, 44}}, label, 26);
}

void BuildQuestion(GameObject& root) {
  auto& element = BuildElement<StoreElementQuestion>(root);
  GameObject& locked = Locked(element);
  AddText(locked, "Question", {.position = {0, 16}, .size = {150, 130}}, "?", 110);
  AddIcon(locked, "lock", {.position = {58, -58}, .size = {48, 48}});
}

template <class T>
void BuildPage(GameObject& root) {
  engine::PlaceRect(root, {.size = {PagesControllerBase::pageContensWidth, kPageHeight},
                           .anchor = anchor::kLeft,
                           .pivot = anchor::kLeft});
  AddImage(root, UiArt::Panel(), kPagePlate, Image::Type::Sliced);
  auto& page = root.AddComponent<T>();
  for (int k = 0; k < 8; ++k) {
    const float x =
        PagesControllerBase::pageContensWidth / 2 + (static_cast<float>(k % 4) - 1.5f) * kCellStepX;
    const float y = (k < 4 ? 0.5f : -0.5f) * kCellStepY;
    GameObject& slot =
        engine::AddRect(root, "Slot" + std::to_string(k),
                        {.position = {x, y}, .size = {kCellSize, kCellSize}, .anchor = anchor::kLeft});
    page.storeElementContainers.push_back(&slot.AddComponent<Node>());
  }
}

void BuildPagePoint(GameObject& root) {
  engine::PlaceRect(root, {.size = {30, 30}});
  AddImage(root, UiArt::Icon("circle"), kPointIdle, Image::Type::Simple);
  auto& point = root.AddComponent<PagePoint>();
  point.checkmark = &AddIcon(root, "circle", {.size = {30, 30}}, UiArt::kAccent);
}

// A band across the screen: the scroll view, as wide as the screen, shows the content from its left edge.
template <class T>
T& BuildPageView(GameObject& root) {
  engine::RectTransform& band = engine::StretchRect(root);
  band.SetAnchors({0, 0.5f}, {1, 0.5f});
  band.SetSizeDelta({0, kViewHeight});
  band.SetAnchoredPosition({0, -380});
  root.AddComponent<Image>().color = Rgba::Clear();  // takes the drags between the cells
  auto& scroll = root.AddComponent<engine::ScrollView>();
  auto& controller = root.AddComponent<T>();
  controller.scrollRect = &scroll;

  GameObject& content = engine::AddRect(
      root, "Content",
      {.position = {0, -20}, .size = {0, kPageHeight}, .anchor = anchor::kLeft, .pivot = anchor::kLeft});
  controller.content = &content.AddComponent<Node>();
  scroll.content = &content.RequireComponent<engine::RectTransform>();

  GameObject& points = engine::AddRect(root, "Points", {.position = {0, -290}, .size = {600, 40}});
  controller.pointsParent = &points.AddComponent<Node>();

  scroll.onBeginDrag.Add([&controller] { controller.OnBeginDrag(); });
  scroll.onEndDrag.Add([&controller] { controller.OnEndDrag(); });
  return controller;
}

void BuildStorePageView(GameObject& root) {
  auto& controller = BuildPageView<StorePagesController>(root);
  GameObject& panel = engine::Templates::Nest(std::string(kWidgetsFolder) + "RarityPanel", root);
  panel.RequireComponent<engine::RectTransform>().SetAnchoredPosition({0, 300});
  controller.rarityPanel = &panel.RequireComponent<RarityPanel>();
  controller.rarityLine = &AddImageNode(root, "RarityLine", {.position = {0, -256}, .size = {820, 6}},
                                        UiArt::Pill(), Rgba::White());
}

void BuildCloakroomPageView(GameObject& root) {
  auto& controller = BuildPageView<CloakroomPagesController>(root);
  GameObject& panel = engine::Templates::Nest(std::string(kWidgetsFolder) + "ClothTypePanel", root);
  panel.RequireComponent<engine::RectTransform>().SetAnchoredPosition({0, 300});
  controller.clothTypePanel = &panel.RequireComponent<ClothTypePanel>();
}

}  // namespace

void RegisterUiStore() {
  const auto Register = [](std::string_view name, engine::Templates::Recipe recipe) {
    engine::Templates::Register(StorePath(name), std::move(recipe));
  };
  Register("StoreElementsPage", BuildPage<StoreElementsPage>);
  Register("StoreElementsLastPage", BuildPage<StoreElementsLastPage>);
  Register("StoreElementGems", BuildGems);
  Register("StoreElementVideo", BuildVideo);
  Register("StoreElementDaily", BuildDaily);
  Register("StoreElementFacebook", [](GameObject& root) {
    BuildSocial<StoreElementFacebook>(root, "FOLLOW", {0.23f, 0.35f, 0.6f});
  });
  Register("StoreElementInstagram", [](GameObject& root) {
    BuildSocial<StoreElementInstagram>(root, "FOLLOW", {0.83f, 0.2f, 0.5f});
  });
  Register("StoreElementTwitter", [](GameObject& root) {
    BuildSocial<StoreElementTwitter>(root, "FOLLOW", {0.11f, 0.63f, 0.95f});
  });
  Register("StoreElementQuestion", BuildQuestion);
  Register("PagePoint", BuildPagePoint);
  Register("StorePageView", BuildStorePageView);
  Register("CloakroomPageView", BuildCloakroomPageView);
}

}  // namespace Velora::Content
