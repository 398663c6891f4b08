/*
 * Shows the room on the cloakroom state and hides it on the menu state, through two connections
 * held while subscribed.
 */
#include "game/progression/cloakroom_scene.h"

#include "game/flow/events.h"

namespace Velora::Application::Entities {

void CloakroomScene::Subscribe() {
  Node::Subscribe();
  SubscribeChildren();
  subscriptions[0] = Events::CloakroomState.Connect(Bind<&CloakroomScene::OnCloakroomState>(this));
  subscriptions[1] = Events::MenuState.Connect(Bind<&CloakroomScene::OnMenuState>(this));
}

void CloakroomScene::Unsubscribe() {
  Node::Unsubscribe();
  UnsubscribeChildren();
  subscriptions[0].Disconnect();
  subscriptions[1].Disconnect();
}

void CloakroomScene::OnCloakroomState() {
  Activate();
  // Called after Activate, so listeners find the room already active.
  Events::CloakroomSceneShowed.Call();
}

}  // namespace Velora::Application::Entities
