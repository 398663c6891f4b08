#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/progression/bike_data.h"
#include "game/progression/cloth_data.h"

namespace Velora::Application::Entities {

using Velora::Entities::Node;
using Velora::Entities::Text;
using Velora::Packages::Spine::Entities::Spine;

// The rarity badge under the store's title.
class RarityPanel : public Node {
 public:
  using Rarity = Managers::BikeData::Rarity;

  static constexpr std::string_view tweenName = "rarity";

  // Animates only when the rarity changes; otherwise it snaps to the final look.
  virtual void SetRarity(Rarity rarity, bool animated);
  static float GetRarityWidth(Rarity rarity);

  Text* rarityText = nullptr;
  Node* background = nullptr;
  Spine* lineSpine = nullptr;
  Rarity currentRarity = Rarity::None;
};

// The burst played when a bike is unlocked.
class RaritySpine : public Node {
 public:
  using Rarity = Managers::BikeData::Rarity;

  static constexpr const char* animationName = "Idle";
  static constexpr float delay = 0.15f;

  // Rarities without a burst play nothing.
  virtual void PlayAnimation(Rarity rarity);

  Spine* spineRare = nullptr;
  Spine* spineUnique = nullptr;
  Spine* spineEpic = nullptr;
  Spine* spineLegendary = nullptr;
  Spine* spineVideo = nullptr;
  Spine* spineMythic = nullptr;

 private:
  Spine* GetSpine(Rarity rarity) const;
};

// The ornaments that follow the top and bottom titles of the store. The bottom ones wait for the top one, and
// a newer title change cancels a bottom change that is still waiting.
class StoreTitleSpinesController : public Node {
 public:
  using Rarity = Managers::BikeData::Rarity;

  static constexpr const char* spineAnimationName = "Idle";
  static constexpr std::string_view sequenceName = "spine";
  static constexpr float downDelay = 1.3f;

  void OnEnable() override;
  void OnDisable() override;

  virtual void OnStoreTopTitleChanged(Rarity rarity);
  virtual void OnStoreDownTitleChanged(Rarity rarity);
  virtual void ChangeSpines();
  virtual void ChangeTopSpine();
  virtual void ChangeDownSpine();
  virtual void StopDownSpine();

  // Indexed by rarity value.
  std::vector<Spine*> topSpines;
  std::vector<Spine*> downSpines;
  Spine* lineSpine = nullptr;
  Rarity topRatity = Rarity::Basic;
  Rarity downRatity = Rarity::Basic;

 private:
  static void StopSpine(Spine& spine);
  static Spine& SpineFor(const std::vector<Spine*>& spines, Rarity rarity, const char* row);
};

// The cloth-type badge of the cloakroom; animates on every call.
class ClothTypePanel : public Node {
 public:
  using ClothType = Managers::ClothData::ClothType;

  static constexpr std::string_view tweenName = "clothType";

  virtual void SetClothType(ClothType type, bool animated);
  // The cloakroom passes "HELMET" and the helmet type's colour.
  virtual void SetHelmetType(Rgba color, std::string_view titleName, bool animated);
  virtual void AnimatePanel(bool animated);

  Text* titleText = nullptr;
  Node* background = nullptr;
  Node* line = nullptr;
  float titleWidth = 200;
  Rgba panelColor = Rgba::White();
};

}  // namespace Velora::Application::Entities
