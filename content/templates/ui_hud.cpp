/*
 * Builds the race HUD and the tutorial overlays, one template per screen. Each recipe adds its
 * view through AddScreen, fills the root with widgets and stores pointers to them in the screen's
 * fields. The two button screens block the pointer; the other four let it through, and end with
 * ClearRaycastTargets, which has to come after their last child is added. Parts that share a spot
 * or belong to a later moment are built at once but start switched off.
 */
#include "content/templates/ui_hud.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/templates/screens_overlays.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_panels.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/scratch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/text.h"
#include "game/ui/hud/corner_buttons.h"
#include "game/ui/hud/game.h"
#include "game/ui/hud/progress.h"
#include "game/ui/hud/tutorial.h"
#include "game/ui/widgets/location_progress_panel.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Screens;
using Application::Entities::ButtonCorner;
using Application::Entities::LocationProgressPanel;
using Application::Entities::ShadowText;

namespace {

// Seconds.
constexpr float kCornerShowTime = 0.4f;
constexpr float kCornerHideTime = 0.15f;
constexpr float kProgressFadeTime = 0.3f;
constexpr float kTutorialFadeTime = 0.3f;

constexpr Rgba kBarGround{0.1f, 0.11f, 0.15f, 0.7f};
constexpr Rgba kBadge{0.11f, 0.12f, 0.17f, 0.85f};
constexpr Rgba kHintGround{0.11f, 0.12f, 0.17f, 0.6f};
constexpr float kCornerY = -180;  // below the currency counters, which share the top-left corner
constexpr float kCornerSize = 140;
// The level's badge and bar keep clear of the corner buttons on the narrowest display.
constexpr float kLevelBadge = 100;
constexpr float kLevelBar = 380;
// Badge, gap and bar together are 100 + 10 + 380 = 490 units wide.
constexpr float kLevelGap = 10;

// Unless a screen has buttons, the pointer goes through it to the control surface.
template <class T>
T& AddScreen(GameObject& root, float showTime, float hideTime, bool hasButtons) {
  // AddView has to come first, because it supplies the canvas group that is changed here. The flag
  // covers the whole screen, whatever the single graphics under it say.
  auto& screen = AddView<T>(root, showTime, hideTime);
  screen.group->blocksRaycasts = hasButtons;
  return screen;
}

// Decoration never takes the pointer from the control surface under the HUD; only buttons do.
void ClearRaycastTargets(GameObject& root) {
  engine::Scratch<engine::Graphic*> graphics;
  // Inactive objects are included because much of the HUD is still switched off when this runs.
  // Skipped ones would keep their flag and could take the pointer once they are shown. The kit's
  // own images and labels are already clear; this also reaches nested widgets such as the location
  // panel.
  root.GetComponentsInChildren(engine::Inactive::Include, graphics);
  for (engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
}

// The label that rides above the player: the count with a coin or gem icon before it.
void BuildGame(GameObject& root) {
  auto& screen = AddScreen<Game>(root, 0, 0, false);

  ShadowText& label = AddShadowText(root, "Collected", {.size = {300, 100}}, "+0", 72);
  label.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;  // fades with its icon
  screen.collectedText = &label;
  screen.collectedTextRect = label.gameObject().GetComponent<engine::RectTransform>();
  // The icons are children of the label, so they move, fade and hide with it.
  screen.iconCoin = &AddNodeIcon(label.gameObject(), "coin", {.position = {-130, 0}, .size = {80, 80}});
  screen.iconGem = &AddNodeIcon(label.gameObject(), "gem", {.position = {-130, 0}, .size = {80, 80}});
  // Both icons sit on one spot, so only one may be on. The gem is off by itself and the label is
  // off as a whole: switching on the label alone shows the coin.
  screen.iconGem->gameObject().SetActive(false);
  label.gameObject().SetActive(false);

  ShadowText& banner =
      AddShadowText(root, "FlipBoost", {.position = {0, 420}, .size = {790, 150}}, "FLIPBOOST!", 88);
  // Only the front text takes the accent; the shadow behind it keeps its own colour.
  banner.frontText->SetColor(UiArt::kAccent);
  // A scale of zero hides the banner while its object stays active, so it appears by scaling and
  // not through SetActive.
  banner.SetScale(0);
  screen.flipBoostText = &banner;
  ClearRaycastTargets(root);
}

// Makes the bar's ground and its filling, and writes the filling's node to `fill`, here the
// screen's own field. The x offset is (100 + 10) / 2 = 55, so the bar spans -135 to 245 and ends
// flush with the right edge of the 490-unit block.
GameObject& AddBar(GameObject& parent, Node*& fill) {
  GameObject& bar = engine::AddRect(
      parent, "Bar", {.position = {(kLevelBadge + kLevelGap) / 2, 0}, .size = {kLevelBar, 44}});
  AddImage(bar, UiArt::Pill(), kBarGround);
  // Six units of margin on each side leave a filling 32 high within the 44-high ground.
  GameObject& line = engine::AddStretched(bar, "Fill", {6, 6, 6, 6});
  // A filled image is uncovered from one side by its fill amount, so progress never changes the
  // rect or squeezes the rounded ends.
  Image& image = AddImage(line, UiArt::Pill(), UiArt::kAccent, Image::Type::Filled);
  image.fillMethod = Image::FillMethod::Horizontal;
  image.SetFillAmount(0);
  fill = &line.AddComponent<Node>();
  return bar;
}

// The level badge and the bar near the top, under the currency counters and leaving the sky above the
// road in view; the place under them; the location panel after the race.
void BuildProgress(GameObject& root) {
  auto& screen = AddScreen<Progress>(root, kProgressFadeTime, kProgressFadeTime, false);

  constexpr float width = kLevelBadge + kLevelGap + kLevelBar;
  GameObject& level = engine::AddRect(root, "LevelProgress",
                                      {.position = {0, -200}, .size = {width, 110}, .anchor = anchor::kTop});
  screen.levelProgressParent = &level.AddComponent<Node>();
  AddBar(level, screen.progressBar);

  // The badge takes the left end of the block: its centre is (100 - 490) / 2 = -195, so it spans
  // -245 to -145 and leaves the 10-unit gap before the bar.
  const Placement badge{.position = {(kLevelBadge - width) / 2, 0}, .size = {kLevelBadge, kLevelBadge}};
  GameObject& number = engine::AddRect(level, "LevelNumber", badge);
  AddImage(number, UiArt::Panel(), kBadge);
  screen.texts.currentLevel = &AddLabel(number, "Level", {.size = {100, 90}}, "{0}", 52);
  screen.levelNumberParent = &number.AddComponent<Node>();

  // The token uses the badge's placement, so it covers the same square as the level number. It
  // starts off, and the two are meant to take turns.
  GameObject& token = engine::AddRect(level, "Token", badge);
  AddImage(token, UiArt::Panel(), kBadge);
  AddNodeIcon(token, "cup", {.size = {80, 80}});
  screen.tokenParent = &token.AddComponent<Node>();
  token.SetActive(false);

  screen.texts.placeText = &AddShadowText(
      root, "Place", {.position = {0, -330}, .size = {400, 130}, .anchor = anchor::kTop}, "1st", 110);
  screen.texts.placeText->gameObject().SetActive(false);

  // This text lies almost on top of the place text, and both start switched off.
  ShadowText& tutorial =
      AddShadowText(root, "TutorialText", {.position = {0, -320}, .size = {800, 100}, .anchor = anchor::kTop},
                    "TUTORIAL", 72);
  tutorial.gameObject().SetActive(false);
  screen.tutorialText = &tutorial;

  screen.locationProgressPanel =
      &NestWidget<LocationProgressPanel>(root, "LocationProgressPanel", kLocationPanelPlacement);
  screen.locationProgressPanel->gameObject().SetActive(false);

  // Subtracting half the height gives the middle only while position.y is the panel's top edge. If
  // y were -300 and the height 200, the middle would be -400. The burst is anchored to the top of
  // the root, so the panel must be too.
  const float panelMiddle = kLocationPanelPlacement.position.y - kLocationPanelPlacement.size.y / 2;
  // The burst hangs on the root and not on the panel, so switching the panel off does not switch
  // it off.
  screen.locationProgressParticles = &AddBurst(
      root, "LocationParticles", {.position = {0, panelMiddle}, .size = {10, 10}, .anchor = anchor::kTop},
      {.duration = 0.6f,
       .count = 40,
       .radius = 200,
       .lifetime = {0.4f, 0.8f},
       .speed = {300, 700},
       .size = {14, 30},
       .color = UiArt::kCoin,
       .endScale = 0.3f});
  ClearRaycastTargets(root);
}

// A corner button of the game's look with `icon` on it, which slides in from the left edge.
ButtonCorner& AddCornerButton(GameObject& root, std::string_view icon) {
  // The button is built at positionStart, where its slide begins. AddCornerBand shifts the parent
  // so that the slide's end, positionFinish, falls kMargin from the left edge of the root.
  GameObject& object = engine::AddRect(AddCornerBand(root), "Button",
                                       {.position = {ButtonCorner::positionStart, kCornerY},
                                        .size = {kCornerSize, kCornerSize},
                                        .anchor = anchor::kTopLeft,
                                        .pivot = anchor::kTopLeft});
  auto& button = object.AddComponent<ButtonCorner>();
  DressButton(button, UiArt::kSkyDeep);
  // The icon is not a raycast target, so a touch on it is left to the button.
  AddNodeIcon(object, icon, {.size = {90, 90}});
  return button;
}

void BuildPauseButton(GameObject& root) {
  // No ClearRaycastTargets here or in the settings screen: it would also clear the button's own
  // graphics, and clicks would no longer arrive.
  auto& screen = AddScreen<PauseButton>(root, kCornerShowTime, kCornerHideTime, true);
  screen.pauseButton = &AddCornerButton(root, "pause");
  screen.pauseButton->pointerClick.Add([&screen] { screen.OnPauseButtonClicked(); });
}

void BuildSettingsButton(GameObject& root) {
  auto& screen = AddScreen<SettingsButton>(root, kCornerShowTime, kCornerHideTime, true);
  // The settings button has the same place and size as the pause button, so the two screens should
  // not be shown together.
  screen.settingsButton = &AddCornerButton(root, "gear");
  screen.settingsButton->pointerClick.Add([&screen] { screen.OnSettingsButtonClicked(); });
}

// Below the rider, who stands large in the middle before the start.
void BuildTutorial(GameObject& root) {
  auto& screen = AddScreen<Tutorial>(root, kTutorialFadeTime, kTutorialFadeTime, false);
  // The two lines are 100 high and 110 apart, so they do not touch even when both are on. Only the
  // drag line is on at first.
  screen.dragText = &AddShadowText(root, "DragText", {.position = {0, -520}, .size = {790, 100}},
                                   "HOLD AND DRAG TO RIDE", 52);
  screen.flipsText = &AddShadowText(root, "FlipsText", {.position = {0, -630}, .size = {790, 100}},
                                    "HOLD IN THE AIR TO FLIP", 48);
  screen.flipsText->gameObject().SetActive(false);
  ClearRaycastTargets(root);
}

// One gesture picture: a glyph over a round ground, and what to do in words.
Node& AddHint(GameObject& root, std::string_view name, std::string_view glyph, float turn,
              std::string_view words) {
  // All hints share one place and start hidden, so the screen has to show them one at a time.
  GameObject& hint = engine::AddRect(root, name, {.position = {0, -330}, .size = {600, 360}});
  GameObject& ground = engine::AddRect(hint, "Ground", {.position = {0, 50}, .size = {220, 220}});
  AddImage(ground, UiArt::Icon("circle"), kHintGround, Image::Type::Simple);
  // The turn is in degrees and applies to the glyph alone, not to the ground or the words. The
  // arrow is drawn pointing right, so 0 leaves it level for the drag and 90 stands it upright for
  // the release.
  AddNodeIcon(ground, glyph, {.size = {140, 140}}).transform().SetLocalEulerAngles({0, 0, turn});
  AddShadowText(hint, "Words", {.position = {0, -130}, .size = {600, 90}}, words, 64);
  hint.SetActive(false);
  return hint.AddComponent<Node>();
}

void BuildTutorialHint(GameObject& root) {
  // The fade time comes from the screen's class, so the view and the game code share one value.
  auto& screen = AddScreen<TutorialHint>(root, TutorialHint::fadeTime, TutorialHint::fadeTime, false);
  screen.releaseNode = &AddHint(root, "Release", "arrow", 90, "RELEASE");
  screen.dragNode = &AddHint(root, "Drag", "arrow", 0, "DRAG");
  screen.pressNode = &AddHint(root, "Press", "circle", 0, "HOLD");
  ClearRaycastTargets(root);
}

}  // namespace

// Each name is joined to kScreensFolder, giving the same path that ScreenPath returns for it.
void RegisterUiHud() {
  RegisterIn(kScreensFolder, {{"Game", BuildGame},
                              {"Progress", BuildProgress},
                              {"PauseButton", BuildPauseButton},
                              {"SettingsButton", BuildSettingsButton},
                              {"Tutorial", BuildTutorial},
                              {"TutorialHint", BuildTutorialHint}});
}

}  // namespace Velora::Content
