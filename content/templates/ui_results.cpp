/*
 * Builds the object trees of the race's result screens, the revive offer and the duel popup, and
 * registers them in the screens folder. Complete and Lose are put together from the same helpers
 * for panel, reward row, offers, collect button and social buttons, which write straight into
 * fields of the screen's base classes, so a change to a helper reaches both. Many elements are
 * alternatives stacked on one spot: the builders place them all, and the screen, which holds
 * pointers to them, chooses what shows. The duel popup also gets a small rig with its own camera,
 * whose view is meant for a picture inside the panel.
 */
#include "content/templates/ui_results.h"

#include <memory>
#include <string>

#include "content/templates/screens_overlays.h"
#include "content/templates/showcase.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_kit.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/skeletal.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/flow/layers.h"
#include "game/progression/character_preview.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/widgets/small_widgets.h"

namespace Velora::Content {

using namespace UiKit;
using namespace Application::Screens;
using Application::Entities::BikeForAdButton;
using Application::Entities::ButtonCorner;
using Application::Entities::ButtonSocial;
using Application::Entities::CharacterPreview;
using Application::Entities::ExtendedButton;
using Application::Entities::ShareButton;
using Application::Entities::TimerButton;
using Application::Popups::PVP;
using engine::UIText;

namespace {

// Seconds. Revive's show must end by the 1.3 s at which its own timeline makes the buttons pressable.
constexpr float kResultShowTime = 0.3f;
constexpr float kResultHideTime = 0.25f;
// Twice as long as the other shows here and still 0.7 s within the bound given above.
constexpr float kReviveShowTime = 0.6f;
constexpr float kReviveHideTime = 0.2f;
constexpr float kPopupShowTime = 0.3f;
constexpr float kPopupHideTime = 0.2f;

constexpr Rgba kPanelGround{0.11f, 0.12f, 0.17f, 0.82f};
constexpr Rgba kVideoFace = UiArt::kGem;
constexpr int kTitleFont = 110;
constexpr Vector2 kMainButton{560, 170};
// Local to these templates: the popups' templates have a constant of the same name that is 620
// wide, so a change here does not reach them.
constexpr Vector2 kOfferButton{520, 150};
// Narrow enough for the narrowest display.
constexpr float kPanelWidth = 800;
// A result's heading panel stands below the location panel that the race's progress shows after the
// finish; the offers, the collect button and the social buttons follow it down to the foot.
constexpr float kResultPanelTop = 400;
constexpr float kResultPanelBottom = -250;
constexpr float kOffersY = -350;
// The bike offer is 380 high around -350 and so reaches down to -540. The collect button, 170
// high, begins at -580, which leaves 40 for the pulse.
constexpr float kCollectY = -665;  // far enough below the offers for the bike offer's picture, at its pulse
// The row is 150 high and begins at -765, 15 below the collect button's foot at -750.
constexpr float kSocialY = -840;
// The revive offer stands below the settings button and the level's bar.
constexpr float kRevivePanelTop = 600;
// The main buttons below it are centred at -400 and begin at -315, so the panel can grow downwards
// by less than 75 before it touches them.
constexpr float kRevivePanelBottom = -240;

// The preview rig of the duel offer stands far below the track, where only its own camera sees it.
constexpr Vector3 kPreviewRigPosition{0, -300, 0};

// The light that runs over an offer button every few seconds.
void AddShine(ExtendedButton& button, Vector2 size) {
  // Call it after the button is made, so that the light lies over the face and the label.
  // ButtonSpine sits on the outer object and the spine on a child, which lets the component switch
  // the spine without switching itself off.
  GameObject& object = engine::AddRect(button.gameObject(), "Shine", {.size = size});
  auto& shine = object.AddComponent<ButtonSpine>();
  shine.buttonSpine =
      &AddSpine(object, "Spine", {.size = size}, "Skeletons/UI/ButtonShine", {.plays = {"Idle"}});
}

// The coin (or gem) and the number that the race earned.
void AddRewardRow(GameObject& parent, FinishBase& screen, float y) {
  // Fills fields of FinishBase, so it serves every kind of result screen here. Call it once for a
  // screen, as a second call would replace the pointers and leave the first row without an owner
  // to update it. `y` is measured from the parent's centre.
  screen.coinImage = &AddNodeIcon(parent, "coin", {.position = {-120, y}, .size = {110, 110}});
  screen.rewardAmountText =
      &AddLabel(parent, "RewardAmount", {.position = {60, y}, .size = {260, 120}}, "{0}", 96);
}

// A panel that holds the heading of a result, from `top` down to `bottom`.
Node& AddPanel(GameObject& root, float top, float bottom) {
  // From 400 to -250 gives a centre of 75 and a height of 650. Children are measured from that
  // centre, so a heading at 245 in the panel stands at 320 on the root. Moving an edge moves all
  // of the panel's children with the centre.
  return AddNodeImage(root, "Panel",
                      {.position = {0, (top + bottom) / 2}, .size = {kPanelWidth, top - bottom}},
                      UiArt::Panel(), kPanelGround);
}

// The offers: one of them shows at a time.
void AddOffers(GameObject& root, Finish& screen) {
  // The offers are given no position, so all of them are centred here. The height of 380 is that
  // of the tallest, the bike.
  GameObject& offers = engine::AddRect(root, "VideoButtons", {.position = {0, kOffersY}, .size = {560, 380}});
  screen.videoButtonsRoot = &offers.AddComponent<Node>();

  auto& coins =
      AddButton(offers, "CoinsForVideo", {.size = kOfferButton}, kVideoFace, "x2 COINS", {.video = true});
  coins.pointerClick.Add([&screen] { screen.OnCoinsForWatchingVideoClicked(); });
  AddShine(coins, kOfferButton);
  screen.videoButtonCoins = &coins;

  // The 20 is fixed text. It has to be kept in step by hand with what the click handler grants.
  auto& gems =
      AddButton(offers, "GemsForVideo", {.size = kOfferButton}, kVideoFace, "+20 GEMS", {.video = true});
  gems.pointerClick.Add([&screen] { screen.OnGemsForWatchingVideoClicked(); });
  AddShine(gems, kOfferButton);
  screen.videoButtonGems = &gems;

  auto& missions = AddButton(offers, "MissionsForVideo", {.size = kOfferButton}, kVideoFace, "NEW MISSIONS",
                             {.video = true});
  missions.pointerClick.Add([&screen] { screen.OnNewMissionsForWatchingVideoClicked(); });
  AddShine(missions, kOfferButton);
  screen.videoButtonMissions = &missions;

  auto& bike = NestWidget<BikeForAdButton>(offers, "BikeForAdButton", {.size = {380, 380}});
  bike.pointerClick.Add([&screen] { screen.OnBikeForWatchingVideoClicked(); });
  screen.videoButtonBike = &bike;

  // The share button is given no click handler here, unlike the other offers.
  screen.buttonShare = &NestWidget<ShareButton>(offers, "ShareButton", {.size = {480, 150}});

  auto& rate = AddButton(offers, "RateGame", {.size = kOfferButton}, UiArt::kSkyDeep, "RATE US");
  AddNodeIcon(rate.gameObject(), "star", {.position = {-190, 0}, .size = {80, 80}});
  rate.pointerClick.Add([&screen] { screen.OnRateGameClicked(); });
  screen.rateGameButton = &rate;

  // All six lie on one spot, so any left active would cover or peep out from behind the one that
  // the screen picks. A new offer has to join this list, or it shows from the start.
  for (GameObject* offer : {&coins.gameObject(), &gems.gameObject(), &missions.gameObject(),
                            &bike.gameObject(), &screen.buttonShare->gameObject(), &rate.gameObject()}) {
    offer->SetActive(false);
  }
}

// Leaderboards and rating always; one social page at a time between them.
void AddSocialGroup(GameObject& root, Finish& screen) {
  GameObject& object =
      engine::AddRect(root, "SocialButtons", {.position = {0, kSocialY}, .size = {640, 150}});
  // The group and not the screen handles the clicks of this row; the screen only keeps a pointer
  // to the group.
  auto& group = object.AddComponent<SocialButtonsGroup>();
  screen.socialButtonsGroup = &group;
  // The buttons hang under a container and not directly under the group, so that the group can
  // hide them all and stay active itself.
  GameObject& container = engine::AddStretched(object, "Container");
  group.buttonsContainer = &container.AddComponent<Node>();

  // With centres at -220, 0 and 220 and buttons 140 wide, a gap of 80 stays between neighbours.
  auto& leaders =
      AddButton(container, "Leaders", {.position = {-220, 0}, .size = {140, 140}}, UiArt::kSkyDeep, "");
  AddNodeIcon(leaders.gameObject(), "cup", {.size = {96, 96}});
  leaders.pointerClick.Add([&group] { group.OnLeadersButtonClicked(); });

  auto& rate = AddButton(container, "Rate", {.position = {220, 0}, .size = {140, 140}}, UiArt::kSkyDeep, "");
  // Added before the star so that it lies behind it. At 200 on a button of 140 it reaches 30 past
  // each edge.
  group.rateSpineAnimation = &AddSpine(rate.gameObject(), "RateGlow", {.size = {200, 200}},
                                       "Skeletons/UI/RateButton", {.plays = {"Idle"}});
  AddNodeIcon(rate.gameObject(), "star", {.size = {96, 96}});
  rate.pointerClick.Add([&group] { group.OnRateButtonClicked(); });

  // One row for each social page: object name, face colour, mark, and the group's method to call.
  // A new page needs a row here and a method of that signature.
  const struct {
    const char* name;
    Rgba color;
    const char* mark;
    void (SocialButtonsGroup::*click)();
  } pages[] = {
      {"Instagram", {0.78f, 0.25f, 0.55f}, "IG", &SocialButtonsGroup::OnInstagramButtonClicked},
      {"Twitter", {0.2f, 0.6f, 0.9f}, "X", &SocialButtonsGroup::OnTwitterButtonClicked},
      {"Facebook", {0.23f, 0.35f, 0.6f}, "f", &SocialButtonsGroup::OnFacebookButtonClicked},
  };
  for (const auto& page : pages) {
    auto& button = AddButton(container, page.name, {.size = {140, 140}}, page.color, page.mark);
    // The method pointer is copied into the lambda, because `page` refers to a local table that is
    // gone by the time of a click. The group can be held by reference, as it is a component on an
    // object above the button.
    button.pointerClick.Add([&group, click = page.click] { (group.*click)(); });
    // The pages share the centre of the row and are all left active; showing one of them is up to
    // the group. Their order in its list is that of the table.
    group.interchangeableButtons.push_back(&button);
  }
}

// Leaves the click and the field to the caller, since the handlers differ: on Lose this button
// restarts. Revive does not use it, because its collect button stands elsewhere.
ExtendedButton& AddCollect(GameObject& root, std::string_view label) {
  return AddButton(root, "Collect", {.position = {0, kCollectY}, .size = kMainButton}, UiArt::kAccent, label);
}

// The rectangle only marks the spot; the spread comes from the radius. Stars shrink to a fifth
// over their life, so one that starts at 30 ends at 6.
engine::ParticleSystem& AddStars(GameObject& parent, Vector2 position) {
  return AddBurst(parent, "CupStars", {.position = position, .size = {10, 10}},
                  {.duration = 0.8f,
                   .count = 24,
                   .radius = 80,
                   .lifetime = {0.5f, 1},
                   .speed = {150, 350},
                   .size = {14, 30},
                   .color = UiArt::kCoin,
                   .endScale = 0.2f});
}

void BuildComplete(GameObject& root) {
  auto& screen = AddView<Complete>(root, kResultShowTime, kResultHideTime);
  // Everything from the heading to the reward row is a child of this panel and moves with it when
  // the screen animates it. The offers, collect and social buttons hang on the root and stay put.
  Node& panel = AddPanel(root, kResultPanelTop, kResultPanelBottom);
  screen.animatedParent = &panel;
  GameObject& top = panel.gameObject();

  screen.texts.win =
      &AddShadowText(top, "Win", {.position = {0, 245}, .size = {760, 150}}, "YOU WIN!", kTitleFont);
  // The tutorial has its own heading and its own cup, each on the same spot as the usual one. The
  // screen must show one of each pair.
  screen.texts.tutorialCompleted = &AddShadowText(
      top, "TutorialCompleted", {.position = {0, 245}, .size = {760, 150}}, "WELL DONE!", kTitleFont);
  // Added before the cups so that the rays lie behind them; the stars follow the cups and so fly
  // in front.
  screen.rays = &AddSpine(top, "Rays", {.position = {0, 55}, .size = {520, 520}}, "Skeletons/UI/CupRays",
                          {.plays = {"Idle"}});
  screen.defaultCup = &AddNodeIcon(top, "cup", {.position = {0, 55}, .size = {220, 220}});
  screen.tutorialCup = &AddNodeIcon(top, "crown", {.position = {0, 55}, .size = {220, 220}});
  screen.cupStars = &AddStars(top, {0, 55});
  screen.texts.place = &AddShadowText(top, "Place", {.position = {-30, -125}, .size = {140, 130}}, "1", 110);
  // A child of the place number, so that it moves and hides with it. Its offset of (95, 20) from
  // (-30, -125) puts it at (65, -105) in the panel, raised like a superscript. Number and ending
  // are separate texts and must be set together.
  screen.texts.ending = &AddShadowText(screen.texts.place->gameObject(), "Ending",
                                       {.position = {95, 20}, .size = {100, 80}}, "ST", 56);
  // In the panel's own measure: on the root the row stands at 75 - 250 = -175. The icon and number
  // reach down to -310 at most, 15 above the panel's lower edge at -325.
  AddRewardRow(top, screen, -250);

  AddOffers(root, screen);
  auto& collect = AddCollect(root, "COLLECT");
  collect.pointerClick.Add([&screen] { screen.OnCollectButtonClicked(); });
  screen.collectButton = &collect;
  AddSocialGroup(root, screen);
}

void BuildLose(GameObject& root) {
  auto& screen = AddView<Lose>(root, kResultShowTime, kResultHideTime);
  Node& panel = AddPanel(root, kResultPanelTop, kResultPanelBottom);
  screen.animatedParent = &panel;
  GameObject& top = panel.gameObject();

  screen.texts.title =
      &AddShadowText(top, "Title", {.position = {0, 200}, .size = {760, 160}}, "CRASHED!", kTitleFont);
  // Stands at the same height as the title and inside its width, so the crash heading and the
  // place number are alternatives. The "2" and "ND" are placeholders until the screen sets them.
  screen.texts.place = &AddShadowText(top, "Place", {.position = {-40, 200}, .size = {200, 180}}, "2", 150);
  screen.texts.placeEnding = &AddShadowText(screen.texts.place->gameObject(), "Ending",
                                            {.position = {140, 30}, .size = {120, 90}}, "ND", 72);
  // Starts with the second entry of the list, which must therefore hold at least two.
  screen.texts.lose = &AddShadowText(top, "Hint", {.position = {0, 20}, .size = {760, 100}},
                                     Lose::finishedNotFirstTexts[1], 48);
  AddRewardRow(top, screen, -170);

  AddOffers(root, screen);
  auto& collect = AddCollect(root, "CONTINUE");
  // The button is kept in the same field as Complete's collect button, but its click goes to the
  // restart handler.
  collect.pointerClick.Add([&screen] { screen.OnRestartButtonClicked(); });
  screen.collectButton = &collect;
  AddSocialGroup(root, screen);
}

void BuildRevive(GameObject& root) {
  auto& screen = AddView<Revive>(root, kReviveShowTime, kReviveHideTime);
  Node& panel = AddPanel(root, kRevivePanelTop, kRevivePanelBottom);
  screen.animatedParent = &panel;
  GameObject& top = panel.gameObject();

  AddShadowText(top, "Title", {.position = {0, 330}, .size = {760, 150}}, "CONTINUE?", kTitleFont);
  // The outer object carries the node and the inner one the spine, so the screen can move or scale
  // the picture without disturbing its animation.
  GameObject& spine = engine::AddRect(top, "ReviveSpine", {.position = {0, 70}, .size = {340, 340}});
  screen.reviveSpineAnimationNode = &spine.AddComponent<Node>();
  screen.reviveSpineAnimation =
      &AddSpine(spine, "Spine", {.size = {340, 340}}, "Skeletons/UI/Revive", {.plays = {"In", "Idle"}});
  AddRewardRow(top, screen, -280);

  // One placement for three buttons: free revive, revive for a video, and collect. They are
  // alternatives, all left active here, and the first two even bear the same label, so the screen
  // has to hide the ones that do not apply.
  const Placement main{.position = {0, -400}, .size = kMainButton};
  auto& free = AddButton(root, "FreeRevive", main, UiArt::kAccent, "REVIVE");
  free.pointerClick.Add([&screen] { screen.OnFreeReviveClicked(); });
  screen.freeReviveButton = &free;
  auto& video = AddButton(root, "VideoRevive", main, UiArt::kAccent, "REVIVE", {.video = true});
  video.pointerClick.Add([&screen] { screen.OnVideoReviveClicked(); });
  screen.videoReviveButton = &video;
  auto& collect = AddButton(root, "Collect", main, UiArt::kAccent, "COLLECT");
  collect.pointerClick.Add([&screen] { screen.OnCollectClicked(); });
  screen.collectButton = &collect;

  // A quiet text button: no face, only its label.
  GameObject& noThanks = engine::AddRect(root, "NoThanks", {.position = {0, -640}, .size = {480, 120}});
  // Invisible, yet it gives the button a graphic over its whole rectangle for the pointer to hit.
  noThanks.AddComponent<Image>().color = {1, 1, 1, 0};
  auto& noThanksButton = noThanks.AddComponent<ExtendedButton>();
  // The label is a child, so it shrinks and returns with the button. The exit case covers a finger
  // that slides off before it is lifted.
  noThanksButton.buttonScale.onPointerDown = {0.9f, 0.08f};
  noThanksButton.buttonScale.onPointerUp = {1, 0.08f};
  noThanksButton.buttonScale.onPointerExit = {1, 0.08f};
  noThanksButton.pointerClick.Add([&screen] { screen.OnNoThanksClicked(); });
  screen.noThanksButton = &noThanksButton;
  screen.noThanksText = &AddLabel(noThanks, "Label", {.size = {460, 100}}, "NO, THANKS", 50);
}

void BuildFinishPVP(GameObject& root) {
  auto& screen = AddView<FinishPVP>(root, kResultShowTime, kResultHideTime);
  // Only the panel's ground is a child here: title, reward and token are siblings on the root with
  // nodes of their own, so animating the panel does not carry them along. Their positions count
  // from the root's centre and not from the panel's, which is at 380.
  screen.animatedParent = &AddPanel(root, 830, -70);

  GameObject& title = engine::AddRect(root, "Title", {.position = {0, 720}, .size = {760, 160}});
  // Lets the two headings, which lie on the same spot, fade as one through their parent.
  title.AddComponent<engine::CanvasGroup>();
  screen.titleParent = &title.AddComponent<Node>();
  screen.youWonText = &AddShadowText(title, "YouWon", {.size = {760, 160}}, "YOU WON!", kTitleFont);
  screen.tryAgainText = &AddShadowText(title, "TryAgain", {.size = {760, 160}}, "TRY AGAIN", kTitleFont);

  GameObject& reward = engine::AddRect(root, "Reward", {.position = {0, 300}, .size = {600, 200}});
  screen.rewardParent = &reward.AddComponent<Node>();
  AddRewardRow(reward, screen, 0);
  // On the very spot where AddRewardRow has put the coin, so one of the two has to be hidden. The
  // number beside them is shared.
  screen.gemImage = &AddNodeIcon(reward, "gem", {.position = {-120, 0}, .size = {110, 110}});

  GameObject& token = engine::AddRect(root, "Token", {.position = {0, 360}, .size = {420, 420}});
  // The token at 360 and the reward at 300 overlap, so they are meant for different moments; each
  // has a parent node by which the screen can show or hide it.
  screen.tokenParent = &token.AddComponent<Node>();
  // Larger than its parent of 420, which does not matter as nothing here clips it. It comes first
  // so that the token lies over it.
  screen.tokenGlow = &AddNodeImage(token, "Glow", {.size = {520, 520}}, UiArt::Glow(), UiArt::kGemLight,
                                   Image::Type::Simple);
  // A flat icon, in spite of the field's name.
  screen.tokenMesh = &AddNodeIcon(token, "crown", {.size = {280, 280}}, UiArt::kGemLight);

  GameObject& texts = engine::AddRect(root, "TokenTexts", {.position = {0, 40}, .size = {760, 200}});
  screen.tokenTextsParent = &texts.AddComponent<Node>();
  AddShadowText(texts, "Got", {.position = {0, 50}, .size = {760, 100}}, "+1 DUEL TOKEN", 64);
  screen.tokensLeftText = &AddLabel(texts, "TokensLeft", {.position = {0, -50}, .size = {760, 80}},
                                    "{0} MORE FOR THE NEXT BIKE", 44);

  auto& twice = AddButton(root, "DoubleCollect", {.position = {0, -330}, .size = kOfferButton}, kVideoFace,
                          "x2 TOKENS", {.video = true});
  twice.pointerClick.Add([&screen] { screen.OnDoubleCollectButtonClicked(); });
  screen.doubleCollectButton = &twice;
  auto& collect = AddCollect(root, "COLLECT");
  collect.pointerClick.Add([&screen] { screen.OnCollectButtonClicked(); });
  screen.collectButton = &collect;
}

// The reward bike is filmed by a camera of its own, into the popup's picture.
void AddPreviewRig(GameObject& root, PVP& popup) {
  GameObject& rig = root.AddChild("PreviewRig", kPreviewRigPosition);
  // Has to be set before the camera's mask is made below, which reads it back from the rig.
  rig.SetLayer(Application::Layer::kStoreBike);
  // About level with the middle of a rider on a bike (helmet top at 1.7), and back far enough that the
  // longest duel bikes, turned three-quarters on, keep clear of the picture's sides.
  auto& camera = rig.AddChild("Camera", {0, 0.78f, -4.4f}).AddComponent<engine::Camera>();
  // Taken as a vertical angle in degrees, 32 at a distance of 4.4 covers about 2.5 units of
  // height. Around 0.78 that is from about -0.48 to 2.04, so a helmet at 1.7 keeps some air above
  // it. Distance and angle must be changed together.
  camera.fieldOfView = 32;
  // Ends the view 5.6 units behind the rig's origin.
  camera.farClip = 10;
  // The camera draws the rig's layer alone, so whatever should appear in the picture must be on
  // that layer.
  camera.cullingMask = engine::Layers::Bit(rig.layer());
  // Clearing to a transparent colour keeps the panel visible around the bike; an opaque one would
  // show as a filled rectangle.
  camera.clear = engine::Camera::Clear::Color;
  camera.backgroundColor = Rgba::Clear();
  // The camera is not joined to the picture here: the popup gets both, this camera and the raw
  // image, and has to connect them.
  popup.previewCamera = &camera;
  popup.characterPreview = &AddCharacterPreview(rig, CharacterPreview::PreviewSettingsType::PVP);
  popup.characterPreview->SetRotation(0, -120, 0);
}

void BuildPVP(GameObject& root) {
  auto& popup = AddView<PVP>(root, kPopupShowTime, kPopupHideTime);
  GameObject& dim = engine::AddStretched(root, "Background");
  auto& dimImage = dim.AddComponent<Image>();
  dimImage.color = kDim;
  popup.background = &dim.AddComponent<Node>();

  // Symmetric about 0, so positions in the panel are the same as on the root.
  Node& panel = AddPanel(root, 750, -750);
  popup.foreground = &panel;
  GameObject& face = panel.gameObject();
  AddShadowText(face, "Title", {.position = {0, 650}, .size = {760, 140}}, "DUEL", kTitleFont);

  auto& picture = engine::AddRect(face, "Preview", {.position = {0, 250}, .size = {550, 600}})
                      .AddComponent<engine::RawImage>();
  // The picture is only for looking at, so it lets the pointer through.
  picture.raycastTarget = false;
  popup.previewImg = &picture;
  popup.immortalText =
      &AddShadowText(face, "Immortal", {.position = {0, -80}, .size = {760, 80}}, "IMMORTAL!", 56);

  GameObject& bar = engine::AddRect(face, "Progress", {.position = {0, -190}, .size = {700, 70}});
  AddImage(bar, "Ground", {.size = {700, 70}}, UiArt::Pill(), UiArt::kAsphalt);
  // Drawn over the ground and smaller than it, 684 by 56 in 700 by 70, which leaves a rim of 8 at
  // the ends and 7 above and below.
  Image& fill =
      AddImage(bar, "Fill", {.size = {684, 56}}, UiArt::Pill(), UiArt::kGemLight, Image::Type::Filled);
  fill.fillMethod = Image::FillMethod::Horizontal;
  // Starts empty, so the bar does not show full before the popup has set its progress.
  fill.SetFillAmount(0);
  popup.progressFill = &fill.gameObject().AddComponent<Node>();
  popup.progressText = &AddLabel(bar, "Count", {.size = {400, 70}}, "{0}/{1}", 48);

  auto& play = NestWidget<TimerButton>(face, "TimerButton", {.position = {0, -400}, .size = {460, 140}});
  play.pointerClick.Add([&popup] { popup.OnPlayButtonClicked(); });
  popup.playButton = &play;
  auto& skip = AddButton(face, "SkipTimer", {.position = {0, -580}, .size = kOfferButton}, kVideoFace, "SKIP",
                         {.video = true});
  skip.pointerClick.Add([&popup] { popup.OnSkipTimerButtonClicked(); });
  popup.skipTimerButton = &skip;

  // Hangs on a corner band of the root and not on the panel, so it stays in the corner while the
  // panel is animated. With anchor and pivot both at the top left, -60 is the distance from the
  // band's top to the button's upper edge.
  auto& back = NestWidget<ButtonCorner>(AddCornerBand(root), "ButtonCorner",
                                        {.position = {ButtonCorner::positionFinish, -60},
                                         .size = {140, 140},
                                         .anchor = anchor::kTopLeft,
                                         .pivot = anchor::kTopLeft});
  back.pointerClick.Add([&popup] { popup.OnBackButtonClicked(); });
  popup.backButton = &back;

  // On the root and not on the panel, so that the panel's movement does not shift the camera and
  // the bike.
  AddPreviewRig(root, popup);
}

}  // namespace

void RegisterUiResults() {
  // These names go into the same folder as the other popups and screens, so they must differ from
  // those too. The key is what a template is looked up by; the builder's own name can change
  // freely.
  RegisterIn(kScreensFolder, {{"Complete", BuildComplete},
                              {"Lose", BuildLose},
                              {"Revive", BuildRevive},
                              {"FinishPVP", BuildFinishPVP},
                              {"PVP", BuildPVP}});
}

}  // namespace Velora::Content
