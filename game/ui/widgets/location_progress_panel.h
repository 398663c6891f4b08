#pragma once

#include <string_view>

#include "framework/entities/spine.h"
#include "framework/entities/text.h"

namespace Velora::Application::Managers {
class Location;
}

namespace Velora::Application::Entities {

using Velora::Entities::Node;
using Velora::Entities::Text;
using Velora::Packages::Spine::Entities::Spine;

// The progress of one location toward its target, on the menu, map and race screens.
class LocationProgressPanel : public Node {
 public:
  struct Spines {
    Spine* newYork = nullptr;
    Spine* wildWest = nullptr;
    Spine* forest = nullptr;
    Spine* beach = nullptr;
    Spine* bridge = nullptr;
    Spine* egypt = nullptr;
    Spine* moon = nullptr;
    Spine* cave = nullptr;
  };

  static constexpr std::string_view progressTweenName = "location.progress";

  virtual void SetViewedLocation(const Managers::Location& location);
  // `progress` from 0 to 1; a whole bar takes a second. Only a bar that ends full raises
  // LocationProgressbarFilled.
  virtual void SetProgress(float progress, bool animated);
  virtual void SetProgressActive(bool active);

  Spines backgroundSpines;
  Node* progressBackground = nullptr;
  Node* progressLine = nullptr;
  Node* coinsParent = nullptr;
  Text* coinsText = nullptr;
  Text* progressPercentageText = nullptr;
  Text* cityNameText = nullptr;

 private:
  void ShowProgress(float value);
};

}  // namespace Velora::Application::Entities
