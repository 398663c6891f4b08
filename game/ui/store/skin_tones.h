#pragma once

#include <memory>
#include <vector>

#include "game/ui/widgets/buttons.h"

namespace engine {
class Texture;
}

namespace Velora::Application::Entities {

// One skin tone of the cloakroom. Tones are told apart by texture identity.
class SkinToneButton : public ExtendedButton {
 public:
  using Texture = std::shared_ptr<engine::Texture>;

  virtual void Setup(Texture skinTone);
  virtual void OnCloakroomSkinToneChanged(Texture data);
  // Bound to the click.
  virtual void OnSkinElementButtonClicked();
  virtual void SetSelected(bool state);
  virtual void ResetElement();

  void Subscribe() override;
  void Unsubscribe() override;

  Node* selectedImage = nullptr;
  Texture skinToneData;
  bool isSelected = false;
};

// The row of skin tones, filled when the cloakroom scene shows.
class SkinTonePanel : public Node {
 public:
  void Subscribe() override;
  void Unsubscribe() override;
  virtual void OnCloakroomSceneShowed();

  // At least as many as the configured tones.
  std::vector<SkinToneButton*> skinToneElements;
};

}  // namespace Velora::Application::Entities
