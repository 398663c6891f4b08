/*
 * Declares a scene node that switches itself on and off with the game state and offers a camera
 * position.
 */
#pragma once

#include "framework/core/event.h"
#include "framework/entities/node.h"

namespace Velora::Application::Entities {

// The room behind the cloakroom screen.
class CloakroomScene : public Velora::Entities::Node {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  engine::Transform& GetCameraPointTransform() const { return cameraPoint->transform(); }

  // Must be set before GetCameraPointTransform, which dereferences it unchecked.
  Node* cameraPoint = nullptr;

 private:
  void OnCloakroomState();
  void OnMenuState() { Deactivate(); }

  Connection subscriptions[2];
};

}  // namespace Velora::Application::Entities
