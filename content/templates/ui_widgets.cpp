#include "content/templates/ui_widgets.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/templates/ui_art.h"
#include "engine/anim/skeletal.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll.h"
#include "framework/entities/spine.h"
#include "game/ui/widgets/menu_buttons.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/toggles.h"

namespace Velora::Content {

using namespace Application::Entities;
using engine::GameObject;
using engine::Image;
using engine::Placement;
using engine::Sprite;
using engine::Vector2;
namespace anchor = engine::anchor;
using SpineNode = Packages::Spine::Entities::Spine;

namespace {

constexpr Rgba kClear{1, 1, 1, 0};
constexpr Rgba kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Rgba kAccentEdge{0.78f, 0.42f, 0.04f};
constexpr Rgba kDisabledEdge{0.4f, 0.41f, 0.44f};
constexpr Rgba kStrick{1, 1, 1, 0.4f};
constexpr Vector2 kShadowOffset{3, -5};
constexpr int kLabelSize = 52;
constexpr int kSmallLabelSize = 34;
constexpr const char* kStarOffPath = "Sprites/UI/Widgets/star_off";
constexpr const char* kSharePicturePath = "Textures/share";

std::string PathOf(std::string_view name) { return std::string(kWidgetsFolder) + std::string(name); }

void Register(std::string_view name, engine::Templates::Recipe recipe) {
  engine::Templates::Register(PathOf(name), std::move(recipe));
}

// Decor never takes the pointer from the button under it.
Image& AddImage(GameObject& parent, std::string_view name, const Placement& placement,
                std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type = Image::Type::Sliced) {
  auto& image = engine::AddRect(parent, name, placement).AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.type = type;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

Node& AddNodeImage(GameObject& parent, std::string_view name, const Placement& placement,
                   std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type = Image::Type::Sliced) {
  return AddImage(parent, name, placement, std::move(sprite), color, type).gameObject().AddComponent<Node>();
}

Image& AddIcon(GameObject& parent, std::string_view icon, const Placement& placement,
               Rgba color = Rgba::White()) {
  return AddImage(parent, icon, placement, UiArt::Icon(icon), color, Image::Type::Simple);
}

// A plain text with a template filled through SetData, which ShadowText would show on one layer only. It
// shows `blank` until it is filled.
Text& AddText(GameObject& parent, std::string_view name, const Placement& placement, std::string_view format,
              std::string_view blank, int fontSize) {
  GameObject& object = engine::AddRect(parent, name, placement);
  auto& label = object.AddComponent<engine::UIText>();
  label.fontSize = fontSize;
  label.color = UiArt::kText;
  label.raycastTarget = false;
  auto& entity = object.AddComponent<Text>();
  entity.parameter = format;
  entity.SetValue(blank);
  return entity;
}

// A hit area that shows nothing, for widgets whose look is made of children.
void AddHitArea(GameObject& root, const Placement& placement) {
  engine::PlaceRect(root, placement);
  root.AddComponent<Image>().color = kClear;
}

SpineNode& AddSpine(GameObject& parent, std::string_view name, const Placement& placement,
                    std::string_view data, bool loopIdle) {
  GameObject& object = engine::AddRect(parent, name, placement);
  auto& graphic = object.AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::Load(data));
  if (loopIdle) {
    graphic.startingAnimation = "Idle";
    graphic.startingLoop = true;
  }
  return object.AddComponent<SpineNode>();
}

void BuildButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {420, 150}});
  auto& button = root.AddComponent<ExtendedButton>();
  DressButton(button, UiArt::kAccent);
  AddShadowText(root, "Label", {.size = {380, 110}}, "OK", kLabelSize);
}

void BuildShadowText(GameObject& root) {
  engine::PlaceRect(root, {.size = {400, 80}});
  auto& label = root.AddComponent<engine::UIText>();
  label.color = UiArt::kShadow;
  label.raycastTarget = false;
  auto& text = root.AddComponent<ShadowText>();
  GameObject& front = engine::AddRect(root, "Front", {.position = -kShadowOffset, .size = {400, 80}});
  auto& frontLabel = front.AddComponent<engine::UIText>();
  frontLabel.color = UiArt::kText;
  frontLabel.raycastTarget = false;
  text.frontText = &front.AddComponent<Text>();
  text.SetFontSize(kLabelSize);
  text.SetText("TEXT");
}

// Slides in from the top-left corner: the slide moves the anchored x, which starts at the left edge.
void BuildButtonCorner(GameObject& root) {
  engine::PlaceRect(root, {.position = {ButtonCorner::positionFinish, -60},
                           .size = {140, 140},
                           .anchor = anchor::kTopLeft,
                           .pivot = anchor::kTopLeft});
  auto& button = root.AddComponent<ButtonCorner>();
  DressButton(button, UiArt::kSkyDeep);
  AddIcon(root, "arrow", {.size = {90, 90}}).transform().SetLocalEulerAngles({0, 0, 180});
}

void BuildButtonMap(GameObject& root) {
  engine::PlaceRect(root, {.size = {380, 150}});
  auto& button = root.AddComponent<ButtonMap>();
  DressButton(button, UiArt::kAccent);
  button.backgroundAvailableColor = UiArt::kAccent;
  button.backgroundUnavailableColor = UiArt::kDisabled;
  button.foregroundAvailableColor = {1, 0.8f, 0.4f};
  button.foregroundUnavailableColor = {0.76f, 0.77f, 0.8f};
  button.background = &button;
  button.foreground = &AddNodeImage(root, "Foreground", {.position = {0, 8}, .size = {340, 96}},
                                    UiArt::Panel(), button.foregroundAvailableColor);
  button.lockImage = &AddIcon(root, "lock", {.size = {90, 90}}).gameObject().AddComponent<Node>();
  button.playText = &AddShadowText(root, "PlayText", {.size = {340, 110}}, "PLAY", kLabelSize);
  button.SetAvailability(false);
}

void BuildButtonSocial(GameObject& root, ButtonSocial::SocialNetwork network, Rgba color,
                       std::string_view mark) {
  engine::PlaceRect(root, {.size = {140, 140}});
  auto& button = root.AddComponent<ButtonSocial>();
  button.network = network;
  DressButton(button, color);
  AddShadowText(root, "Mark", {.size = {120, 110}}, mark, 60);
}

void BuildStripButton(GameObject& root) {
  auto& button = root.AddComponent<StripButton>();
  DressStripButton(button, {460, 140});
  AddShadowText(root, "Label", {.size = {420, 110}}, "GO", kLabelSize);
}

void BuildTimerButton(GameObject& root) {
  auto& button = root.AddComponent<TimerButton>();
  DressStripButton(button, {460, 140});
  button.activeText = &AddShadowText(root, "ActiveText", {.size = {420, 110}}, "PLAY", kLabelSize);
  button.timerText = &AddText(root, "TimerText", {.size = {420, 110}}, "{0}:{1}:{2}", "00:00:00", kLabelSize);
  button.SetAvailability(false);
}

template <class Toggle>
void BuildToggle(GameObject& root) {
  AddHitArea(root, {.size = {140, 76}});
  auto& toggle = root.AddComponent<Toggle>();
  toggle.colorBackgroundEnabled = UiArt::kGood;
  toggle.colorBackgroundDisabled = UiArt::kAsphaltLight;
  toggle.background =
      &AddNodeImage(root, "Background", {.size = {140, 76}}, UiArt::Pill(), toggle.colorBackgroundDisabled);
  toggle.action = &AddNodeImage(root, "Knob", {.position = {-30, 0}, .size = {62, 62}}, UiArt::Icon("circle"),
                                Rgba::White(), Image::Type::Simple);
}

void BuildMenuAlert(GameObject& root) {
  engine::PlaceRect(root, {.size = {64, 64}});
  auto& alert = root.AddComponent<MenuAlert>();
  alert.glow =
      &AddNodeImage(root, "Glow", {.size = {110, 110}}, UiArt::Glow(), UiArt::kRefusal, Image::Type::Simple);
  AddIcon(root, "circle", {.size = {64, 64}}, UiArt::kRefusal);
  AddShadowText(root, "Mark", {.size = {64, 64}}, "!", 44);
}

template <class Kind>
void BuildMenuButton(GameObject& root, std::string_view icon, std::string_view title, bool footer) {
  engine::PlaceRect(root, {.size = {220, 220}});
  auto& button = root.AddComponent<Kind>();
  DressButton(button, UiArt::kSkyDeep);
  button.highlight = &AddSpine(root, "Highlight", {.size = {300, 300}}, "Skeletons/UI/MenuHighlight", false);
  AddIcon(root, icon, {.position = {0, 22}, .size = {112, 112}});
  AddShadowText(root, "Title", {.position = {0, -70}, .size = {210, 50}}, title, kSmallLabelSize);
  GameObject& footerObject =
      AddImage(root, "Footer", {.position = {0, -34}, .size = {210, 56}, .anchor = anchor::kBottom},
               UiArt::Panel(), UiArt::kAsphalt.WithAlpha(0.9f))
          .gameObject();
  button.footerBackground = &footerObject.AddComponent<Node>();
  button.footerText =
      &AddText(footerObject, "FooterText", {.size = {200, 50}}, "{0}:{1}:{2}", "00:00:00", kSmallLabelSize);
  footerObject.SetActive(footer);
  GameObject& alert = engine::Templates::Nest(PathOf("MenuAlert"), root);
  engine::PlaceRect(alert, {.position = {92, 92}, .size = {64, 64}});
  button.menuAlert = alert.GetComponent<MenuAlert>();
  alert.SetActive(false);
}

void BuildDailyRewardButton(GameObject& root) {
  AddHitArea(root, {.size = {560, 170}});
  auto& button = root.AddComponent<DailyRewardButton>();
  button.availableColor = {kAccentEdge, UiArt::kAccent};
  button.unavailableColor = {kDisabledEdge, UiArt::kDisabled};
  button.backImage =
      &AddImage(root, "Back", {.position = {0, -10}, .size = {560, 160}}, UiArt::Button(), kDisabledEdge);
  button.mainImage =
      &AddImage(root, "Main", {.position = {0, 4}, .size = {560, 156}}, UiArt::Button(), UiArt::kDisabled);
  button.targetGraphic = button.mainImage;
  button.pressedColor = kPressedTint;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
  button.takeText = &AddShadowText(root, "TakeText", {.size = {520, 120}}, "TAKE 1 DAY", 60);
  button.timerText = &AddShadowText(root, "TimerText", {.size = {520, 120}}, "00:00:00", 60);
  button.MakeUnavailable();
}

void BuildRateStarButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {150, 150}});
  auto& star = root.AddComponent<RateStarButton>();
  auto& image = root.AddComponent<Image>();
  star.activeSprite = UiArt::Icon("star");
  star.inactiveSprite = engine::Resources::Load<Sprite>(kStarOffPath);
  image.sprite = star.inactiveSprite;
  star.buttonSprites.onEnabled = star.inactiveSprite;
  star.buttonScale.onPointerDown = {0.9f, 0.08f};
  star.buttonScale.onPointerUp = {1, 0.08f};
  star.buttonScale.onPointerExit = {1, 0.08f};
}

// The bar runs along its rectangle; the dot rides a handle whose anchors follow the value.
void BuildSensitivityScrollbar(GameObject& root) {
  engine::PlaceRect(root, {.size = {720, 110}});
  auto& widget = root.AddComponent<SensitivityScrollbar>();
  GameObject& bar = engine::AddRect(root, "Bar", {.size = {660, 110}});
  bar.AddComponent<Image>().color = kClear;
  auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
  widget.scrollbar = &scrollbar;
  AddImage(bar, "Track", {.size = {660, 26}}, UiArt::Pill(), UiArt::kAsphaltLight);
  AddImage(bar, "Centre", {.size = {8, 44}}, UiArt::Panel(), UiArt::kText.WithAlpha(0.7f));
  GameObject& handle = engine::AddRect(bar, "Handle", {.size = {96, 96}});
  scrollbar.handle = &handle.RequireComponent<engine::RectTransform>();
  widget.outline = &AddNodeImage(handle, "Outline", {.size = {84, 84}}, UiArt::Icon("circle"),
                                 UiArt::kAccent.WithAlpha(0.7f), Image::Type::Simple);
  widget.dot = &AddNodeImage(handle, "Dot", {.size = {64, 64}}, UiArt::Icon("circle"), Rgba::White(),
                             Image::Type::Simple);
  scrollbar.onValueChanged.Add([&widget](float value) { widget.OnScrollbarValueChanged(value); });
  scrollbar.onPointerDown.Add([&widget] { widget.OnPointerDown(); });
  scrollbar.onPointerUp.Add([&widget] { widget.OnPointerUp(); });
  scrollbar.SetValueWithoutNotify(0.5f);
}

void BuildShareButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {480, 150}});
  auto& button = root.AddComponent<ShareButton>();
  DressButton(button, UiArt::kAccent);
  AddShadowText(root, "Label", {.position = {-75, 0}, .size = {260, 110}}, "SHARE", kLabelSize);
  button.rewardText =
      &AddShadowText(root, "RewardText", {.position = {100, 0}, .size = {110, 110}}, "+20", 44);
  AddIcon(root, "gem", {.position = {180, 0}, .size = {64, 64}});
}

void BuildBikeForAdButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {420, 420}});
  auto& button = root.AddComponent<BikeForAdButton>();
  DressButton(button, UiArt::kSkyDeep);
  auto& picture = engine::AddRect(root, "BikeImg", {.position = {0, 30}, .size = {340, 340}})
                      .AddComponent<engine::RawImage>();
  picture.raycastTarget = false;
  button.bikeImg = &picture;
  AddIcon(root, "video", {.position = {-110, -165}, .size = {72, 72}});
  AddShadowText(root, "Label", {.position = {40, -165}, .size = {260, 80}}, "FREE", 48);
}

// The grey star of the rating popup: the star's own shape, desaturated and dimmed.
std::shared_ptr<Sprite> MakeStarOff() {
  const auto& star = *UiArt::Icon("star")->texture;
  auto texture = std::make_shared<engine::Texture>(star.width(), star.height(), kClear);
  for (int y = 0; y < star.height(); ++y) {
    for (int x = 0; x < star.width(); ++x) {
      const Rgba color = star.GetPixel(x, y);
      const float grey = (color.r + color.g + color.b) / 3 * 0.7f;
      texture->SetPixel(x, y, {grey, grey, grey, color.a});
    }
  }
  auto sprite = std::make_shared<Sprite>(texture);
  sprite->name = "star_off";
  return sprite;
}

// The picture that the results screen shares: sky, sun and road.
std::shared_ptr<engine::Texture> MakeSharePicture() {
  return engine::Texture::Paint(512, 512, [](Vector2 uv) {
    if (uv.y < 0.3f)
      return std::abs(uv.x - 0.5f) < 0.02f && std::fmod(uv.y, 0.1f) < 0.05f ? UiArt::kText : UiArt::kAsphalt;
    const float dx = uv.x - 0.72f, dy = uv.y - 0.7f;
    if (dx * dx + dy * dy < 0.012f) return UiArt::kCoin;
    return UiArt::kSky;
  });
}

}  // namespace

ShadowText& AddShadowText(GameObject& parent, std::string_view name, const Placement& placement,
                          std::string_view text, int fontSize) {
  Placement shadowPlacement = placement;
  shadowPlacement.position = placement.position + kShadowOffset;
  GameObject& root = engine::AddRect(parent, name, shadowPlacement);
  auto& shadowLabel = root.AddComponent<engine::UIText>();
  shadowLabel.color = UiArt::kShadow;
  shadowLabel.raycastTarget = false;
  auto& shadow = root.AddComponent<ShadowText>();
  GameObject& front = engine::AddRect(root, "Front", {.position = -kShadowOffset, .size = placement.size});
  auto& frontLabel = front.AddComponent<engine::UIText>();
  frontLabel.color = UiArt::kText;
  frontLabel.raycastTarget = false;
  shadow.frontText = &front.AddComponent<Text>();
  shadow.SetFontSize(fontSize);
  shadow.SetText(text);
  return shadow;
}

void DressButton(Velora::Entities::Button& button, Rgba color) {
  GameObject& root = button.gameObject();
  auto* face = root.GetComponent<Image>();
  if (!face) face = &root.AddComponent<Image>();
  face->sprite = UiArt::Button();
  face->type = Image::Type::Sliced;
  face->color = color;
  button.targetGraphic = face;
  button.pressedColor = kPressedTint;
  button.fadeDuration = 0.05f;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
}

void DressStripButton(StripButton& button, Vector2 size) {
  GameObject& root = button.gameObject();
  AddHitArea(root, {.size = size});
  button.activeColors = {kAccentEdge, UiArt::kAccent, kStrick};
  button.unactiveColors = {kDisabledEdge, UiArt::kDisabled, kStrick.WithAlpha(0.2f)};
  button.highlightSpine =
      &AddSpine(root, "Highlight", {.size = size + Vector2{60, 60}}, "Skeletons/UI/StripHighlight", true);
  button.shadow =
      &AddNodeImage(root, "Shadow", {.position = {0, -10}, .size = size}, UiArt::Button(), kAccentEdge);
  auto& face = AddImage(root, "Foreground", {.position = {0, 4}, .size = size - Vector2{0, 4}},
                        UiArt::Button(), UiArt::kAccent);
  button.foreground = &face.gameObject().AddComponent<Node>();
  button.strick = &AddNodeImage(root, "Strick", {.position = {0, size.y / 2 - 26}, .size = {size.x - 60, 14}},
                                UiArt::Pill(), kStrick);
  button.targetGraphic = &face;
  button.pressedColor = kPressedTint;
  button.fadeDuration = 0.05f;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
  button.StripButton::SetAvailability(true);  // a subclass wires its own parts later
}

void RegisterUiWidgets() {
  engine::Resources::Register(kStarOffPath, MakeStarOff);
  engine::Resources::Register(kSharePicturePath, MakeSharePicture);

  Register("Button", BuildButton);
  Register("ShadowText", BuildShadowText);
  Register("ButtonCorner", BuildButtonCorner);
  Register("ButtonMap", BuildButtonMap);
  Register("ButtonSocialFacebook", [](GameObject& root) {
    BuildButtonSocial(root, ButtonSocial::SocialNetwork::VeloraFacebook, {0.23f, 0.35f, 0.6f}, "f");
  });
  Register("ButtonSocialInstagram", [](GameObject& root) {
    BuildButtonSocial(root, ButtonSocial::SocialNetwork::VeloraInstagram, {0.78f, 0.25f, 0.55f}, "IG");
  });
  Register("StripButton", BuildStripButton);
  Register("TimerButton", BuildTimerButton);
  Register("ToggleMusic", BuildToggle<ButtonToggleMusic>);
  Register("ToggleSound", BuildToggle<ButtonToggleSound>);
  Register("ToggleVibration", BuildToggle<ButtonToggleVibration>);
  Register("ToggleDevelop", BuildToggle<ButtonToggleDevelop>);
  Register("MenuAlert", BuildMenuAlert);
  Register("DailyMenuButton",
           [](GameObject& root) { BuildMenuButton<DailyMenuButton>(root, "gift", "DAILY", true); });
  Register("GarageMenuButton",
           [](GameObject& root) { BuildMenuButton<GarageMenuButton>(root, "gem", "GARAGE", false); });
  Register("MapsMenuButton",
           [](GameObject& root) { BuildMenuButton<MapsMenuButton>(root, "crown", "MAP", false); });
  Register("MissionsMenuButton",
           [](GameObject& root) { BuildMenuButton<MissionsMenuButton>(root, "check", "MISSIONS", true); });
  Register("DailyRewardButton", BuildDailyRewardButton);
  Register("RateStarButton", BuildRateStarButton);
  Register("SensitivityScrollbar", BuildSensitivityScrollbar);
  Register("ShareButton", BuildShareButton);
  Register("BikeForAdButton", BuildBikeForAdButton);
}

}  // namespace Velora::Content
