#pragma once

#include <string>

#include "framework/helpers/record.h"

namespace Velora::Application::Managers {

enum class UpgradeItemType { Coin = 0, Flip = 1 };

// One upgrade that is bought with coins, level by level.
struct UpgradeItem {
  UpgradeItemType type = UpgradeItemType::Coin;
  std::string key;  // the saved key of `step`
  std::string description;
  int price = 0;  // coins per level
  int boost = 0;  // the effect at level 1, in percent
  int priceMultiplier = 0;
  int boostMultiplier = 0;  // the effect added per level, in percent
  int step = 1;             // the current level
  int maxStep = 0;          // the highest level whose effect counts for flips
  bool isFreeUpgradeUsed = false;

  VELORA_FIELDS(type, key, description, price, boost, priceMultiplier, boostMultiplier, step, maxStep,
                isFreeUpgradeUsed)
};

}  // namespace Velora::Application::Managers
