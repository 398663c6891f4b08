#include "game/progression/cloakroom_scene.h"

#include "game/flow/events.h"

namespace Velora::Application::Entities {

void CloakroomScene::Subscribe() {
  Node::Subscribe();
  SubscribeChildren();
  Events::CloakroomState += {this, &CloakroomScene::OnCloakroomState};
  Events::MenuState += {this, &CloakroomScene::OnMenuState};
}

void CloakroomScene::Unsubscribe() {
  Node::Unsubscribe();
  UnsubscribeChildren();
  Events::CloakroomState -= {this, &CloakroomScene::OnCloakroomState};
  Events::MenuState -= {this, &CloakroomScene::OnMenuState};
}

void CloakroomScene::OnCloakroomState() {
  Activate();
  Events::CloakroomSceneShowed.Call();
}

}  // namespace Velora::Application::Entities
