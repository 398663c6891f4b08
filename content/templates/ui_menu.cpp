/*
 * Builds the menu hub's screens from shared widgets and from pieces made on the spot. A recipe
 * puts the view component on the root first, then adds the children and stores pointers to them in
 * the view's fields, and last connects the clicks to the view's handlers. Pieces that must wait
 * for their moment start inactive, and it is left to the view to switch them on. The rent screen
 * also gets a small 3D stage with a camera of its own. RegisterUiMenu hands the recipes to the
 * template registry under the screens' folder.
 */
#include "content/templates/ui_menu.h"

#include <memory>
#include <string>

#include "content/templates/bikes.h"
#include "content/templates/rider_model.h"
#include "content/templates/screens_overlays.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_panels.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/skeletal.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "game/flow/layers.h"
#include "game/race/bike.h"
#include "game/race/wheel.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/menu.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "game/ui/widgets/menu_buttons.h"
#include "game/ui/widgets/upgrade_buttons.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Entities;
using Application::Screens::Map;
using Application::Screens::Menu;
using Application::Screens::Rent;
using Application::Screens::Upgrades;
using engine::Sprite;
namespace Layer = Application::Layer;

namespace {

// Seconds. The upgrades panel waits `kUpgradesDelay`, then slides for 0.3 s; its hide step covers both.
constexpr float kMenuTime = 0.25f;
constexpr float kUpgradesDelay = 0.1f;
// 0.1 + 0.3 = 0.4 s, which BuildUpgrades passes as both the showing and the hiding time. If the
// slide gets another length, the 0.3 has to follow it.
constexpr float kUpgradesTime = kUpgradesDelay + 0.3f;
constexpr float kMapTime = 0.2f;
constexpr float kRentTime = 0.2f;

constexpr Vector2 kMenuButtonSize{220, 220};
// The columns of menu buttons keep to the edges: the middle of the screen is the control surface's, where
// a touch starts the race.
constexpr float kColumnX = kMargin + kMenuButtonSize.x / 2;
// Under the location panel, and apart enough that a footer clears the badge of the button below it.
constexpr float kRowTop = 290;
// A button is 220 tall, so a step of 300 leaves 80 between neighbours.
constexpr float kRowStep = 300;
// The two upgrades, side by side.
constexpr float kUpgradeX = 195;
// The width equals twice kUpgradeX, so the two containers meet at the middle of the panel without
// overlapping. Change one of the numbers and the other has to change with it.
constexpr Vector2 kUpgradeSize{390, 170};
constexpr int kTitleSize = 34;
constexpr int kLabelSize = 52;
constexpr Rgba kInactiveSkin{0.35f, 0.36f, 0.4f, 0.85f};
constexpr Rgba kStageGround{0.16f, 0.18f, 0.24f, 0.92f};

// A menu button without a kind of its own, in the look of the others.
MenuButton& AddPlainMenuButton(GameObject& parent, std::string_view name, const Placement& placement,
                               std::string_view icon, std::string_view title) {
  // Fills the same fields that a menu widget's own template would: the footer's text and the alert
  // badge. The text is empty and the footer hidden, so nothing shows under the button until some
  // code sets the text and activates the footer.
  auto& button = engine::AddRect(parent, name, placement).AddComponent<MenuButton>();
  GameObject& footer = DressMenuButton(button, icon, title);
  button.footerText = &AddShadowText(footer, "FooterText", {.size = {200, 50}}, "", kTitleSize);
  footer.SetActive(false);
  button.menuAlert = &AddMenuAlert(button.gameObject());
  return button;
}

// Row 0 is the top one and rows count downwards: row 0 sits at y = 290, row 1 at -10, row 2 at
// -310 and row 3 at -610. The x offset is measured from the slot's own edge, so it is negative on
// the right: -158 there, 158 on the left, which keeps 48 free beside a button 220 wide.
Placement ColumnSlot(bool right, int row) {
  const Vector2 edge = right ? anchor::kRight : anchor::kLeft;
  return {.position = {right ? -kColumnX : kColumnX, kRowTop - kRowStep * static_cast<float>(row)},
          .size = kMenuButtonSize,
          .anchor = edge};
}

// Every way out of the menu: bikes, clothes and the daily gift on the left; the map, missions and the bonus
// race on the right; the duel below them. The location's progress heads the screen.
void BuildMenu(GameObject& root) {
  // The view comes first because the rest of the recipe writes into its fields and the click
  // handlers refer to it.
  auto& menu = AddView<Menu>(root, kMenuTime, kMenuTime);

  menu.locationProgressPanel =
      &NestWidget<LocationProgressPanel>(root, "LocationProgressPanel", kLocationPanelPlacement);

  // The slot replaces the place and size that the widget's template gave itself, so nested and
  // plain buttons line up in one column.
  menu.garageButton = &NestWidget<GarageMenuButton>(root, "GarageMenuButton", ColumnSlot(false, 0));
  menu.storeButton = &AddPlainMenuButton(root, "StoreMenuButton", ColumnSlot(false, 1), "star", "RIDER");
  menu.dailyButton = &NestWidget<DailyMenuButton>(root, "DailyMenuButton", ColumnSlot(false, 2));
  menu.mapButton = &NestWidget<MapsMenuButton>(root, "MapsMenuButton", ColumnSlot(true, 0));
  menu.missionsButton = &NestWidget<MissionsMenuButton>(root, "MissionsMenuButton", ColumnSlot(true, 1));
  menu.bonusButton = &AddPlainMenuButton(root, "BonusMenuButton", ColumnSlot(true, 2), "coin", "BONUS");

  // The duel is an ordinary button and not a MenuButton, so it has no footer or alert badge; its
  // icon and title are placed by hand.
  auto& duel = AddButton(root, "DuelButton", ColumnSlot(true, 3), UiArt::kGem);
  AddIcon(duel.gameObject(), "cup", {.position = {0, 22}, .size = {112, 112}});
  AddShadowText(duel.gameObject(), "Title", {.position = {0, -70}, .size = {210, 50}}, "DUEL", kTitleSize);
  // Added after the icon and the title so that it covers them. As decor it lets the pointer
  // through, so the skin by itself doesn't stop a click on the duel from reaching the menu's
  // handler.
  GameObject& skin =
      AddImage(duel.gameObject(), "InactiveSkin", {.size = kMenuButtonSize}, UiArt::Button(), kInactiveSkin)
          .gameObject();
  AddIcon(skin, "lock", {.size = {100, 100}});
  // The Node is what lets the menu show and hide the grey face and its lock as one piece.
  menu.duelButtonInactiveSkin = &skin.AddComponent<Node>();
  skin.SetActive(false);

  // Only with the developer switch on.
  auto& mediation = AddButton(root, "MediationButton", ColumnSlot(false, 3), UiArt::kAsphaltLight);
  AddIcon(mediation.gameObject(), "gear", {.size = {90, 90}});
  menu.mediationButton = &mediation;
  mediation.gameObject().SetActive(false);

  // The handlers hold a reference to the view on the root, not a copy, so the view has to outlive
  // every click on these buttons.
  menu.garageButton->pointerClick.Add([&menu] { menu.OnGarageButtonClicked(); });
  menu.storeButton->pointerClick.Add([&menu] { menu.OnCloakroomButtonClicked(); });
  menu.dailyButton->pointerClick.Add([&menu] { menu.OnDailyRewardButtonClicked(); });
  menu.mapButton->pointerClick.Add([&menu] { menu.OnMapsButtonClicked(); });
  menu.missionsButton->pointerClick.Add([&menu] { menu.OnMissionsButtonClicked(); });
  menu.bonusButton->pointerClick.Add([&menu] { menu.OnBonusButtonClicked(); });
  duel.pointerClick.Add([&menu] { menu.OnDuelsButtonClicked(); });
  mediation.pointerClick.Add([&menu] { menu.OnMediationButtonClicked(); });
}

// The two upgrades side by side at the foot of the menu, on a panel that slides up from below.
void BuildUpgrades(GameObject& root) {
  auto& upgrades = AddView<Upgrades>(root, kUpgradesTime, kUpgradesTime);
  upgrades.delay = kUpgradesDelay;
  // The panel is 2 * 195 + 390 = 780 wide, just enough for both containers. Its centre is 148
  // above the bottom edge and it is 200 tall, so its lower edge rests at 48, the margin.
  GameObject& panel = engine::AddRect(root, "Background",
                                      {.position = {0, kMargin + 100},
                                       .size = {2 * kUpgradeX + kUpgradeSize.x, 200},
                                       .anchor = anchor::kBottom});
  upgrades.background = &panel.AddComponent<Node>();
  // Both containers come from one template and differ only in place, name and handlers.
  upgrades.coinContainer = &NestWidget<UpgradeButtonContainer>(
      panel, "UpgradeButtonContainer", {.position = {-kUpgradeX, 0}, .size = kUpgradeSize});
  upgrades.flipContainer = &NestWidget<UpgradeButtonContainer>(
      panel, "UpgradeButtonContainer", {.position = {kUpgradeX, 0}, .size = kUpgradeSize});
  // Without names of their own the two would be hard to tell apart in the hierarchy, as they share
  // a template.
  upgrades.coinContainer->gameObject().SetName("CoinContainer");
  upgrades.flipContainer->gameObject().SetName("FlipContainer");
  // The list holds the same two pointers as the named fields, coins first, for code that treats
  // both alike.
  upgrades.buttonsContainers = {upgrades.coinContainer, upgrades.flipContainer};

  // The container's recipe has already set these button pointers but left their clicks
  // unconnected, because only this screen knows which upgrade a container stands for. Both the
  // paid and the reward button of each container need a handler, as either may be the one on show.
  upgrades.coinContainer->upgradeButton->pointerClick.Add(
      [&upgrades] { upgrades.OnUpgradeCoinButtonClicked(); });
  upgrades.flipContainer->upgradeButton->pointerClick.Add(
      [&upgrades] { upgrades.OnUpgradeFlipButtonClicked(); });
  upgrades.coinContainer->upgradeRewardButton->pointerClick.Add(
      [&upgrades] { upgrades.OnUpgradeRewardCoinButtonClicked(); });
  upgrades.flipContainer->upgradeRewardButton->pointerClick.Add(
      [&upgrades] { upgrades.OnUpgradeRewardFlipButtonClicked(); });
}

// The arrow's centre is 48 + 70 = 118 in from its edge, which leaves the margin free beside a
// button 140 wide.
ExtendedButton& AddArrow(GameObject& root, std::string_view name, bool right) {
  auto& arrow = AddButton(root, name,
                          {.position = {right ? -kMargin - 70 : kMargin + 70, 0},
                           .size = {140, 140},
                           .anchor = right ? anchor::kRight : anchor::kLeft},
                          UiArt::kSkyDeep);
  // The icon points right as drawn, so the left arrow turns it by half a circle. Only the icon
  // turns; the button's face stays as it is.
  Image& icon = AddIcon(arrow.gameObject(), "arrow", {.size = {90, 90}});
  if (!right) icon.transform().SetLocalEulerAngles({0, 0, 180});
  return arrow;
}

// Over the map's world: back in the corner under the coins, the location below, the arrows at the sides and
// play at the foot.
void BuildMap(GameObject& root) {
  auto& map = AddView<Map>(root, kMapTime, kMapTime);

  map.locationProgressPanel =
      &NestWidget<LocationProgressPanel>(root, "LocationProgressPanel", kLocationPanelPlacement);

  // Place and pivot are both the top left corner, so the position is that of the button's own
  // corner. The x is the end of the widget's slide, which keeps the button at rest where its
  // animation would leave it.
  map.buttons.back = &NestWidget<ButtonCorner>(AddCornerBand(root), "ButtonCorner",
                                               {.position = {ButtonCorner::positionFinish, -180},
                                                .size = {140, 140},
                                                .anchor = anchor::kTopLeft,
                                                .pivot = anchor::kTopLeft});
  map.buttons.leftArrow = &AddArrow(root, "LeftArrow", false);
  map.buttons.rightArrow = &AddArrow(root, "RightArrow", true);
  map.buttons.play = &NestWidget<ButtonMap>(
      root, "ButtonMap", {.position = {0, kMargin + 160}, .size = {380, 150}, .anchor = anchor::kBottom});

  // The group has the same anchor and position as the play button and would lie over it, so it
  // starts hidden. The map switches it as a whole through its Node and keeps no pointers to the
  // single buttons.
  GameObject& social =
      engine::AddRect(root, "SocialButtonGroup",
                      {.position = {0, kMargin + 160}, .size = {400, 150}, .anchor = anchor::kBottom});
  NestWidget<ButtonSocial>(social, "ButtonSocialFacebook", {.position = {-100, 0}, .size = {140, 140}});
  NestWidget<ButtonSocial>(social, "ButtonSocialInstagram", {.position = {100, 0}, .size = {140, 140}});
  map.socialButtonGroup = &social.AddComponent<Node>();
  social.SetActive(false);

  map.buttons.play->pointerClick.Add([&map] { map.OnPlayButtonClicked(); });
  map.buttons.leftArrow->pointerClick.Add([&map] { map.OnArrowLeftButtonClicked(); });
  map.buttons.rightArrow->pointerClick.Add([&map] { map.OnArrowRightButtonClicked(); });
  map.buttons.back->pointerClick.Add([&map] { map.OnBackButtonClicked(); });
}

// The stand that the rent camera films: far below the world and on a layer that the scene camera leaves
// out, so only the screen's picture shows it.
constexpr Vector3 kStagePosition{0, -200, 0};
// A turn about the vertical axis, put on the parent of the bike and the rider so that both keep
// facing the same way.
constexpr Vector3 kThreeQuarters{0, -120, 0};

void BuildRentStage(GameObject& root, Rent& rent) {
  GameObject& stage = root.AddChild("Stage");
  stage.SetLayer(Layer::kStoreBike);
  stage.transform().SetPosition(kStagePosition);

  // The mask admits the stage's layer alone, and a far plane of 10 ends long before the world 200
  // units above. Clearing to a transparent colour lets the panel behind the picture show around
  // the bike.
  auto& camera = stage.AddChild("Camera", {0, 0.8f, -4}).AddComponent<engine::Camera>();
  camera.fieldOfView = 30;
  camera.farClip = 10;
  camera.cullingMask = engine::Layers::Bit(Layer::kStoreBike);
  camera.clear = engine::Camera::Clear::Color;
  camera.backgroundColor = Rgba::Clear();
  rent.camera = &camera;

  GameObject& turn = stage.AddChild("BikeParent");
  turn.transform().SetLocalEulerAngles(kThreeQuarters);
  rent.bikeParent = &turn.AddComponent<Node>();

  // AddShowBike works on the finished component, so that is added first, and the pedals and the
  // wheel are read only afterwards. front() requires at least one wheel.
  GameObject& bikeObject = turn.AddChild("BikePreview");
  auto& bike = bikeObject.AddComponent<BikeBase>();
  AddShowBike(bike, bikeObject);
  rent.bikePreview = &bike;
  rent.pedalsBar = bike.pedalsBar;
  rent.wheel = bike.GetWheels().front();

  // The rider is a sibling of the bike, not its child, so each can move without carrying the other
  // while both follow the turn.
  GameObject& rider = turn.AddChild("Rider");
  rent.skeletonNode = &rider.AddComponent<Node>();
  auto& skeleton = AddRiderModel<PlayerSkeleton>(rider, RiderRole::Preview);
  rent.leftFootBone = skeleton.leftFoot;
}

// The bike on its stand, its name above it, and the offer below; "no thanks" comes in later.
void BuildRent(GameObject& root) {
  auto& rent = AddView<Rent>(root, kRentTime, kRentTime);
  GameObject& ground = engine::AddStretched(root, "Background");
  // The image is added directly because AddImage makes decor that lets the pointer through.
  ground.AddComponent<Image>().color = UiArt::kSkyDeep.WithAlpha(0.85f);  // holds the pointer off the race

  // The panel is 60 larger than the picture each way, so a border of 30 frames it.
  AddImage(root, "Stand", {.position = {0, 150}, .size = {700, 860}}, UiArt::Panel(), kStageGround);
  auto& picture = engine::AddRect(root, "RawImage", {.position = {0, 150}, .size = {640, 800}})
                      .AddComponent<engine::RawImage>();
  // A raw image added by hand isn't decor by itself, so it has to be told to leave the pointer
  // alone.
  picture.raycastTarget = false;
  rent.rawImage = &picture;
  rent.bikeName = &AddShadowText(root, "BikeName", {.position = {0, 680}, .size = {900, 100}}, "BIKE", 64);

  // The try and the take button share one place, so at most one of them may be active at a time;
  // both start hidden below.
  rent.tryButton = &AddButton(root, "TryButton", {.position = {0, -620}, .size = {560, 170}}, UiArt::kAccent);
  AddIcon(rent.tryButton->gameObject(), "video", {.position = {-180, 0}, .size = {84, 84}});
  AddShadowText(rent.tryButton->gameObject(), "Label", {.position = {40, 0}, .size = {380, 110}}, "TRY IT",
                kLabelSize);
  rent.takeButton =
      &AddButton(root, "TakeButton", {.position = {0, -620}, .size = {560, 170}}, UiArt::kAccent);
  AddIcon(rent.takeButton->gameObject(), "video", {.position = {-180, 0}, .size = {84, 84}});
  AddShadowText(rent.takeButton->gameObject(), "Label", {.position = {40, 0}, .size = {380, 110}}, "KEEP IT",
                kLabelSize);
  // It fits between the stand, which ends at y = -280, and the offer, whose top is at -535: a
  // height of 120 around -410 spans -350 to -470.
  rent.noThanksButton =
      &AddButton(root, "NoThanksButton", {.position = {0, -410}, .size = {420, 120}}, UiArt::kAsphaltLight);
  AddShadowText(rent.noThanksButton->gameObject(), "Label", {.size = {380, 90}}, "NO, THANKS", 44);
  rent.tryButton->gameObject().SetActive(false);
  rent.takeButton->gameObject().SetActive(false);

  BuildRentStage(root, rent);

  rent.tryButton->pointerClick.Add([&rent] { rent.OnTryButtonClicked(); });
  rent.takeButton->pointerClick.Add([&rent] { rent.OnTakeButtonClicked(); });
  rent.noThanksButton->pointerClick.Add([&rent] { rent.OnNoThanksButtonClicked(); });
}

}  // namespace

// The screens nest widgets by name, among them LocationProgressPanel and UpgradeButtonContainer
// from RegisterUiPanels, so those must be registered by the time a screen is built.
void RegisterUiMenu() {
  RegisterIn(kScreensFolder,
             {{"Menu", BuildMenu}, {"Upgrades", BuildUpgrades}, {"Map", BuildMap}, {"Rent", BuildRent}});
}

}  // namespace Velora::Content
