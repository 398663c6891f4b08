/*
 * Dresses a helmet's three parts in the meshes and the one texture of a HelmetData. Below a
 * PlayerSkeleton it dresses itself when enabled and again on each PlayerHelmetChanged; elsewhere
 * it waits for a call to SetHelmetForPlayer.
 */
#include "game/progression/helmet.h"

#include "engine/render/renderer.h"
#include "framework/core/director.h"
#include "game/flow/events.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/skeleton.h"

namespace Velora::Application::Entities {

void Helmet::OnAwake() {
  helmetProperties = {&helmet->RequireComponent<engine::MeshRenderer>()};
  visorProperties = {&visor->RequireComponent<engine::MeshRenderer>()};
  jawProperties = {&jaw->RequireComponent<engine::MeshRenderer>()};
}

void Helmet::OnEnable() {
  Entity::OnEnable();
  // Looks up the current helmet afresh, so a choice made while this one was disabled is not
  // missed.
  if (Velora::Directors::Director::IsApplicationStarted() && IsWornByPlayer()) SetHelmetForPlayer();
}

void Helmet::Subscribe() {
  Entity::Subscribe();
  helmetSubscription = Events::PlayerHelmetChanged.Connect(Bind<&Helmet::OnPlayerHelmetChanged>(this));
}

void Helmet::Unsubscribe() {
  Entity::Unsubscribe();
  helmetSubscription.Disconnect();
}

// Searched on each call, so the answer stays right if the helmet is moved to another parent.
bool Helmet::IsWornByPlayer() const { return gameObject().GetComponentInParent<PlayerSkeleton>(); }

void Helmet::OnPlayerHelmetChanged(const Managers::HelmetData& data) {
  if (IsWornByPlayer()) SetHelmetForPlayer(data);
}

void Helmet::SetHelmetForPlayer(const Managers::HelmetData& data) {
  if (!helmetProperties.renderer) OnAwake();  // dressed before it was ever shown
  // The texture has to be in the block before ApplyBlock hands it to the parts.
  materialPropertyBlock.SetTexture(texturePropertyName, data.GetHelmetTexture());
  helmetProperties.renderer->mesh = data.GetHelmetMeshBody();
  visorProperties.renderer->mesh = data.GetHelmetMeshVisor();
  jawProperties.renderer->mesh = data.GetHelmetMeshJaw();
  ApplyBlock();
}

// Calls the virtual overload, so a PreviewHelmet is centred on this path too.
void Helmet::SetHelmetForPlayer() { SetHelmetForPlayer(Managers::HelmetManager::GetCurrentHelmetData()); }

void Helmet::ApplyBlock() {
  for (engine::GameObject* part : {helmet, visor, jaw}) {
    part->RequireComponent<engine::MeshRenderer>().propertyBlock = materialPropertyBlock;
  }
}

void PreviewHelmet::SetHelmetForPlayer(const Managers::HelmetData& data) {
  helmet->transform().SetLocalPosition(data.GetHelmetPosition());
  // The qualified name picks the base version; a plain call would come back to this override
  // without end.
  Helmet::SetHelmetForPlayer(data);
}

}  // namespace Velora::Application::Entities
