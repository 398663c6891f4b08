#pragma once

#include <memory>

#include "game/progression/bike_data.h"
#include "game/ui/screens/screen.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace engine

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {
class BikeBase;
class ExtendedButton;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The offer after a race to try a bike for one race, or to keep the one just tried, each for a video. The
// bike turns on a stand of its own, drawn into a texture.
class Rent : public Screen {
 public:
  static constexpr int textureWidth = 800;
  static constexpr int textureHeight = 1000;
  static constexpr int textureDepth = 24;
  static constexpr float buttonScaleTime = 0.2f;
  static constexpr float noThanksDelay = 2;
  static constexpr float wheelTurnTime = 0.3f;
  static constexpr float rockAngle = 10;
  static constexpr float rockTime = 0.6f;
  static constexpr const char* tryPlacement = "incentivized_rent_try";
  static constexpr const char* takePlacement = "incentivized_rent_take";

  Entities::ExtendedButton* tryButton = nullptr;
  Entities::ExtendedButton* takeButton = nullptr;
  Entities::ExtendedButton* noThanksButton = nullptr;
  Velora::Entities::Text* bikeName = nullptr;
  engine::RawImage* rawImage = nullptr;  // shows what `camera` draws
  Node* bikeParent = nullptr;            // turns the bike
  Entities::BikeBase* bikePreview = nullptr;
  Node* pedalsBar = nullptr;
  Node* wheel = nullptr;
  Node* skeletonNode = nullptr;  // the rider; its PlayerSkeletons are subscribed with the screen
  engine::Transform* leftFootBone = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  Managers::BikeData bikeDataForRent;
  Vector3 defaultBikeRotation;
  Vector3 defaultSkeletonPosition;

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  // Replaces the base steps: no Reset, and the buttons are neither collected nor locked.
  void OnStartShowing() override;
  void OnFrame() override;

  virtual void OnMenuState() { Hide(); }
  virtual void OnRentState() { Show(); }
  virtual void OnStoreState() { Hide(); }
  virtual void OnMenuTutorialState() { Hide(); }
  virtual void OnTryButtonClicked();
  virtual void OnTakeButtonClicked();
  virtual void OnNoThanksButtonClicked();
  void RotatePedals();

 private:
  void OnTryAnswer(bool rewarded);
  void OnTakeAnswer(bool rewarded);
};

}  // namespace Velora::Application::Screens
