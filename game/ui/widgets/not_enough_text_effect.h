#pragma once

#include <string>
#include <string_view>

#include "game/flow/entity.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Entities {

// A text that rises and fades where the player was refused for want of gems. Any state change removes it.
class NotEnoughTextEffect : public Element, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 3; }

  // Under the parent of `parent`, keeping the local layout.
  virtual void StartMove(Node& parent, Vector2 startPosition, std::string_view text);

  void OnCreate() override;
  void Subscribe() override;
  void Unsubscribe() override;

  ShadowText* notEnoughText = nullptr;
  std::string sequenceName = "notEnough";
  float durationTime = 0.5f;
  float delayBeforeHiding = 0.2f;

 private:
  void OnStateChanged() { Dispose(); }
};

}  // namespace Velora::Application::Entities
