/*
 * Checks the store's decorative widgets: badges that animate their width, colour and text,
 * ornament rows and bursts that start after a delay, and a skin tone picker. Tests call a widget
 * directly or raise the static event it listens to, then step the harness and look at it both
 * during and after the transition. The two kinds of check need different times: a couple of frames
 * catch an animation under way, while a few tenths of a second let it settle.
 */
#include "game/ui/store/store_decor.h"

#include <memory>

#include "engine/anim/skeletal.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/progression/cloakroom_manager.h"
#include "game/ui/store/skin_tones.h"
#include "tests/game/ui/widget_fixture.h"

namespace Velora::Application::Entities {
namespace {

using Managers::BikesManager;
using Rarity = Managers::BikeData::Rarity;

// An animation state may have no tracks, or an empty first one, and both count as not playing. The
// track count is tested first so that track 0 is not asked for when there is none.
bool IsPlaying(Spine& spine) {
  engine::AnimationState* state = spine.skeletonGraphic->animationState();
  return state->trackCount() > 0 && state->GetCurrent(0) != nullptr;
}

class StoreDecor : public WidgetTest {};

// Animation needs both the flag and a different rarity: Rare to Rare with the flag stays still,
// and Rare to Legendary without it jumps straight to 270. The rarity and its text change at once
// in either case, so they are checked before any frame is stepped.
TEST_F(StoreDecor, TheRarityPanelAnimatesOnlyWhenTheRarityChanges) {
  auto& panel = Place<RarityPanel>("RarityPanel");
  const struct {
    Rarity from, to;
    bool animated;
    bool animates;
    float width;
  } cases[] = {
      {Rarity::Basic, Rarity::Rare, true, true, 170},       {Rarity::Rare, Rarity::Rare, true, false, 170},
      {Rarity::Rare, Rarity::Legendary, false, false, 270}, {Rarity::Epic, Rarity::Unique, true, true, 200},
      {Rarity::Basic, Rarity::Epic, true, true, 165},       {Rarity::Epic, Rarity::Mythic, true, true, 270},
      {Rarity::Rare, Rarity::Duel, true, true, 200},        {Rarity::Rare, Rarity::Extreme, true, true, 270},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.from) << " -> " << static_cast<int>(row.to));
    // Snapping to the starting rarity gives each row a settled panel, whatever the row before left
    // behind.
    panel.SetRarity(row.from, false);
    const float startWidth = panel.GetWidth();
    panel.SetRarity(row.to, row.animated);
    EXPECT_EQ(panel.currentRarity, row.to);
    EXPECT_EQ(panel.rarityText->GetValue(), BikesManager::GetRarityString(row.to));
    const Rgba color = BikesManager::GetRarityColor(row.to);
    harness.Step(2);
    if (row.animates) {
      EXPECT_LT(panel.rarityText->GetScaleX(), 1);
      EXPECT_NE(panel.background->GetColor(), color);
      // Width shows movement only if the two rarities differ in it, as with Rare at 170 and Duel
      // at 200.
      if (startWidth != row.width) {
        EXPECT_NE(panel.GetWidth(), row.width);
      }
    } else {
      EXPECT_FLOAT_EQ(panel.rarityText->GetScaleX(), 1);
      EXPECT_EQ(panel.background->GetColor(), color);
      EXPECT_FLOAT_EQ(panel.GetWidth(), row.width);
    }
    harness.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(panel.rarityText->GetScaleX(), 1);
    EXPECT_EQ(panel.background->GetColor(), color);
    EXPECT_FLOAT_EQ(panel.GetWidth(), row.width);
  }
}

// The snap comes three frames into the move towards Legendary. If that animation kept running, it
// would pull the width on to 270 and the colour away from Rare.
TEST_F(StoreDecor, ASnapStopsAnAnimationStillRunning) {
  auto& panel = Place<RarityPanel>("RarityPanel");
  panel.SetRarity(Rarity::Basic, false);
  panel.SetRarity(Rarity::Legendary, true);
  harness.Step(3);
  panel.SetRarity(Rarity::Rare, false);
  // Longer than a full transition, so a surviving animation would have reached its end by now.
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel.GetWidth(), 170);
  EXPECT_EQ(panel.background->GetColor(), BikesManager::GetRarityColor(Rarity::Rare));
}

// A title change of either kind restarts one shared wait for the bottom row and the line, while
// the top row reacts to its own event immediately. The ornaments are indexed by the numeric value
// of the rarity.
TEST_F(StoreDecor, TheBottomOrnamentsFollowTheLatestTitleChange) {
  auto& spines = Place<StoreTitleSpinesController>("StoreTitleSpines");
  const auto top = [&](Rarity r) { return IsPlaying(*spines.topSpines.at(static_cast<size_t>(r))); };
  const auto down = [&](Rarity r) { return IsPlaying(*spines.downSpines.at(static_cast<size_t>(r))); };

  Events::StoreTopTitleChanged.Call(Rarity::Rare);
  EXPECT_TRUE(top(Rarity::Rare)) << "the top ornament changes at once";
  harness.StepSeconds(0.5f);
  Events::StoreDownTitleChanged.Call(Rarity::Epic);
  EXPECT_TRUE(top(Rarity::Rare));
  // The bottom row appears between 1.25 and 1.35 seconds after the latest change. The sample at
  // 0.8 lies 1.3 seconds after the first change, about when its bottom ornament would have
  // appeared had the wait not been restarted.
  const struct {
    float at;  // seconds after the second change
    bool downShown;
  } steps[] = {{0.8f, false}, {1.25f, false}, {1.35f, true}, {3, true}};
  float now = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    // Times in the table count from the second change, so just the difference is stepped: 0.8,
    // 0.45, 0.1 and 1.65 seconds.
    harness.StepSeconds(step.at - now);
    now = step.at;
    EXPECT_EQ(down(Rarity::Epic), step.downShown);
    EXPECT_EQ(IsPlaying(*spines.lineSpine), step.downShown);
    EXPECT_FALSE(down(Rarity::Basic)) << "the first change's bottom ornament was cancelled";
    EXPECT_TRUE(top(Rarity::Rare));
  }
  // Only one of each row plays.
  int playing = 0;
  for (Spine* spine : spines.topSpines) playing += IsPlaying(*spine);
  for (Spine* spine : spines.downSpines) playing += IsPlaying(*spine);
  // The two are Rare on top and Epic below; an ornament left running from an earlier change would
  // raise the sum.
  EXPECT_EQ(playing, 2);

  // A new top title clears the bottom row and the line at once instead of leaving the old ones up
  // during the wait.
  Events::StoreTopTitleChanged.Call(Rarity::Mythic);
  EXPECT_TRUE(top(Rarity::Mythic));
  EXPECT_FALSE(top(Rarity::Rare));
  EXPECT_FALSE(down(Rarity::Epic)) << "the bottom row waits again";
  EXPECT_FALSE(IsPlaying(*spines.lineSpine));

  spines.Deactivate();
  Events::StoreTopTitleChanged.Call(Rarity::Epic);
  EXPECT_TRUE(top(Rarity::Mythic)) << "not listening while disabled";
}

// Unlike the rarity panel, this badge replays its animation for an unchanged type, which is why
// Shorts is listed twice.
TEST_F(StoreDecor, TheClothBadgeAnimatesOnEveryCall) {
  auto& panel = Place<ClothTypePanel>("ClothTypePanel");
  using ClothType = Managers::ClothData::ClothType;
  const struct {
    ClothType type;
    float width;
  } cases[] = {{ClothType::Shorts, 220},
               {ClothType::Shorts, 220},
               {ClothType::TShirt, 250},
               {ClothType::Pants, 200},
               {ClothType::Shirt, 200}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    panel.SetClothType(row.type, true);
    harness.Step(2);
    EXPECT_LT(panel.titleText->GetScaleX(), 1) << "even when nothing changed";
    harness.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(panel.GetWidth(), row.width);
    EXPECT_EQ(panel.line->GetColor(), Managers::ClothManager::GetClothTypeColor(row.type));
    EXPECT_EQ(panel.titleText->GetValue(), Managers::ClothManager::GetClothTypeName(row.type));
  }
  // The helmet variant takes its colour and text from the caller. Without animation the result
  // must be there at once, so no frame is stepped before the checks.
  panel.SetHelmetType({0.1f, 0.2f, 0.3f, 1}, "HELMET", false);
  EXPECT_FLOAT_EQ(panel.GetWidth(), 250);
  EXPECT_EQ(panel.titleText->GetValue(), "HELMET");
  // The parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(panel.background->GetColor(), (Rgba{0.1f, 0.2f, 0.3f, 1}));
}

// Nothing plays 0.1 seconds after the call and the burst is running at 0.2. Video and Extreme
// share one spine, and Basic has none, which the null member pointer stands for.
TEST_F(StoreDecor, TheRarityBurstStartsAfterItsDelay) {
  auto& bursts = Place<RaritySpine>("RaritySpine");
  const struct {
    Rarity rarity;
    Spine* RaritySpine::*spine;
  } cases[] = {{Rarity::Rare, &RaritySpine::spineRare},
               {Rarity::Video, &RaritySpine::spineVideo},
               {Rarity::Extreme, &RaritySpine::spineVideo},
               {Rarity::Mythic, &RaritySpine::spineMythic},
               {Rarity::Basic, nullptr}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.rarity));
    // Bursts of the previous row could still be playing and would spoil the count, so all six are
    // reset.
    for (Spine* spine : {bursts.spineRare, bursts.spineUnique, bursts.spineEpic, bursts.spineLegendary,
                         bursts.spineVideo, bursts.spineMythic}) {
      spine->Reset();
    }
    bursts.PlayAnimation(row.rarity);
    harness.StepSeconds(0.1f);
    if (row.spine) {
      EXPECT_FALSE(IsPlaying(*(bursts.*row.spine)));
    }
    harness.StepSeconds(0.1f);
    int playing = 0;
    for (Spine* spine : {bursts.spineRare, bursts.spineUnique, bursts.spineEpic, bursts.spineLegendary,
                         bursts.spineVideo, bursts.spineMythic}) {
      playing += IsPlaying(*spine);
    }
    // Counting all six also catches a burst that starts next to the expected one.
    EXPECT_EQ(playing, row.spine ? 1 : 0);
    if (row.spine) {
      EXPECT_TRUE(IsPlaying(*(bursts.*row.spine)));
    }
  }
}

// The second tone is made current before the scene event, which fills the elements in the order of
// the settings and marks the matching one.
TEST_F(StoreDecor, ClickingTheSelectedSkinToneRaisesNothing) {
  auto& panel = Place<SkinTonePanel>("SkinTonePanel");
  const auto& tones = Managers::SettingsManager::cloakroom().skinTones;
  // The test indexes the first two tones, so it stops here if there are fewer.
  ASSERT_GE(tones.size(), 2u);
  Managers::CloakroomManager::currentSkinToneTexture() = tones[1];
  panel.Subscribe();
  panel.SubscribeChildren();
  Events::CloakroomSceneShowed.Call();
  for (size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(panel.skinToneElements[i]->skinToneData, tones[i]);
    EXPECT_EQ(panel.skinToneElements[i]->isSelected, i == 1);
    EXPECT_EQ(panel.skinToneElements[i]->selectedImage->gameObject().activeSelf(), i == 1);
  }
  Record({"CloakroomSkinToneChanged", "CloakroomSkinToneButtonClicked"});
  panel.skinToneElements[1]->pointerClick.Invoke();
  EXPECT_EQ(TakeEvents(), Names{});
  panel.skinToneElements[0]->pointerClick.Invoke();
  // Choosing another tone raises the change before the click event and moves the selection,
  // leaving the old element unselected.
  EXPECT_EQ(TakeEvents(), (Names{"CloakroomSkinToneChanged", "CloakroomSkinToneButtonClicked"}));
  EXPECT_TRUE(panel.skinToneElements[0]->isSelected);
  EXPECT_FALSE(panel.skinToneElements[1]->isSelected);
}

}  // namespace
}  // namespace Velora::Application::Entities
