/*
 * Dresses the store's titles with coloured badges and animated ornaments. Both badge panels work
 * out a text, a colour and a width, then hand them to AnimateBadge, which either snaps to that
 * look or tweens to it. The title controller listens to two events while it is enabled, stores the
 * rarity each one brings and restarts both rows, the bottom one after a delay. Ornaments are
 * looked up by the rarity's numeric value, so the spine vectors must follow that enum.
 */
#include "game/ui/store/store_decor.h"

#include <stdexcept>
#include <string>

#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"

namespace Velora::Application::Entities {

using Managers::BikesManager;
using Managers::ClothManager;

namespace {

constexpr float kPanelTime = 0.15f;

// The shared look of both badges: a coloured background (and line), a width and a text that pops in.
void AnimateBadge(Node& panel, Text& text, std::initializer_list<Node*> colored, Rgba color, float width,
                  std::string_view name, bool animated) {
  // Stopped by name, so tweens under other names are left alone. This precedes both branches: a
  // tween still under way would otherwise overwrite the values that the snap sets.
  panel.StopTween(name);
  text.StopTween(name);
  for (Node* node : colored) node->StopTween(name);
  if (!animated) {
    text.SetScale(1);
    for (Node* node : colored) node->SetColor(color);
    panel.SetWidth(width);
    return;
  }
  for (Node* node : colored) {
    node->Sequence({node->Color(kPanelTime, color).SetEase(Ease::InSine), node->Name(name)});
  }
  // The tween starts from the width of the moment, so a badge interrupted halfway carries on
  // without a jump. Going from Rare to Mythic, it grows from 170 to 270 in 0.15 seconds.
  panel.Sequence(
      {panel.Value(kPanelTime, panel.GetWidth(), width, [&panel](float value) { panel.SetWidth(value); })
           .SetEase(Ease::InSine),
       panel.Name(name)});
  text.SetScale(0);
  text.Sequence({text.Scale(kPanelTime, 1).SetEase(Ease::InSine), text.Name(name)});
}

}  // namespace

float RarityPanel::GetRarityWidth(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare: return 170;
    case Rarity::Epic: return 165;
    case Rarity::Legendary:
    case Rarity::Mythic:
    case Rarity::Extreme: return 270;
    default: return 200;  // Unique, Video, Rent and the rest
  }
}

void RarityPanel::SetRarity(Rarity rarity, bool animated) {
  rarityText->SetData({std::string_view(BikesManager::GetRarityString(rarity))});
  const Rgba color = BikesManager::GetRarityColor(rarity);
  AnimateBadge(*this, *rarityText, {background}, color, GetRarityWidth(rarity), tweenName,
               animated && rarity != currentRarity);
  // Stored only after the comparison above; set any earlier, it would equal the new rarity and
  // nothing would animate.
  currentRarity = rarity;
}

Spine* RaritySpine::GetSpine(Rarity rarity) const {
  switch (rarity) {
    case Rarity::Rare: return spineRare;
    case Rarity::Unique: return spineUnique;
    case Rarity::Epic: return spineEpic;
    case Rarity::Legendary: return spineLegendary;
    case Rarity::Video:
    case Rarity::Extreme: return spineVideo;
    case Rarity::Mythic: return spineMythic;
    default: return nullptr;
  }
}

void RaritySpine::PlayAnimation(Rarity rarity) {
  Spine* spine = GetSpine(rarity);
  if (!spine) return;
  Sequence({Delay(delay, [spine] {
    spine->Reset();
    spine->StartAnimation(0, animationName, false);
  })});
}

void StoreTitleSpinesController::OnEnable() {
  Node::OnEnable();
  Events::StoreTopTitleChanged += Bind<&StoreTitleSpinesController::OnStoreTopTitleChanged>(this);
  Events::StoreDownTitleChanged += Bind<&StoreTitleSpinesController::OnStoreDownTitleChanged>(this);
}

void StoreTitleSpinesController::OnDisable() {
  Node::OnDisable();
  Events::StoreTopTitleChanged -= Bind<&StoreTitleSpinesController::OnStoreTopTitleChanged>(this);
  Events::StoreDownTitleChanged -= Bind<&StoreTitleSpinesController::OnStoreDownTitleChanged>(this);
}

void StoreTitleSpinesController::OnStoreTopTitleChanged(Rarity rarity) {
  topRatity = rarity;
  ChangeSpines();
}

void StoreTitleSpinesController::OnStoreDownTitleChanged(Rarity rarity) {
  downRatity = rarity;
  ChangeSpines();
}

void StoreTitleSpinesController::ChangeSpines() {
  // The bottom row and the line stop at once and stay still until the delay has run. With a top
  // change at 0 s and a bottom change at 0.5 s, the first wait is dropped and the bottom row
  // starts at 1.8 s.
  StopDownSpine();
  StopTween(sequenceName);
  ChangeTopSpine();
  Sequence({Delay(downDelay, [this] { ChangeDownSpine(); }), Name(sequenceName)});
}

void StoreTitleSpinesController::ChangeTopSpine() {
  // The rarity shown before is not remembered, so the whole row is stopped. Entries may be null
  // for rarities that no title asks for.
  for (Spine* spine : topSpines) {
    if (spine) StopSpine(*spine);
  }
  SpineFor(topSpines, topRatity, "top").StartAnimation(0, spineAnimationName, true);
}

void StoreTitleSpinesController::ChangeDownSpine() {
  for (Spine* spine : downSpines) {
    if (spine) StopSpine(*spine);
  }
  SpineFor(downSpines, downRatity, "bottom").StartAnimation(0, spineAnimationName, true);
  StopSpine(*lineSpine);
  lineSpine->StartAnimation(0, spineAnimationName, true);
}

void StoreTitleSpinesController::StopDownSpine() {
  for (Spine* spine : downSpines) {
    if (spine) StopSpine(*spine);
  }
  StopSpine(*lineSpine);
}

void StoreTitleSpinesController::StopSpine(Spine& spine) {
  spine.StopAnimations();
  spine.Reset();
}

// Both rarities start as Basic, so a top change that comes before any bottom one looks up the
// bottom ornament of Basic. A missing entry throws.
Spine& StoreTitleSpinesController::SpineFor(const std::vector<Spine*>& spines, Rarity rarity,
                                            const char* row) {
  const int index = static_cast<int>(rarity);
  if (index < 0 || index >= static_cast<int>(spines.size()) || !spines[index]) {
    throw std::out_of_range(std::string("The store title has no ") + row + " ornament for rarity " +
                            std::to_string(index));
  }
  return *spines[index];
}

void ClothTypePanel::SetClothType(ClothType type, bool animated) {
  titleText->SetData({std::string_view(ClothManager::GetClothTypeName(type))});
  panelColor = ClothManager::GetClothTypeColor(type);
  titleWidth = type == ClothType::Shorts ? 220 : type == ClothType::TShirt ? 250 : 200;
  AnimatePanel(animated);
}

void ClothTypePanel::SetHelmetType(Rgba color, std::string_view titleName, bool animated) {
  titleText->SetData({titleName});
  panelColor = color;
  titleWidth = 250;
  AnimatePanel(animated);
}

// Takes the colour and width from the fields, so the setters fill them before calling it.
void ClothTypePanel::AnimatePanel(bool animated) {
  AnimateBadge(*this, *titleText, {background, line}, panelColor, titleWidth, tweenName, animated);
}

}  // namespace Velora::Application::Entities
