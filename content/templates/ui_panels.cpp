/*
 * Builds the composite widgets that screens nest: badges, rarity effects, skin tone buttons,
 * upgrade strips, mission rows, the location's progress, and the small effects for currency and
 * refusals. Each recipe sizes its root, adds the widget's component and fills that component's
 * pointers with the children it creates, so the widget's code never has to search for them. Texts
 * such as "{0}" are templates that the widget fills later. Alternatives that share one spot are
 * all built up front, and the spare ones start inactive or in a hidden animation. RegisterUiPanels
 * ties each recipe to the path by which others nest or create it.
 */
#include "content/templates/ui_panels.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/templates/cloakroom_art.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/skeletal.h"
#include "engine/render/particles.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "game/ui/store/skin_tones.h"
#include "game/ui/store/store_decor.h"
#include "game/ui/widgets/currency_to_counter.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "game/ui/widgets/mission_panel.h"
#include "game/ui/widgets/not_enough_text_effect.h"
#include "game/ui/widgets/upgrade_buttons.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Entities;

namespace {

using Rarity = Application::Managers::BikeData::Rarity;

constexpr int kTextSize = 36;
constexpr int kRowTextSize = 34;  // the longest mission fits the row on the narrowest display
constexpr Rgba kDarkPanel{0.16f, 0.18f, 0.24f, 0.92f};
constexpr Rgba kBarPrevious{1, 1, 1, 0.45f};
constexpr Rgba kVideoEdge{0.33f, 0.25f, 0.7f};
constexpr Rgba kVideoStrick{1, 1, 1, 0.4f};
constexpr Rgba kGoodDone{0.26f, 0.52f, 0.32f, 0.95f};
constexpr const char* kLineSkeleton = "Skeletons/UI/TitleLine";

// The rarities in value order, as the store's art shows them; the settings' colours are the same.
constexpr std::array<Rgba, 10> kRarityColors{{{0.55f, 0.62f, 0.7f},
                                              {0.2f, 0.6f, 1},
                                              {0.2f, 0.8f, 0.45f},
                                              {0.65f, 0.35f, 0.95f},
                                              {1, 0.7f, 0.15f},
                                              {0.15f, 0.8f, 0.85f},
                                              {1, 0.5f, 0.25f},
                                              {0.95f, 0.3f, 0.65f},
                                              {0.95f, 0.25f, 0.2f},
                                              {0.35f, 0.3f, 0.85f}}};

// The cast makes the enum's value the index, so a new rarity needs its colour at the matching
// place in the table. at() throws for a value outside the ten entries instead of reading past
// them.
Rgba RarityColor(Rarity rarity) { return kRarityColors.at(static_cast<size_t>(rarity)); }

// A bar that fills from the left.
Node& AddFill(GameObject& parent, std::string_view name, Rgba color) {
  // The fill reveals part of a full-size image rather than resizing it, so the rounded ends aren't
  // squeezed at low progress. The Node is the handle through which a panel sets the progress.
  GameObject& object = engine::AddStretched(parent, name);
  Image& image = AddImage(object, UiArt::Pill(), color, Image::Type::Filled);
  image.fillMethod = Image::FillMethod::Horizontal;
  return object.AddComponent<Node>();
}

// `speed` is the upper limit and half of it the lower one: 700 gives particles between 350 and
// 700. Each shrinks to 0.3 of its size, so one that starts at 20 ends at 6.
engine::ParticleSystem& AddBang(GameObject& parent, Rgba color, int count, float speed) {
  return AddBurst(parent, "Bang", {.size = {10, 10}},
                  {.duration = 0.5f,
                   .count = count,
                   .radius = 20,
                   .lifetime = {0.35f, 0.6f},
                   .speed = {speed * 0.5f, speed},
                   .size = {12, 26},
                   .color = color,
                   .endScale = 0.3f});
}

// A badge that the panels stretch: a coloured ground, its title over it.
void BuildBadge(GameObject& root, Node*& background, Text*& title, float width, Rgba color) {
  // `background` and `title` are references to the panel's own pointer fields, so the calls below
  // fill the panel directly. The panel must already exist when this is called.
  engine::PlaceRect(root, {.size = {width, 64}});
  background = &AddStretchedImage(root, "Background", UiArt::Panel(), color);
  title = &AddLabel(engine::AddStretched(root, "Title"), "{0}", kTextSize);
}

void BuildRarityPanel(GameObject& root) {
  auto& panel = root.AddComponent<RarityPanel>();
  BuildBadge(root, panel.background, panel.rarityText, 200, RarityColor(Rarity::Basic));
  // The badge reaches 32 below its centre, and the line's top is at -53, which leaves a gap of 21.
  panel.lineSpine = &AddSpine(root, "Line", {.position = {0, -56}, .size = {560, 6}}, kLineSkeleton);
}

void BuildRaritySpine(GameObject& root) {
  engine::PlaceRect(root, {.size = {760, 760}});
  auto& bursts = root.AddComponent<RaritySpine>();
  // Every burst has the same place and size and loops "Hidden" from the start, so the pile shows
  // nothing until the widget plays one of them. AddSpine checks both animation names while
  // building, so data without them fails here and not when a reward is shown.
  const auto add = [&root](std::string_view name, Rarity rarity) {
    return &AddSpine(
        root, name, {.size = {760, 760}}, "Skeletons/UI/RarityBurst",
        {.color = RarityColor(rarity), .starting = "Hidden", .plays = {RaritySpine::animationName}});
  };
  bursts.spineRare = add("Rare", Rarity::Rare);
  bursts.spineUnique = add("Unique", Rarity::Unique);
  bursts.spineEpic = add("Epic", Rarity::Epic);
  bursts.spineLegendary = add("Legendary", Rarity::Legendary);
  bursts.spineVideo = add("Video", Rarity::Video);
  bursts.spineMythic = add("Mythic", Rarity::Mythic);
}

// A pair of stars on each side of the top and the bottom title, one pair per rarity.
void BuildStoreTitleSpines(GameObject& root) {
  engine::PlaceRect(root, {.size = {1080, 420}});
  auto& controller = root.AddComponent<StoreTitleSpinesController>();
  GameObject& top = engine::AddRect(root, "Top", {.position = {0, 150}, .size = {1080, 90}});
  GameObject& down = engine::AddRect(root, "Down", {.position = {0, -110}, .size = {1080, 90}});
  // The loop pushes in the order of the rarity values, so index i in either list is the spine of
  // rarity i. Skipping a rarity would shift all the later ones. The spines of one row lie on the
  // same spot, told apart by their colour and by which one plays.
  for (size_t rarity = 0; rarity < kRarityColors.size(); ++rarity) {
    const std::string name = std::to_string(rarity);
    const Rgba color = kRarityColors[rarity];
    // `plays` only refers to its names; their array lives as long as this local, so the look must
    // not be kept beyond one pass of the loop.
    const SpineLook look{.color = color, .plays = {StoreTitleSpinesController::spineAnimationName}};
    controller.topSpines.push_back(
        &AddSpine(top, name, {.position = {-330, 0}, .size = {72, 72}}, "Skeletons/UI/TitleOrnament", look));
    controller.downSpines.push_back(
        &AddSpine(down, name, {.position = {330, 0}, .size = {72, 72}}, "Skeletons/UI/TitleOrnament", look));
  }
  controller.lineSpine = &AddSpine(root, "Line", {.position = {0, -160}, .size = {560, 6}}, kLineSkeleton,
                                   {.plays = {StoreTitleSpinesController::spineAnimationName}});
}

void BuildClothTypePanel(GameObject& root) {
  auto& panel = root.AddComponent<ClothTypePanel>();
  const Rgba color{1, 0.6f, 0.2f};
  // The same badge as the rarity panel's, but with a plain image for the line, so that it can be
  // coloured like any other Node.
  BuildBadge(root, panel.background, panel.titleText, 200, color);
  panel.line = &AddNodeImage(root, "Line", {.position = {0, -56}, .size = {560, 6}}, UiArt::Pill(), color);
  // The panel keeps the colour that the background and the line were built with; the three have to
  // agree.
  panel.panelColor = color;
}

void BuildSkinTonePanel(GameObject& root) {
  // Button i sets skin tone i, so it shows that tone's colour.
  constexpr float kStep = 130;
  engine::PlaceRect(root, {.size = {kStep * kSkinTones.size(), 130}});
  auto& panel = root.AddComponent<SkinTonePanel>();
  for (size_t i = 0; i < kSkinTones.size(); ++i) {
    // Centres the row on the root. With four tones the buttons stand at -195, -65, 65 and 195;
    // with five, at -260, -130, 0, 130 and 260. Dividing by 2.0f keeps the half step that an even
    // count needs.
    const float x = (static_cast<float>(i) - (kSkinTones.size() - 1) / 2.0f) * kStep;
    GameObject& object = engine::AddRect(root, "SkinTone", {.position = {x, 0}, .size = {110, 110}});
    // Added directly and not as decor, because this face is what the pointer has to hit and what
    // the button tints when pressed.
    auto& face = object.AddComponent<Image>();
    face.sprite = UiArt::Icon("circle");
    face.color = kSkinTones[i];
    auto& button = object.AddComponent<SkinToneButton>();
    button.targetGraphic = &face;
    button.pressedColor = {0.86f, 0.86f, 0.86f, 1};
    // The frame is 128 wide around a circle of 110, so it stands out by 9 on each side. It starts
    // hidden, as no tone is chosen yet.
    button.selectedImage =
        &AddNodeImage(object, "Selected", {.size = {128, 128}}, UiArt::Frame(), UiArt::kAccent);
    button.selectedImage->gameObject().SetActive(false);
    // `button` is itself a reference, so the capture refers to the component and stays valid after
    // this pass of the loop ends.
    button.pointerClick.Add([&button] { button.OnSkinElementButtonClicked(); });
    // The position in this list is the tone's index, so the buttons must be added in the order of
    // kSkinTones.
    panel.skinToneElements.push_back(&button);
  }
}

// Two upgrade strips side by side fit the narrowest display.
constexpr Vector2 kUpgradeStrip{370, 150};

// The look of a strip button, with a face stretched to the top edge so that it can sink.
template <class Button>
Button& AddUpgradeStrip(GameObject& parent, std::string_view name, Vector2 position) {
  GameObject& object = engine::AddRect(parent, name, {.position = position, .size = kUpgradeStrip});
  auto& button = object.AddComponent<Button>();
  // DressStripButton has to come first: it creates the foreground that the next line stretches.
  DressStripButton(button, kUpgradeStrip);
  engine::StretchRect(button.foreground->gameObject(), {.bottom = 6});
  button.buttonScale = {};  // the buttons scale themselves
  return button;
}

UpgradeButtonSpine& AddButtonSpine(GameObject& parent, std::string_view name, const Placement& placement,
                                   std::string_view data) {
  // The upgrades screen replays each of them under either button's name.
  return AddSpine<UpgradeButtonSpine>(
      parent, name, placement, data,
      {.plays = {UpgradeButton::spineIdleName, UpgradeRewardButton::spineIdleName}});
}

void BuildUpgradeButtonContainer(GameObject& root) {
  // 370 + 20 by 150 + 20 gives 390 by 170, the size that the upgrades screen also asks for, so
  // strips in neighbouring containers stay 20 apart.
  engine::PlaceRect(root, {.size = kUpgradeStrip + Vector2{20, 20}});
  auto& container = root.AddComponent<UpgradeButtonContainer>();

  // Both strips sit at the centre of the container, one over the other, so only one of them should
  // be active at a time. The coin strip is the one on show at first.
  auto& coins = AddUpgradeStrip<UpgradeButton>(root, "UpgradeButton", {});
  GameObject& coinFace = coins.foreground->gameObject();
  // The description keeps below the strick, the price below the description.
  coins.descriptionText = &AddLabel(coinFace, "Description",
                                    {.position = {0, 20}, .size = {kUpgradeStrip.x - 40, 44}}, "{0}", 30);
  coins.activeDescriptionColor = UiArt::kText;
  coins.unactiveDescriptionColor = {0.9f, 0.9f, 0.92f, 0.8f};
  // Two coins on one spot, one for each state of the button; swapping which is active changes the
  // look without touching the layout.
  coins.activeCoin = &AddNodeIcon(coinFace, "coin", {.position = {-90, -26}, .size = {56, 56}});
  coins.unactiveCoin = &AddNodeIcon(coinFace, "coin", {.position = {-90, -26}, .size = {56, 56}});
  coins.unactiveCoin->gameObject().SetActive(false);
  coins.priceText = &AddShadowText(coinFace, "Price", {.position = {30, -26}, .size = {220, 60}}, "0", 44);
  // Centred on the coin and slightly larger, so the spark plays around it. As a child of the face
  // it moves along when the face sinks.
  coins.spine = &AddButtonSpine(coinFace, "Spark", {.position = {-90, -26}, .size = {64, 64}},
                                "Skeletons/UI/UpgradeSpark");
  // A child of the button and not of its face, so the light stays in place when the face sinks.
  coins.spineLight =
      &AddButtonSpine(coins.gameObject(), "Light", {.size = kUpgradeStrip}, "Skeletons/UI/UpgradeLight");

  auto& video = AddUpgradeStrip<UpgradeRewardButton>(root, "UpgradeRewardButton", {});
  // Both states get the same colours, so the reward button looks alike whether available or not.
  video.activeColors = {kVideoEdge, UiArt::kGem, kVideoStrick};
  video.unactiveColors = video.activeColors;
  video.SetAvailability(true);
  GameObject& videoFace = video.foreground->gameObject();
  video.descriptionText = &AddLabel(videoFace, "Description",
                                    {.position = {0, 20}, .size = {kUpgradeStrip.x - 40, 44}}, "{0}", 30);
  AddNodeIcon(videoFace, "video", {.position = {-40, -26}, .size = {56, 56}});
  video.spineArrow = &AddButtonSpine(videoFace, "Arrow", {.position = {40, -26}, .size = {56, 56}},
                                     "Skeletons/UI/UpgradeArrow");
  video.spineLight =
      &AddButtonSpine(video.gameObject(), "Light", {.size = kUpgradeStrip}, "Skeletons/UI/UpgradeLight");
  video.gameObject().SetActive(false);

  container.upgradeButton = &coins;
  container.upgradeRewardButton = &video;
  // On the container and not on a strip, so the burst can play on whichever strip is showing, even
  // if they are swapped meanwhile.
  container.particle = &AddBang(root, UiArt::kCoin, 24, 700);
}

// A piece of a mission's row that stretches with the row, `left` and `right` in from its edges.
GameObject& AddRowPiece(GameObject& row, std::string_view name, float left, float right, float y,
                        float height) {
  // The empty placement is only a start: the anchors tie the piece to both edges of the row and
  // the offsets then set its corners relative to them, so the anchors must be set first. The bar,
  // with 40, 290, -50 and 44, runs from 40 inside the left edge to 290 inside the right one and
  // from y = -72 to -28, whatever the row's width.
  GameObject& object = engine::AddRect(row, name, {});
  auto& rect = object.RequireComponent<engine::RectTransform>();
  rect.SetAnchors(anchor::kLeft, anchor::kRight);
  rect.SetOffsets({left, y - height / 2}, {-right, y + height / 2});
  return object;
}

// The rows stretch across the missions' list, leaving room on both sides for the shift to the left with
// which the list aligns them; the description takes the top line, the bar, the reward and the skip the
// bottom one.
void BuildMissionPanel(GameObject& root) {
  constexpr float kShiftRoom = 2 * 100;
  constexpr float kPad = 40;
  constexpr float kLowerY = -50;
  // With anchors on both edges the width counts as a difference from the parent's, so -200 makes
  // the row 200 narrower than the list: 800 in a list of 1000.
  engine::PlaceRect(root, {.size = {-kShiftRoom, 210}});
  root.RequireComponent<engine::RectTransform>().SetAnchors(anchor::kLeft, anchor::kRight);
  auto& panel = root.AddComponent<MissionPanel>();
  // Set before the row's image is built, which takes its first colour from the panel.
  panel.activeColor = kDarkPanel;
  panel.completedColor = kGoodDone;
  panel.parent = &AddStretchedImage(root, "Row", UiArt::Panel(), panel.activeColor);

  panel.description = &AddLabel(AddRowPiece(root, "Description", kPad, kPad, 20, 60), "{0}", kRowTextSize,
                                engine::UIText::Alignment::Left);
  // The bar stops 290 short of the right edge, exactly where the reward's text begins: that is
  // centred at -245 and 90 wide, so it spans -290 to -200.
  GameObject& bar = AddRowPiece(root, "Bar", kPad, 290, kLowerY, 44);
  panel.progressBarBackground = &bar.AddComponent<Node>();
  AddImage(bar, UiArt::Pill(), kBarGround);
  // The order of these calls is the order of the layers: the ground, the earlier progress, the
  // current one, the highlight and the text on top.
  panel.progressBarPrevious = &AddFill(bar, "Previous", kBarPrevious);
  panel.progressBarCurrent = &AddFill(bar, "Current", UiArt::kGem);
  panel.progressBarHighlight = &AddStretchedImage(bar, "Highlight", UiArt::Pill(), Rgba::White());
  panel.progressText = &AddLabel(engine::AddStretched(bar, "Progress"), "{0}/{1}", 30);

  // Leaves the size empty, so each caller must set one before using the placement.
  const auto atRight = [](float x) {
    return Placement{.position = {x, kLowerY}, .size = {}, .anchor = anchor::kRight};
  };
  Placement reward = atRight(-245);
  reward.size = {90, 50};
  panel.rewardText = &AddLabel(root, "Reward", reward, "{0}", kTextSize);
  Placement icon = atRight(-180);
  icon.size = {64, 64};
  panel.gemIcon = &AddNodeIcon(root, "gem", icon);
  // The check takes over the gem's spot at a larger size and starts hidden, since it belongs to a
  // completed mission.
  icon.size = {76, 76};
  panel.checkIcon = &AddSpine(root, "Check", icon, "Skeletons/UI/MissionCheck", {.plays = {"Lock", "Idle"}});
  panel.checkIcon->gameObject().SetActive(false);

  Placement skipPlace = atRight(-80);
  skipPlace.size = {130, 76};
  GameObject& skip = engine::AddRect(root, "Skip", skipPlace);
  auto& skipButton = skip.AddComponent<ExtendedButton>();
  DressButton(skipButton, UiArt::kGem);
  AddNodeIcon(skip, "video", {.size = {48, 48}});
  // The click goes to the panel itself, so whoever nests the row needn't connect this button.
  skipButton.pointerClick.Add([&panel] { panel.OnSkipButtonClicked(); });
  panel.skipButton = &skipButton;
}

void BuildLocationProgressPanel(GameObject& root) {
  engine::PlaceRect(root, {.size = kLocationPanelSize});
  auto& panel = root.AddComponent<LocationProgressPanel>();
  // All the backgrounds lie on one spot, and only the one named "NewYork" starts active. The
  // comparison uses the name given in the calls below, so renaming that one here would leave every
  // background hidden at first.
  const auto add = [&root](std::string_view name, Rgba color) {
    Spine& spine = AddSpine(root, name, {.size = kLocationPanelSize}, "Skeletons/UI/LocationBackground",
                            {.color = color.WithAlpha(0.7f), .starting = "Idle"});
    spine.gameObject().SetActive(name == "NewYork");  // until a location is shown
    return &spine;
  };
  auto& spines = panel.backgroundSpines;
  spines.newYork = add("NewYork", {0.35f, 0.55f, 0.95f});
  spines.wildWest = add("WildWest", {0.95f, 0.55f, 0.25f});
  spines.forest = add("Forest", {0.3f, 0.75f, 0.35f});
  spines.beach = add("Beach", {1, 0.82f, 0.45f});
  spines.bridge = add("Bridge", {0.9f, 0.35f, 0.3f});
  spines.egypt = add("Egypt", {0.95f, 0.75f, 0.3f});
  spines.moon = add("Moon", {0.6f, 0.6f, 0.85f});
  spines.cave = add("Cave", {0.55f, 0.42f, 0.35f});
  // A margin of 24 on each side lets the location's coloured background show as a frame around the
  // dark ground.
  AddStretchedImage(root, "Ground", UiArt::Panel(), kDarkPanel, {24, 24, 24, 24});

  panel.cityNameText = &AddLabel(root, "City", {.position = {0, 56}, .size = {700, 60}}, "CITY", 46);
  GameObject& bar = engine::AddRect(root, "Progress", {.position = {0, -6}, .size = {640, 46}});
  panel.progressBackground = &bar.AddComponent<Node>();
  AddImage(bar, UiArt::Pill(), kBarGround);
  panel.progressLine = &AddFill(bar, "Line", UiArt::kCoin);
  // Starts the bar empty, so a panel that hasn't been given its progress yet doesn't look
  // complete.
  panel.progressLine->SetProgress(0);
  panel.progressPercentageText = &AddLabel(engine::AddStretched(bar, "Percentage"), "{0}%", 32);

  GameObject& coins = engine::AddRect(root, "Coins", {.position = {0, -64}, .size = {400, 60}});
  // The coin and its amount hang under one Node, so the panel can hide the whole line at once.
  panel.coinsParent = &coins.AddComponent<Node>();
  AddNodeIcon(coins, "coin", {.position = {-70, 0}, .size = {52, 52}});
  panel.coinsText = &AddLabel(coins, "Target", {.position = {40, 0}, .size = {200, 56}}, "{0}", kTextSize);
}

// Shared by the flying coin and the flying gem: T needs only a `bangParticle` field that takes the
// burst. The icon is drawn as a simple image, because slicing is for stretched panels.
template <class T>
void BuildCurrencyToCounter(GameObject& root, std::string_view icon, Rgba color) {
  engine::PlaceRect(root, {.size = {80, 80}});
  AddImage(root, UiArt::Icon(icon), Rgba::White(), Image::Type::Simple);
  auto& flight = root.AddComponent<T>();
  flight.bangParticle = &AddBang(root, color, 16, 500);
}

void BuildNotEnoughTextEffect(GameObject& root) {
  engine::PlaceRect(root, {.size = {640, 90}});
  auto& effect = root.AddComponent<NotEnoughTextEffect>();
  effect.notEnoughText = &AddShadowText(root, "Text", {.size = {640, 90}}, "NOT ENOUGH GEMS", 48);
  // Recolours only the front layer of the text, so the shadow keeps its own shade and the words
  // stay readable.
  effect.notEnoughText->frontText->SetColor(UiArt::kRefusal);
}

}  // namespace

// NestWidget builds its path with WidgetPath, so the names given that way must match what the
// screens ask for. The counters and the refusal text are registered under full paths of their own
// and have to be requested by those.
void RegisterUiPanels() {
  const auto Register = [](std::string_view path, engine::Templates::Recipe recipe) {
    engine::Templates::Register(path, std::move(recipe));
  };
  Register(WidgetPath("RarityPanel"), BuildRarityPanel);
  Register(WidgetPath("RaritySpine"), BuildRaritySpine);
  Register(WidgetPath("StoreTitleSpines"), BuildStoreTitleSpines);
  Register(WidgetPath("ClothTypePanel"), BuildClothTypePanel);
  Register(WidgetPath("SkinTonePanel"), BuildSkinTonePanel);
  Register(WidgetPath("UpgradeButtonContainer"), BuildUpgradeButtonContainer);
  Register(WidgetPath("MissionPanel"), BuildMissionPanel);
  Register(WidgetPath("LocationProgressPanel"), BuildLocationProgressPanel);
  Register("Prefabs/UI/CoinToCounter",
           [](GameObject& root) { BuildCurrencyToCounter<CoinToCounter>(root, "coin", UiArt::kCoin); });
  Register("Prefabs/UI/GemsToCounter",
           [](GameObject& root) { BuildCurrencyToCounter<GemsToCounter>(root, "gem", UiArt::kGemLight); });
  Register("Prefabs/UI/NotEnoughTextEffect", BuildNotEnoughTextEffect);
}

}  // namespace Velora::Content
