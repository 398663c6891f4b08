/*
 * Builds the reusable widgets of the interface, such as buttons, toggles, badges, shadowed texts
 * and the sensitivity bar, and registers them as templates. The Build functions each assemble one
 * template on an empty root: they size it, add the component, create the children and store
 * pointers to them in the component. The Add and Dress functions hold the styling that several
 * builders share and can also be called from other templates. Where a widget has an initial state
 * to apply, that call comes after the parts it needs are wired. Two pictures, a grey star and a
 * share image, are painted in code and registered as resources.
 */
#include "content/templates/ui_widgets.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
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

using namespace UiKit;
using namespace Application::Entities;
using engine::Sprite;

namespace {

constexpr Rgba kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Rgba kAccentEdge{0.78f, 0.42f, 0.04f};
constexpr Rgba kDisabledEdge{0.4f, 0.41f, 0.44f};
constexpr Rgba kStrick{1, 1, 1, 0.4f};
// To the right and down. The face of a shadowed text is shifted by the negative of this relative
// to its shadow.
constexpr Vector2 kShadowOffset{3, -5};
constexpr int kLabelSize = 52;
constexpr int kSmallLabelSize = 34;
constexpr const char* kStarOffPath = "Sprites/UI/Widgets/star_off";
constexpr const char* kSharePicturePath = "Textures/share";
constexpr const char* kNoTime = "00:00:00";  // what a timer text shows until it counts

// A hit area that shows nothing, for widgets whose look is made of children.
void AddHitArea(GameObject& root, const Placement& placement) {
  engine::PlaceRect(root, placement);
  // The image is there to receive presses; being clear, it leaves the look to the children.
  root.AddComponent<Image>().color = kClear;
}

void BuildButton(GameObject& root) {
  // DressButton sets no size, so the builder has to do it.
  engine::PlaceRect(root, {.size = {420, 150}});
  auto& button = root.AddComponent<ExtendedButton>();
  DressButton(button, UiArt::kAccent);
  AddShadowText(root, "Label", {.size = {380, 110}}, "OK", kLabelSize);
}

// The template form of AddShadowText. Here the shadow sits exactly on the root's rectangle and the
// face is 3 left and 5 up from it, whereas AddShadowText moves the shadow and keeps the face on
// the requested position.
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
  // Neither label gets a size or text directly; both depend on ShadowText to pass them on, so
  // frontText has to be set before these calls.
  text.SetFontSize(kLabelSize);
  text.SetText("TEXT");
}

// Slides in from the top-left corner: the slide moves the anchored x, which starts at the left edge.
void BuildButtonCorner(GameObject& root) {
  // With a top-left anchor and pivot, x is the gap between the parent's left edge and the
  // button's. The template is built at the end position of the slide.
  engine::PlaceRect(root, {.position = {ButtonCorner::positionFinish, -60},
                           .size = {140, 140},
                           .anchor = anchor::kTopLeft,
                           .pivot = anchor::kTopLeft});
  auto& button = root.AddComponent<ButtonCorner>();
  DressButton(button, UiArt::kSkyDeep);
  // Half a turn makes the arrow icon point the opposite way.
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
  // DressButton puts the face on the root itself, so the button serves as its own background, and
  // only the foreground needs a child.
  button.background = &button;
  button.foreground = &AddNodeImage(root, "Foreground", {.position = {0, 8}, .size = {340, 96}},
                                    UiArt::Panel(), button.foregroundAvailableColor);
  button.lockImage = &AddIcon(root, "lock", {.size = {90, 90}}).gameObject().AddComponent<Node>();
  button.playText = &AddShadowText(root, "PlayText", {.size = {340, 110}}, "PLAY", kLabelSize);
  // Starts as unavailable. The call comes last because the colours, both images, the lock and the
  // text have to be in place for it.
  button.SetAvailability(false);
}

// The networks differ in the enum value that the button keeps, the colour and the letters of the
// mark.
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
  // Also sizes the root and applies the available state of the base class, before the two texts
  // below exist.
  DressStripButton(button, {460, 140});
  button.activeText = &AddShadowText(root, "ActiveText", {.size = {420, 110}}, "PLAY", kLabelSize);
  button.timerText = &AddLabel(root, "TimerText", {.size = {420, 110}}, "{0}:{1}:{2}", kLabelSize);
  // Replaces the raw placeholders, which would otherwise be visible until the first update of the
  // timer.
  button.timerText->SetValue(kNoTime);
  // Now that both texts are wired, the timer button's own state can be applied; it overrides the
  // available look left by DressStripButton.
  button.SetAvailability(false);
}

// One look for every toggle; the class given as Toggle decides what it switches.
template <class Toggle>
void BuildToggle(GameObject& root) {
  AddHitArea(root, {.size = {140, 76}});
  auto& toggle = root.AddComponent<Toggle>();
  toggle.colorBackgroundEnabled = UiArt::kGood;
  toggle.colorBackgroundDisabled = UiArt::kAsphaltLight;
  // The background begins in the disabled colour and the knob on the left, so the template shows
  // the off state. The knob's left edge is at -30 - 31 = -61, which is 9 units inside the pill.
  toggle.background =
      &AddNodeImage(root, "Background", {.size = {140, 76}}, UiArt::Pill(), toggle.colorBackgroundDisabled);
  toggle.action = &AddNodeImage(root, "Knob", {.position = {-30, 0}, .size = {62, 62}}, UiArt::Icon("circle"),
                                Rgba::White(), Image::Type::Simple);
}

void BuildMenuAlert(GameObject& root) {
  engine::PlaceRect(root, {.size = {64, 64}});
  auto& alert = root.AddComponent<MenuAlert>();
  // Added before the circle so that it lies behind; at 110 units against 64 it shows as a halo of
  // 23 on each side.
  alert.glow =
      &AddNodeImage(root, "Glow", {.size = {110, 110}}, UiArt::Glow(), UiArt::kRefusal, Image::Type::Simple);
  AddIcon(root, "circle", {.size = {64, 64}}, UiArt::kRefusal);
  AddShadowText(root, "Mark", {.size = {64, 64}}, "!", 44);
}

// A countdown's footer counts the time left; the others say what the badge is for.
template <class Kind>
void BuildMenuButton(GameObject& root, std::string_view icon, std::string_view title, bool countdown,
                     std::string_view news = "") {
  engine::PlaceRect(root, {.size = {220, 220}});
  auto& button = root.AddComponent<Kind>();
  GameObject& footerObject = DressMenuButton(button, icon, title);
  // With a countdown the text is a time pattern and the news argument is ignored; otherwise the
  // news is the text itself.
  button.footerText = &AddLabel(footerObject, "FooterText", {.size = {200, 50}},
                                countdown ? "{0}:{1}:{2}" : news, kSmallLabelSize);
  if (countdown) button.footerText->SetValue(kNoTime);
  // A countdown's footer is visible from the start, while a news footer stays hidden until
  // something activates it.
  footerObject.SetActive(countdown);
  button.menuAlert = &AddMenuAlert(root);
}

// Does without DressButton, which would put a visible face on the root. Here the root is only a
// hit area, and the look comes from two layered images.
void BuildDailyRewardButton(GameObject& root) {
  AddHitArea(root, {.size = {560, 170}});
  auto& button = root.AddComponent<DailyRewardButton>();
  // Each pair holds the colour of the back image first and that of the main image second, darker
  // edge before face.
  button.availableColor = {kAccentEdge, UiArt::kAccent};
  button.unavailableColor = {kDisabledEdge, UiArt::kDisabled};
  // The back image reaches down to -90 and the main one to -74, so a strip of 16 units shows below
  // as the button's edge.
  button.backImage =
      &AddImage(root, "Back", {.position = {0, -10}, .size = {560, 160}}, UiArt::Button(), kDisabledEdge);
  button.mainImage =
      &AddImage(root, "Main", {.position = {0, 4}, .size = {560, 156}}, UiArt::Button(), UiArt::kDisabled);
  // The press tint goes to the main image, because the root's own image is clear.
  button.targetGraphic = button.mainImage;
  button.pressedColor = kPressedTint;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
  button.takeText = &AddShadowText(root, "TakeText", {.size = {520, 120}}, "TAKE 1 DAY", 60);
  button.timerText = &AddShadowText(root, "TimerText", {.size = {520, 120}}, "00:00:00", 60);
  // Needs both images and both texts, so it follows them. It agrees with the disabled colours the
  // images were created with.
  button.MakeUnavailable();
}

// The star's own outline is the whole look, so the sprite is set directly and no button face is
// added.
void BuildRateStarButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {150, 150}});
  auto& star = root.AddComponent<RateStarButton>();
  auto& image = root.AddComponent<Image>();
  star.activeSprite = UiArt::Icon("star");
  // Painted by MakeStarOff and found by this path, so RegisterUiWidgets must have registered it
  // before this template is built.
  star.inactiveSprite = engine::Resources::Load<Sprite>(kStarOffPath);
  image.sprite = star.inactiveSprite;
  // The enabled state uses the same grey star as the image, so the template starts out unlit
  // whichever of the two is applied.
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
  // The clear image is as tall as the bar, so a press counts over 110 units of height although the
  // track is only 26 thick.
  bar.AddComponent<Image>().color = kClear;
  auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
  widget.scrollbar = &scrollbar;
  AddImage(bar, "Track", {.size = {660, 26}}, UiArt::Pill(), UiArt::kAsphaltLight);
  AddImage(bar, "Centre", {.size = {8, 44}}, UiArt::Panel(), UiArt::kText.WithAlpha(0.7f));
  GameObject& handle = engine::AddRect(bar, "Handle", {.size = {96, 96}});
  // The scrollbar moves this rectangle; outline and dot are its children and follow without code
  // of their own.
  scrollbar.handle = &handle.RequireComponent<engine::RectTransform>();
  widget.outline = &AddNodeImage(handle, "Outline", {.size = {84, 84}}, UiArt::Icon("circle"),
                                 UiArt::kAccent.WithAlpha(0.7f), Image::Type::Simple);
  widget.dot = &AddNodeImage(handle, "Dot", {.size = {64, 64}}, UiArt::Icon("circle"), Rgba::White(),
                             Image::Type::Simple);
  scrollbar.onValueChanged.Add([&widget](float value) { widget.OnScrollbarValueChanged(value); });
  scrollbar.onPointerDown.Add([&widget] { widget.OnPointerDown(); });
  scrollbar.onPointerUp.Add([&widget] { widget.OnPointerUp(); });
  // Puts the handle on the centre mark. The handlers are already attached, so a notifying setter
  // would report this initial value as if the player had chosen it.
  scrollbar.SetValueWithoutNotify(0.5f);
}

void BuildShareButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {480, 150}});
  auto& button = root.AddComponent<ShareButton>();
  DressButton(button, UiArt::kAccent);
  // Label, reward and gem share one row: the label is centred at -75 and the reward at 95, and the
  // gem ends at 227, inside the half width of 240.
  AddShadowText(root, "Label", {.position = {-75, 0}, .size = {260, 110}}, "SHARE", kLabelSize);
  button.rewardText =
      &AddShadowText(root, "RewardText", {.position = {95, 0}, .size = {110, 110}}, "+20", 44);
  AddIcon(root, "gem", {.position = {195, 0}, .size = {64, 64}});
}

void BuildBikeForAdButton(GameObject& root) {
  engine::PlaceRect(root, {.size = {420, 420}});
  auto& button = root.AddComponent<BikeForAdButton>();
  DressButton(button, UiArt::kSkyDeep);
  auto& picture = engine::AddRect(root, "BikeImg", {.position = {0, 30}, .size = {340, 340}})
                      .AddComponent<engine::RawImage>();
  // Lets presses through to the button's face, which the picture largely covers.
  picture.raycastTarget = false;
  button.bikeImg = &picture;
  AddIcon(root, "video", {.position = {-110, -165}, .size = {72, 72}});
  AddShadowText(root, "Label", {.position = {40, -165}, .size = {260, 80}}, "FREE", 48);
}

// The grey star of the rating popup: the star's own shape, desaturated and dimmed.
std::shared_ptr<Sprite> MakeStarOff() {
  const auto& star = *UiArt::Icon("star")->texture;
  // Painted into a new texture, so the coloured star, which other widgets use, is left untouched.
  auto texture = std::make_shared<engine::Texture>(star.width(), star.height(), kClear);
  for (int y = 0; y < star.height(); ++y) {
    for (int x = 0; x < star.width(); ++x) {
      const Rgba color = star.GetPixel(x, y);
      // The mean of the three channels, dimmed to 70%: a pixel of 1, 0.8, 0.3 has the mean 0.7 and
      // becomes 0.49. Alpha is copied as it is, which keeps the soft edges of the shape.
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
    // The lowest 30% is road. Its centre line is 4% of the width, and the remainder of y by 0.1
    // cuts it into three dashes, at 0 to 0.05, 0.1 to 0.15 and 0.2 to 0.25.
    if (uv.y < 0.3f)
      return std::abs(uv.x - 0.5f) < 0.02f && std::fmod(uv.y, 0.1f) < 0.05f ? UiArt::kText : UiArt::kAsphalt;
    const float dx = uv.x - 0.72f, dy = uv.y - 0.7f;
    // Compares squared distances, so no root is needed; 0.012 is a radius of about 0.11. The point
    // (0.72, 0.8) gives 0.01 and lies in the sun.
    if (dx * dx + dy * dy < 0.012f) return UiArt::kCoin;
    return UiArt::kSky;
  });
}

}  // namespace

// Returns the shadow's component, on the outer object, so moving or hiding that object takes the
// face along.
ShadowText& AddShadowText(GameObject& parent, std::string_view name, const Placement& placement,
                          std::string_view text, int fontSize) {
  Placement shadowPlacement = placement;
  // Shifting the root here and the front back by the same amount leaves the face where the caller
  // asked. For a position of {95, 0} the shadow lands on {98, -5} and the face on {95, 0}.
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

// Gives a button its standard face and press response, and leaves size and content to the caller.
void DressButton(Velora::Entities::Button& button, Rgba color) {
  GameObject& root = button.gameObject();
  auto* face = root.GetComponent<Image>();
  // An image already on the root is restyled instead of a second one being added beside it.
  if (!face) face = &root.AddComponent<Image>();
  face->sprite = UiArt::Button();
  face->type = Image::Type::Sliced;
  face->color = color;
  button.targetGraphic = face;
  button.pressedColor = kPressedTint;
  button.fadeDuration = 0.05f;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  // Leaving the button restores the full scale just as releasing does; without it, a press that
  // slides off would leave the button shrunk.
  button.buttonScale.onPointerExit = {1, 0.08f};
}

// Expects a root the caller has already sized, and sets neither footerText nor menuAlert. The
// footer is returned so that the caller can put its text there and choose whether it shows.
GameObject& DressMenuButton(MenuButton& button, std::string_view icon, std::string_view title) {
  GameObject& root = button.gameObject();
  DressButton(button, UiArt::kSkyDeep);
  button.highlight = &AddSpine(root, "Highlight", {.size = {300, 300}}, "Skeletons/UI/MenuHighlight",
                               {.plays = {MenuButton::idleAnimationName}});
  AddIcon(root, icon, {.position = {0, 22}, .size = {112, 112}});
  AddShadowText(root, "Title", {.position = {0, -70}, .size = {210, 50}}, title, kSmallLabelSize);
  // It overlaps the button's lower edge, so that the rows of the menu stay close.
  GameObject& footer =
      AddImage(root, "Footer", {.position = {0, -16}, .size = {210, 48}, .anchor = anchor::kBottom},
               UiArt::Panel(), UiArt::kAsphalt.WithAlpha(0.9f))
          .gameObject();
  button.footerBackground = &footer.AddComponent<Node>();
  return footer;
}

// Nests the MenuAlert template, which must be registered by the time a button is built.
MenuAlert& AddMenuAlert(GameObject& button) {
  GameObject& alert = engine::Templates::Nest(WidgetPath("MenuAlert"), button);
  // Replaces the template's own placement. On a button of 220 units the badge sits at the top
  // right corner, 10 past the right edge and 2 past the top.
  engine::PlaceRect(alert, {.position = {88, 80}, .size = {64, 64}});
  auto& badge = alert.RequireComponent<MenuAlert>();
  // Hidden at first; the returned component is the caller's handle for showing it.
  alert.SetActive(false);
  return badge;
}

// Unlike DressButton, this sizes the root too and makes it a mere hit area, with the visible
// layers as children.
void DressStripButton(StripButton& button, Vector2 size) {
  GameObject& root = button.gameObject();
  AddHitArea(root, {.size = size});
  // Both sets list shadow, foreground and strick in the same order, so the positions must match
  // between them.
  button.activeColors = {kAccentEdge, UiArt::kAccent, kStrick};
  button.unactiveColors = {kDisabledEdge, UiArt::kDisabled, kStrick.WithAlpha(0.2f)};
  button.highlightSpine = &AddSpine(root, "Highlight", {.size = size + Vector2{60, 60}},
                                    "Skeletons/UI/StripHighlight", {.starting = "Idle"});
  button.shadow =
      &AddNodeImage(root, "Shadow", {.position = {0, -10}, .size = size}, UiArt::Button(), kAccentEdge);
  // For a height of 140 the face spans -64 to 72 and the shadow -80 to 60, so 16 units of the
  // darker edge show below.
  auto& face = AddImage(root, "Foreground", {.position = {0, 4}, .size = size - Vector2{0, 4}},
                        UiArt::Button(), UiArt::kAccent);
  button.foreground = &face.gameObject().AddComponent<Node>();
  // Placed relative to the top edge, so it keeps its distance for other sizes: a height of 140
  // puts it at 70 - 26 = 44.
  button.strick = &AddNodeImage(root, "Strick", {.position = {0, size.y / 2 - 26}, .size = {size.x - 60, 14}},
                                UiArt::Pill(), kStrick);
  button.targetGraphic = &face;
  button.pressedColor = kPressedTint;
  button.fadeDuration = 0.05f;
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
  // The qualified name runs the base version even if the subclass overrides it. An override called
  // here would meet pointers that are still unset, such as the texts of TimerButton.
  button.StripButton::SetAvailability(true);  // a subclass wires its own parts later
}

void RegisterUiWidgets() {
  // These pass the painting functions themselves, not finished pictures. The star has to be known
  // before a RateStarButton is built, as its builder loads it by path.
  engine::Resources::Register(kStarOffPath, MakeStarOff);
  engine::Resources::Register(kSharePicturePath, MakeSharePicture);

  // The names become part of the paths by which templates are nested, as AddMenuAlert does with
  // MenuAlert, so renaming one means changing its users too. Lambdas supply the arguments of the
  // builders that take more than the root.
  UiKit::RegisterIn(
      kWidgetsFolder,
      {{"Button", BuildButton},
       {"ShadowText", BuildShadowText},
       {"ButtonCorner", BuildButtonCorner},
       {"ButtonMap", BuildButtonMap},
       {"ButtonSocialFacebook",
        [](GameObject& root) {
          BuildButtonSocial(root, ButtonSocial::SocialNetwork::VeloraFacebook, {0.23f, 0.35f, 0.6f}, "f");
        }},
       {"ButtonSocialInstagram",
        [](GameObject& root) {
          BuildButtonSocial(root, ButtonSocial::SocialNetwork::VeloraInstagram, {0.78f, 0.25f, 0.55f}, "IG");
        }},
       {"StripButton", BuildStripButton},
       {"TimerButton", BuildTimerButton},
       {"ToggleMusic", BuildToggle<ButtonToggleMusic>},
       {"ToggleSound", BuildToggle<ButtonToggleSound>},
       {"ToggleVibration", BuildToggle<ButtonToggleVibration>},
       {"ToggleDevelop", BuildToggle<ButtonToggleDevelop>},
       {"MenuAlert", BuildMenuAlert},
       {"DailyMenuButton",
        [](GameObject& root) { BuildMenuButton<DailyMenuButton>(root, "gift", "DAILY", true); }},
       {"GarageMenuButton",
        [](GameObject& root) { BuildMenuButton<GarageMenuButton>(root, "gem", "GARAGE", false, "BUY NOW"); }},
       {"MapsMenuButton",
        [](GameObject& root) { BuildMenuButton<MapsMenuButton>(root, "crown", "MAP", false, "NEW"); }},
       {"MissionsMenuButton",
        [](GameObject& root) { BuildMenuButton<MissionsMenuButton>(root, "check", "MISSIONS", true); }},
       {"DailyRewardButton", BuildDailyRewardButton},
       {"RateStarButton", BuildRateStarButton},
       {"SensitivityScrollbar", BuildSensitivityScrollbar},
       {"ShareButton", BuildShareButton},
       {"BikeForAdButton", BuildBikeForAdButton}});
}

}  // namespace Velora::Content
