/*
 * Builds the object trees of two full screens and six popups in code and registers each builder
 * under a name in the screens folder. A builder gets the root object, adds the view component with
 * its show and hide times, then adds the children and stores pointers to those that the view must
 * reach in its public fields. Clicks travel the other way: a button's pointerClick holds a lambda
 * with a reference to the view and calls one of its handlers. The popups share one frame of
 * dimming layer and panel, so their positions are measured from the panel's centre, while Gift and
 * Missions lay out against the root or a stretched child of it.
 */
#include "content/templates/ui_popups.h"

#include <memory>
#include <string>

#include "content/templates/screens_overlays.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeletal.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/widgets/small_widgets.h"

namespace Velora::Content {

using namespace UiKit;
using Application::Entities::ExplosionBox;
using Application::Entities::ExtendedButton;
using Application::Entities::RateStarButton;
using Application::Entities::StripButton;
using engine::UIText;
using Velora::Entities::Button;
namespace Screens = Application::Screens;
namespace Popups = Application::Popups;

namespace {

// Seconds. The pause's show ends within the 0.2 s after which the pause holds every tween still.
constexpr float kScreenShowTime = 0.2f;
constexpr float kScreenHideTime = 0.2f;
// Pause uses this show time too, so raising it to 0.2 or more breaks the bound given above. Pause
// does not use the hide time below; it passes 0 instead.
constexpr float kPopupShowTime = 0.15f;
constexpr float kPopupHideTime = 0.15f;

constexpr Rgba kPanelGround{0.11f, 0.12f, 0.17f, 0.88f};
constexpr int kTitleFont = 96;
constexpr int kPopupTitleFont = 78;  // a popup's title stays clear of its close button
constexpr int kRowFont = 50;
constexpr Vector2 kMainButton{560, 170};
// Also the size of plain buttons, such as Pause's restart, and not of video offers alone.
constexpr Vector2 kOfferButton{620, 150};
constexpr Vector2 kCloseButton{110, 110};
// A popup's panel is as wide as the narrowest display leaves room for, its close button inside the margin.
constexpr float kPopupWidth = 780;

// A quiet text button: no face, only its label, which the caller adds.
ExtendedButton& AddTextButton(GameObject& parent, std::string_view name, const Placement& placement) {
  // The image is invisible but still gives the button a graphic as large as its whole rectangle,
  // so a touch beside the letters of the label counts as well.
  GameObject& object = engine::AddRect(parent, name, placement);
  object.AddComponent<Image>().color = kClear;
  auto& button = object.AddComponent<ExtendedButton>();
  // Pressing shrinks the button to 0.9; both release and exit bring it back to 1. Without the exit
  // case a finger that slides off the button would leave it small.
  button.buttonScale.onPointerDown = {0.9f, 0.08f};
  button.buttonScale.onPointerUp = {1, 0.08f};
  button.buttonScale.onPointerExit = {1, 0.08f};
  return button;
}

// The dimming layer and the panel of a popup; answers the panel.
GameObject& AddPopupFrame(GameObject& root, Popups::Popup& popup, Vector2 size, std::string_view title) {
  // Added before the panel, so that it lies behind it. The popup gets the two layers as separate
  // nodes, background and foreground, and can therefore animate each in its own way.
  GameObject& dim = engine::AddStretched(root, "Background");
  dim.AddComponent<Image>().color = kDim;  // it also keeps the pointer from what lies below
  popup.background = &dim.AddComponent<Node>();
  auto& panel = AddImage(root, "Panel", {.size = size}, UiArt::Panel(), kPanelGround);
  popup.foreground = &panel.gameObject().AddComponent<Node>();
  // The title's width leaves 150 free on both sides. On a panel 780 wide it is 480 wide and ends
  // at x = 240, while the close button, centred at 340 and 110 wide, begins at 285.
  AddShadowText(panel.gameObject(), "Title", {.position = {0, size.y / 2 - 110}, .size = {size.x - 300, 130}},
                title, kPopupTitleFont);
  // Callers place their children from the panel's centre: on a panel 900 high, y runs from 450 at
  // the top to -450 at the foot.
  return panel.gameObject();
}

// The round close button in the panel's top right corner.
ExtendedButton& AddCloseButton(GameObject& panel, Vector2 panelSize) {
  // On a panel of 780 by 860 the centre falls at (340, 380). Half the button is 55 and the inset
  // 50, so it juts out 5 past both edges. The click is left to the caller, and the size is a
  // parameter of its own because Settings passes a smaller one than its panel has.
  return AddButton(panel, "Close",
                   {.position = {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, .size = kCloseButton},
                   UiArt::kRefusal, "X");
}

// A settings row: a label on the left and a switch widget on its right. Answers the row, which shows or
// hides the two together.
Node& AddSettingsRow(GameObject& panel, std::string_view widget, std::string_view label, float y) {
  // The row is named after its widget, "ToggleMusic" giving "ToggleMusicRow". Measured from the
  // row's centre, the label takes -380 to 20 and the switch 150 to 290, so a longer label has some
  // room before it meets the switch. No click is wired here.
  GameObject& row =
      engine::AddRect(panel, std::string(widget) + "Row", {.position = {0, y}, .size = {760, 120}});
  AddShadowText(row, "Label", {.position = {-180, 0}, .size = {400, 90}}, label, kRowFont);
  NestWidget<Button>(row, widget, {.position = {220, 0}, .size = {140, 76}});
  return row.AddComponent<Node>();
}

// Gift

void AddGiftBox(GameObject& root, Screens::Gift& screen) {
  // The animation names come from the screen's own constants, so the spine and the code that plays
  // it cannot drift apart. As the first child, the glow lies behind the box.
  screen.backgroundGlowSpine = &AddSpine(
      root, "Glow", {.position = {0, 200}, .size = {760, 760}}, "Skeletons/UI/GiftGlow",
      {.fading = true, .plays = {Screens::Gift::glowSpineAnimationName, Screens::Gift::openAnimationName}});

  // Holds both the whole box and its burst pieces, so that the screen can move or hide the two
  // through one node.
  GameObject& container = engine::AddRect(root, "Boxes", {.position = {0, 200}, .size = {400, 400}});
  screen.boxesContainer = &container.AddComponent<Node>();

  // The box is authored at a hundred times its size, as its burst pieces are a hundredth of it.
  GameObject& box = engine::AddRect(container, "Box", {.size = {4, 4}});
  // The 4 by 4 rectangle becomes 400 by 400, the size of the container.
  box.transform().SetLocalScale({100, 100, 100});
  screen.normalBox = &box.AddComponent<Node>();
  screen.normalBoxAnimator = &box.AddComponent<engine::Animator>();
  GameObject& picture =
      AddImage(box, "Picture", {.size = {320, 320}}, UiArt::Icon("gift"), Rgba::White(), Image::Type::Simple)
          .gameObject();
  // Undoes the parent's scale: 320 * 0.01 * 100 is 320 again. The two factors must be changed
  // together, or the picture's size changes with them.
  picture.transform().SetLocalScale({0.01f, 0.01f, 0.01f});

  // A sibling of the box and not its child: the scale of 100 does not reach it, its sizes are in
  // plain units, and it can stay visible when the box is hidden.
  GameObject& burst = engine::AddRect(container, "Burst", {.size = {320, 320}});
  // Four quarters of a square, each turned 90 degrees further than the one before. At 80 from the
  // centre and 150 wide, a piece covers 5 to 155 on each axis, which leaves a seam of 10 between
  // neighbours.
  const struct {
    Vector2 position;
    float turn;
  } pieces[] = {{{-80, 80}, 0}, {{80, 80}, 90}, {{80, -80}, 180}, {{-80, -80}, 270}};
  int index = 0;
  // The index serves the names alone, "Piece0" to "Piece3".
  for (const auto& piece : pieces) {
    Image& part =
        AddImage(burst, "Piece" + std::to_string(index++), {.position = piece.position, .size = {150, 150}},
                 UiArt::Panel(), UiArt::kRefusal.WithAlpha(0.9f));
    part.gameObject().transform().SetLocalEulerAngles({0, 0, piece.turn});
    part.gameObject().AddComponent<Node>();
  }
  // Added once its four children are in place. It is given no pointers to them here.
  screen.explosionBox = &burst.AddComponent<ExplosionBox>();

  // Invisible and larger than the box, 640 by 700 around the same centre, so a tap near the box
  // opens it as well.
  auto& open = AddTextButton(root, "Open", {.position = {0, 200}, .size = {640, 700}});
  // The lambda keeps a reference to the view, which sits on the root above this button. A handler
  // moved to an object that can outlive the root would be left with a dangling reference.
  open.pointerClick.Add([&screen] { screen.OnOpenButtonClicked(); });
  screen.buttons.open = &open;
  screen.texts.tapToOpen =
      &AddLabel(root, "TapToOpen", {.position = {0, -220}, .size = {800, 100}}, "TAP TO OPEN", 64);
}

void AddGiftReward(GameObject& root, Screens::Gift& screen) {
  screen.texts.title =
      &AddShadowText(root, "Title", {.position = {0, 620}, .size = {900, 150}}, "YOUR GIFT!", kTitleFont);
  GameObject& reward = engine::AddRect(root, "Reward", {.position = {0, 150}, .size = {600, 200}});
  screen.rewardParent = &reward.AddComponent<Node>();
  // Coin and gem stand on the same spot, so only one of them should show. The builder hides
  // neither; the choice is left to the screen, which holds both.
  screen.coinImage = &AddNodeIcon(reward, "coin", {.position = {-130, 0}, .size = {140, 140}});
  screen.gemImage = &AddNodeIcon(reward, "gem", {.position = {-130, 0}, .size = {140, 140}});
  screen.texts.reward = &AddLabel(reward, "Amount", {.position = {70, 0}, .size = {300, 140}}, "{0}", 110);
}

void AddGiftButtons(GameObject& root, Screens::Gift& screen) {
  // One placement for the coin and the gem offer, as they take each other's place. Moving one
  // alone would make the screen look different by reward.
  const Placement offer{.position = {0, -300}, .size = kOfferButton};
  auto& coins = AddButton(root, "X2Coins", offer, UiArt::kGem, "x2 COINS", {.video = true, .fading = true});
  coins.pointerClick.Add([&screen] { screen.OnX2CoinsButtonClicked(); });
  screen.buttons.x2CoinsButton = &coins;
  auto& gems = AddButton(root, "X2Gems", offer, UiArt::kGem, "x2 GEMS", {.video = true, .fading = true});
  gems.pointerClick.Add([&screen] { screen.OnX2GemsButtonClicked(); });
  screen.buttons.x2GemsButton = &gems;
  auto& freeBox = AddButton(root, "FreeBox", {.position = {0, -480}, .size = kOfferButton}, UiArt::kSkyDeep,
                            "ONE MORE BOX", {.video = true, .fading = true});
  // A badge on the corner, past the end of the label.
  AddNodeIcon(freeBox.gameObject(), "gift", {.position = {kOfferButton.x / 2, 50}, .size = {80, 80}});
  freeBox.pointerClick.Add([&screen] { screen.OnFreeBoxButtonClicked(); });
  screen.buttons.freeBox = &freeBox;

  // Covers y from -295 to -465 and so cuts into both offer rows, which take -225 to -375 and -405
  // to -555. It can therefore stand only where the offers are hidden. The template argument asks
  // for a plain Button in place of the ExtendedButton that AddButton otherwise gives.
  auto& collect = AddButton<Button>(root, "Collect", {.position = {0, -380}, .size = kMainButton},
                                    UiArt::kAccent, "COLLECT");
  collect.pointerClick.Add([&screen] { screen.OnCollectButtonClicked(); });
  screen.buttons.collect = &collect;

  auto& noThanks = AddTextButton(root, "NoThanks", {.position = {0, -660}, .size = {480, 120}});
  noThanks.pointerClick.Add([&screen] { screen.OnNoThanksButtonClicked(); });
  screen.buttons.noThanks = &noThanks;
  // The screen gets the label as well as the button, whose own image is invisible.
  screen.texts.noThanks = &AddLabel(noThanks.gameObject(), "Label", {.size = {460, 100}}, "NO, THANKS", 50);
}

// The order of the calls is the order of the siblings: the reward takes part of the box's area and
// has to come after it to lie on top.
void BuildGift(GameObject& root) {
  auto& screen = AddView<Screens::Gift>(root, kScreenShowTime, kScreenHideTime);
  AddGiftBox(root, screen);
  AddGiftReward(root, screen);
  AddGiftButtons(root, screen);
}

// Missions

void BuildMissions(GameObject& root) {
  auto& screen = AddView<Screens::Missions>(root, kScreenShowTime, kScreenHideTime);
  GameObject& parent = engine::AddStretched(root, "Content");
  // One group and one node over all the content, so that the screen can fade or move it as a whole
  // through `parent`.
  parent.AddComponent<engine::CanvasGroup>();
  screen.parent = &parent.AddComponent<Node>();

  screen.mainLabel =
      &AddShadowText(parent, "Title", {.position = {0, 640}, .size = {900, 150}}, "MISSIONS", kTitleFont);
  // As wide as the display inside its margins: the rows stretch with it.
  GameObject& list = engine::AddRect(parent, "List", {.position = {0, 320}, .size = {0, 660}});
  auto& listRect = list.RequireComponent<engine::RectTransform>();
  // With anchors on both sides, the x of the size delta is what is added to the parent's width: on
  // a parent 1000 wide the list is 1000 - 2 * kMargin. Vertically both anchors are at 0.5, so 660
  // is the plain height. The width of 0 given to AddRect is replaced here.
  listRect.SetAnchors({0, 0.5f}, {1, 0.5f});
  listRect.SetSizeDelta({-2 * kMargin, 660});
  // The list is left empty here; the screen gets it as the parent for its rows.
  screen.missionsParent = &list.AddComponent<Node>();

  GameObject& timer = engine::AddRect(parent, "Timer", {.position = {0, -300}, .size = {800, 180}});
  screen.timerParent = &timer.AddComponent<Node>();
  AddShadowText(timer, "Caption", {.position = {0, 45}, .size = {800, 80}}, "NEW MISSIONS IN", 50);
  screen.timeLeftText =
      &AddLabel(timer, "TimeLeft", {.position = {0, -45}, .size = {600, 90}}, "{0}:{1}:{2}", 72);

  // Has no label of its own, because two captions, "NEXT" and "OK", are stacked on it below. The
  // screen holds both and must show one at a time; the click is the same for either.
  auto& ok =
      AddButton<Button>(parent, "Continue", {.position = {0, -560}, .size = kMainButton}, UiArt::kAccent, "");
  ok.pointerClick.Add([&screen] { screen.OnNextButtonClicked(); });
  screen.buttonOK = &ok;
  screen.nextText = &AddShadowText(ok.gameObject(), "Next", {.size = {480, 110}}, "NEXT", kLabelFont);
  screen.okText = &AddShadowText(ok.gameObject(), "Ok", {.size = {480, 110}}, "OK", kLabelFont);

  // Stands on the same spot as the continue button, so the two are alternatives and must not show
  // together.
  auto& newMissions = AddButton(parent, "NewMissions", {.position = {0, -560}, .size = kOfferButton},
                                UiArt::kGem, "NEW MISSIONS", {.video = true});
  newMissions.pointerClick.Add([&screen] { screen.OnNewMissionsButtonClicked(); });
  screen.newMissionsButton = &newMissions;

  // Its way out when the video is declined: it goes on as the continue button does.
  auto& noThanks = AddTextButton(parent, "NoThanks", {.position = {0, -760}, .size = {480, 120}});
  AddLabel(noThanks.gameObject(), "Label", {.size = {460, 100}}, "NO, THANKS", 50);
  noThanks.pointerClick.Add([&screen] { screen.OnNextButtonClicked(); });
  screen.noThanksButton = &noThanks;
}

// Pause

void BuildPause(GameObject& root) {
  // The pause holds every tween still 0.2 s after it begins, and again when the game comes back from the
  // background: a hide begun in that time would never end, and one long frame back from the background can
  // pass the 0.2 s before the show has ended. So the hide takes no time, and the show locks no button.
  auto& popup = AddView<Popups::Pause>(root, kPopupShowTime, 0);
  popup.shouldLockContentOnStartShowing = false;
  constexpr Vector2 size{kPopupWidth, 900};
  // No close button is added to this panel: continue and restart are the two ways out that it
  // offers.
  GameObject& panel = AddPopupFrame(root, popup, size, "PAUSED");
  // The row takes y from 90 to 210 and the continue button begins at -55, which keeps the middle
  // of the panel empty.
  popup.vibrationToggle = &AddSettingsRow(panel, "ToggleVibration", "VIBRATION", 150);
  // The buttons keep clear of the middle of the display, where a touch lands on the dimming and does nothing.
  auto& resume = AddButton<Button>(panel, "Continue", {.position = {0, -140}, .size = kMainButton},
                                   UiArt::kAccent, "CONTINUE");
  resume.pointerClick.Add([&popup] { popup.OnContinueButtonClicked(); });
  popup.continueButton = &resume;
  // Reaches from -255 to -405, 30 below the continue button and 45 above the panel's foot at -450.
  // A further row would need a higher panel.
  auto& restart = AddButton<Button>(panel, "Restart", {.position = {0, -330}, .size = kOfferButton},
                                    UiArt::kSkyDeep, "RESTART");
  restart.pointerClick.Add([&popup] { popup.OnRestartButtonClicked(); });
  popup.restartButton = &restart;
}

// Settings

void BuildSettings(GameObject& root) {
  auto& popup = AddView<Popups::Settings>(root, kPopupShowTime, kPopupHideTime);
  // The full height, privacy row included. The close button is placed for a panel lower by
  // privacyRowHeight, so on the full panel it stands half that height below the usual corner spot.
  constexpr Vector2 size{kPopupWidth, Popups::Settings::panelHeight};
  GameObject& panel = AddPopupFrame(root, popup, size, "SETTINGS");
  // The rows step down by 120, which is a row's own height, so they touch without overlapping.
  // Only the vibration and developer rows are handed to the popup; it gets no node here by which
  // to hide music or sound.
  AddSettingsRow(panel, "ToggleMusic", "MUSIC", 340);
  AddSettingsRow(panel, "ToggleSound", "SOUND", 220);
  popup.vibrationToggle = &AddSettingsRow(panel, "ToggleVibration", "VIBRATION", 100);
  popup.developToggle = &AddSettingsRow(panel, "ToggleDevelop", "DEVELOPER", -20);

  AddShadowText(panel, "SensitivityLabel", {.position = {0, -120}, .size = {700, 80}}, "SENSITIVITY",
                kRowFont);
  // Nested by its template name, with no pointer handed to the popup.
  NestWidget<Node>(panel, "SensitivityScrollbar", {.position = {0, -210}, .size = {720, 110}});

  // Wider than the offers, so that the cup stands clear of the long label.
  const Vector2 leadersSize{kOfferButton.x + 140, kOfferButton.y};
  auto& leaders = AddButton(panel, "Leaderboards", {.position = {0, -350}, .size = leadersSize},
                            UiArt::kSkyDeep, "LEADERBOARDS");
  // The button is 760 wide, so the cup's centre falls at -320 and its left edge 20 inside the
  // button's end.
  AddNodeIcon(leaders.gameObject(), "cup", {.position = {-leadersSize.x / 2 + 60, 0}, .size = {80, 80}});
  leaders.pointerClick.Add([&popup] { popup.OnLeaderboardsButtonClicked(); });
  popup.leaderBoardsButton = &leaders;

  // The lowest row: the panel loses its height when there is no privacy button.
  auto& privacy = AddButton<Button>(panel, "Privacy", {.position = {0, -490}, .size = {420, 110}},
                                    UiArt::kAsphaltLight, "PRIVACY");
  privacy.pointerClick.Add([&popup] { popup.OnPrivacyButtonClicked(); });
  popup.privacyButton = &privacy;

  // Placed for the shorter panel too.
  AddCloseButton(panel, {size.x, size.y - Popups::Settings::privacyRowHeight}).pointerClick.Add([&popup] {
    popup.OnBackButtonClicked();
  });
}

// RateUs

void BuildRateUs(GameObject& root) {
  auto& popup = AddView<Popups::RateUs>(root, kPopupShowTime, kPopupHideTime);
  constexpr Vector2 size{kPopupWidth, 860};
  GameObject& panel = AddPopupFrame(root, popup, size, "RATE US");
  AddShadowText(panel, "Ask", {.position = {0, 180}, .size = {720, 90}}, "DO YOU LIKE THE GAME?", 52);

  GameObject& stars = engine::AddRect(panel, "Stars", {.position = {0, 20}, .size = {750, 160}});
  for (int k = 1; k <= 5; ++k) {
    // With k from 1 to 5 the centres fall at -300, -150, 0, 150 and 300, so five stars of 150 fill
    // the row's 750 exactly. A different count needs a new middle in place of 3 and a new row
    // width.
    auto& star = NestWidget<RateStarButton>(
        stars, "RateStarButton", {.position = {150.0f * static_cast<float>(k - 3), 0}, .size = {150, 150}});
    // k is captured by value, as each star must keep its own number after the loop has ended. The
    // handler gets 1 to 5, while the array below is indexed from 0.
    star.pointerClick.Add([&popup, k] { popup.OnStarsButtonClicked(k); });
    popup.starsButtons[static_cast<size_t>(k - 1)] = &star;
  }
  popup.spine = &AddSpine(stars, "Hint", {.size = {750, 180}}, "Skeletons/UI/RateHint",
                          {.fading = true, .plays = {Popups::RateUs::pressAnimationName}});

  GameObject& rate = engine::AddRect(panel, "Rate", {.position = {0, -230}, .size = {460, 140}});
  auto& rateButton = rate.AddComponent<StripButton>();
  // Must come before the placement below. Dressed last, the button would end in the middle of the
  // panel, over the row of stars that stands around y = 20.
  DressStripButton(rateButton, {460, 140});
  engine::PlaceRect(rate, {.position = {0, -230}, .size = {460, 140}});  // dressing centres it
  AddShadowText(rate, "Label", {.size = {420, 110}}, "RATE", kLabelFont);
  rateButton.pointerClick.Add([&popup] { popup.OnRateUsButtonClicked(); });
  popup.rateButton = &rateButton;

  const Vector2 corner{size.x / 2 - 50, size.y / 2 - 50};
  // Shares its centre with the close button, by the same inset of 50 that AddCloseButton uses; the
  // two must change together. At 120 against 110 it shows as a rim 5 wide, and it is added first
  // so that it lies behind the button.
  Image& ring = AddImage(panel, "Counter", {.position = corner, .size = {120, 120}}, UiArt::Icon("circle"),
                         UiArt::kText.WithAlpha(0.6f), Image::Type::Filled);
  ring.fillMethod = Image::FillMethod::Radial;
  popup.counter = &ring.gameObject().AddComponent<Node>();
  auto& close = AddCloseButton(panel, size);
  close.pointerClick.Add([&popup] { popup.OnBackButtonClicked(); });
  // RateUs is the one popup here that is given its close button as a field.
  popup.closeButton = &close;
}

// Exchange

void BuildExchange(GameObject& root) {
  auto& popup = AddView<Popups::Exchange>(root, kPopupShowTime, kPopupHideTime);
  constexpr Vector2 size{kPopupWidth, 980};
  GameObject& panel = AddPopupFrame(root, popup, size, "MORE COINS");
  GameObject& offer = engine::AddRect(panel, "Offer", {.position = {0, 170}, .size = {600, 180}});
  // Icon and amount are separate children, so the popup can change the number without touching the
  // picture.
  popup.coinsIcon = &AddNodeIcon(offer, "coin", {.position = {-150, 0}, .size = {140, 140}});
  popup.coinsPanelText = &AddLabel(offer, "Coins", {.position = {60, 0}, .size = {320, 130}}, "0", 100);

  // The empty label leaves the face free for the gem and the price, which are added as children
  // and shrink with the button when it is pressed.
  auto& purchase =
      AddButton(panel, "Purchase", {.position = {0, -80}, .size = kOfferButton}, UiArt::kAccent, "");
  AddNodeIcon(purchase.gameObject(), "gem", {.position = {-70, 0}, .size = {80, 80}});
  popup.gemsText =
      &AddLabel(purchase.gameObject(), "Gems", {.position = {50, 0}, .size = {200, 100}}, "0", 60);
  purchase.pointerClick.Add([&popup] { popup.OnExchangeButtonClicked(); });
  popup.purchaseButton = &purchase;

  auto& video = AddButton(panel, "Video", {.position = {0, -280}, .size = kOfferButton}, UiArt::kGem, "",
                          {.video = true});
  AddNodeIcon(video.gameObject(), "coin", {.position = {-30, 0}, .size = {70, 70}});
  // A second coin amount, apart from the one in the panel above: the popup has to set both, or
  // this one keeps its "0".
  popup.coinsButtonText =
      &AddLabel(video.gameObject(), "Coins", {.position = {100, 0}, .size = {220, 100}}, "0", 56);
  video.pointerClick.Add([&popup] { popup.OnAdButtonClicked(); });
  popup.adButton = &video;

  AddCloseButton(panel, size).pointerClick.Add([&popup] { popup.OnBackButtonClicked(); });
}

// GemsForAd

void BuildGemsForAd(GameObject& root) {
  auto& popup = AddView<Popups::GemsForAd>(root, kPopupShowTime, kPopupHideTime);
  constexpr Vector2 size{kPopupWidth, 820};
  GameObject& panel = AddPopupFrame(root, popup, size, "FREE GEMS");
  GameObject& offer = engine::AddRect(panel, "Offer", {.position = {0, 100}, .size = {600, 180}});
  popup.gemsIcon = &AddNodeIcon(offer, "gem", {.position = {-120, 0}, .size = {140, 140}});
  // A pattern with a slot for the amount, so the plus sign belongs to the template and not to the
  // value filled in.
  popup.gemsText = &AddLabel(offer, "Gems", {.position = {80, 0}, .size = {260, 130}}, "+{0}", 100);

  auto& video = AddButton(panel, "Video", {.position = {0, -200}, .size = kOfferButton}, UiArt::kGem, "GET",
                          {.video = true});
  video.pointerClick.Add([&popup] { popup.OnAdButtonClicked(); });
  popup.adButton = &video;
  AddCloseButton(panel, size).pointerClick.Add([&popup] { popup.OnBackButtonClicked(); });
}

// BonusRace

void BuildBonusRace(GameObject& root) {
  auto& popup = AddView<Popups::BonusRace>(root, kPopupShowTime, kPopupHideTime);
  constexpr Vector2 size{kPopupWidth, 600};
  GameObject& panel = AddPopupFrame(root, popup, size, "BONUS RACE");
  AddCloseButton(panel, size).pointerClick.Add([&popup] { popup.OnBackButtonClicked(); });
}

}  // namespace

void RegisterUiPopups() {
  // The strings are the names by which the templates are found, so renaming one means changing it
  // wherever it is asked for. A new screen needs a builder that takes the root and an entry here;
  // without the entry its builder is never used.
  RegisterIn(kScreensFolder, {{"Gift", BuildGift},
                              {"Missions", BuildMissions},
                              {"Pause", BuildPause},
                              {"Settings", BuildSettings},
                              {"RateUs", BuildRateUs},
                              {"Exchange", BuildExchange},
                              {"GemsForAd", BuildGemsForAd},
                              {"BonusRace", BuildBonusRace}});
}

}  // namespace Velora::Content
