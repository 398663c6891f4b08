#pragma once

#include "game/flow/entity.h"

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {

class Character;

// Shows the rider's place ("2nd") in a text whose template is kPlaceTemplate.
void ShowPlace(Velora::Entities::Text& text, int place);
inline constexpr std::string_view kPlaceTemplate = "{0}{1}";

// A label that faces the camera and shows the place of the rider above it while that one races.
class CharacterPlace : public Entity {
 public:
  void OnAwake() override;
  void OnCreate() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnFrame() override;

  void ResetText();

  Velora::Entities::Text* text = nullptr;  // on an object of its own, which is switched off between races
  Character* character = nullptr;
  engine::Transform* cameraTransform = nullptr;

 private:
  void OnReset();
};

}  // namespace Velora::Application::Entities
