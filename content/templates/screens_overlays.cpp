#include "content/templates/screens_overlays.h"

#include <memory>
#include <string>

#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/text.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Screens;

namespace {

// Seconds. BlackSplash must be shown within the 0.3 s that its callers wait before they change the state.
constexpr float kBackgroundTime = 0.2f;
constexpr float kBlackSplashShowTime = 0.25f;
constexpr float kBlackSplashHideTime = 0.3f;
constexpr float kWhiteSplashShowTime = 0.15f;
constexpr float kWhiteSplashHideTime = 0.35f;
constexpr float kCurrencyTime = 0.2f;

constexpr Rgba kDim{0.05f, 0.06f, 0.1f, 0.6f};
constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kCounterGround{0.11f, 0.12f, 0.17f, 0.75f};

constexpr Vector2 kCounterSize{300, 96};
constexpr float kCounterIcon = 76;
constexpr int kCounterFont = 48;

// A full-screen plain colour.
Entities::Node& AddCover(GameObject& root, Rgba color, bool raycastTarget) {
  GameObject& cover = engine::AddStretched(root, "Background");
  AddImage(cover, nullptr, color, Image::Type::Simple).raycastTarget = raycastTarget;
  return cover.AddComponent<Entities::Node>();
}

// Dims what is behind the result screens and the popups; touches go through it to what it covers.
void BuildBackground(GameObject& root) {
  auto& screen = AddView<Background>(root, kBackgroundTime, kBackgroundTime);
  screen.background = &AddCover(root, kDim, false);
}

void BuildBlackSplash(GameObject& root) {
  auto& screen = AddView<BlackSplash>(root, kBlackSplashShowTime, kBlackSplashHideTime);
  screen.background = &AddCover(root, kBlack, true);
}

void BuildWhiteSplash(GameObject& root) {
  auto& screen = AddView<WhiteSplash>(root, kWhiteSplashShowTime, kWhiteSplashHideTime);
  screen.background = &AddCover(root, kWhite, true);
}

// Takes effect at once and ends at once.
void BuildLockControl(GameObject& root) {
  AddView<LockControl>(root, 0, 0);
  root.AddComponent<engine::RaycastBlocker>();
}

// The game's name over the sky, and a bar with the percentage. Nothing of it takes the pointer: the menu
// under it is live while it fades out.
void BuildPreloader(GameObject& root) {
  auto& screen = AddView<Preloader>(root, 0, Preloader::hideDelay + Preloader::fadeTime);
  GameObject& ground = engine::AddStretched(root, "Background");
  AddImage(ground, nullptr, UiArt::kSkyDeep, Image::Type::Simple);
  screen.background = &ground.AddComponent<Entities::Node>();

  AddLabel(root, "Title", {.position = {0, 160}, .size = {790, 160}}, "VELORA RACE", 96);

  GameObject& bar = engine::AddRect(root, "Bar", {.position = {0, -240}, .size = {720, 72}});
  AddImage(bar, UiArt::Pill(), kBarGround);
  GameObject& fill = engine::AddStretched(bar, "Foreground", {28, 22, 28, 22});
  Image& fillImage = AddImage(fill, nullptr, UiArt::kAccent, Image::Type::Filled);
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  fillImage.SetFillAmount(0);
  screen.foreground = &fill.AddComponent<Entities::Node>();

  screen.text = &AddLabel(root, "Text", {.position = {0, -330}, .size = {400, 90}}, "{0}%", 56);
}

struct Counter {
  Entities::Node* container;
  Entities::Node* icon;
  Entities::Text* text;
};

// One counter box in a top corner: its icon, where the flying icons land, and its number.
Counter AddCounter(GameObject& root, std::string_view name, Vector2 corner, std::string_view icon) {
  const float side = corner.x == 0 ? 1 : -1;
  GameObject& box = engine::AddRect(
      root, name,
      {.position = {side * kMargin, -kMargin}, .size = kCounterSize, .anchor = corner, .pivot = corner});
  AddImage(box, UiArt::Panel(), kCounterGround);
  GameObject& iconObject = engine::AddRect(
      box, "Icon",
      {.position = {-kCounterSize.x / 2 + kCounterSize.y / 2, 0}, .size = {kCounterIcon, kCounterIcon}});
  AddImage(iconObject, UiArt::Icon(icon), kWhite, Image::Type::Simple);
  Entities::Text& text = AddLabel(
      box, "Text", {.position = {kCounterSize.y / 2, 0}, .size = {kCounterSize.x - kCounterSize.y, 80}}, "0",
      kCounterFont);
  return {&box.AddComponent<Entities::Node>(), &iconObject.AddComponent<Entities::Node>(), &text};
}

void BuildCurrency(GameObject& root) {
  auto& screen = AddView<Currency>(root, kCurrencyTime, kCurrencyTime);
  const Counter coins = AddCounter(root, "Coins", anchor::kTopLeft, "coin");
  const Counter gems = AddCounter(root, "Gems", anchor::kTopRight, "gem");
  screen.coinsContainer = coins.container;
  screen.coinsIcon = coins.icon;
  screen.coinsText = coins.text;
  screen.gemsContainer = gems.container;
  screen.gemsIcon = gems.icon;
  screen.gemsText = gems.text;
}

}  // namespace

void RegisterScreensOverlays() {
  RegisterIn(kScreensFolder, {{"Background", BuildBackground},
                              {"BlackSplash", BuildBlackSplash},
                              {"WhiteSplash", BuildWhiteSplash},
                              {"LockControl", BuildLockControl},
                              {"Preloader", BuildPreloader},
                              {"Currency", BuildCurrency}});
}

}  // namespace Velora::Content
