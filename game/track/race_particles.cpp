/*
 * Runs a rider's two effects, the boost trail and the dust. The shared base finds the Character
 * above it, stops the effect on a reset, crash, stop or jump, and calls UpdateEmission at each
 * update during the Game state, where each effect decides whether to start or end. Flip boosts
 * also start the trail and landings the dust. The trail announces its start and end through global
 * events to which it subscribes itself.
 */
#include "game/track/race_particles.h"

#include "engine/render/particles.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/locations_manager.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {
namespace {

bool IsLocationDusty() {
  using Type = Managers::Location::Type;
  const Type type = Managers::LocationsManager::GetCurrentLocation().GetType();
  return type == Type::Forest || type == Type::WildWest;
}

}  // namespace

void RiderParticle::Subscribe() {
  Node::Subscribe();
  // Looked up at each subscription and kept afterwards, because Unsubscribe needs the same rider
  // to disconnect from.
  character = &engine::NotNull(gameObject().GetComponentInParent<Character>(), "The particle's rider");
  Velora::Events::Reset += Bind<&RiderParticle::StopEmission>(this);
  Velora::Events::Update += Bind<&RiderParticle::OnUpdate>(this);
  character->stateCrash += Bind<&RiderParticle::StopEmission>(this);
  character->stateStop += Bind<&RiderParticle::StopEmission>(this);
  character->characterJumped += Bind<&RiderParticle::StopEmission>(this);
}

void RiderParticle::Unsubscribe() {
  Node::Unsubscribe();
  Velora::Events::Reset -= Bind<&RiderParticle::StopEmission>(this);
  Velora::Events::Update -= Bind<&RiderParticle::OnUpdate>(this);
  // An effect that never found a rider has no rider events to disconnect.
  if (!character) return;
  character->stateCrash -= Bind<&RiderParticle::StopEmission>(this);
  character->stateStop -= Bind<&RiderParticle::StopEmission>(this);
  character->characterJumped -= Bind<&RiderParticle::StopEmission>(this);
  // At a reset the bike is taken away before this effect's own handler has had its turn.
  StopEmission();
}

bool RiderParticle::HasCrashed() const { return character->GetState() == Character::State::Crash; }

void RiderParticle::OnUpdate() {
  using Managers::StatesManager;
  // In other states no effect is started or ended from here; one already running goes on until an
  // event or its own sequence stops it.
  if (StatesManager::currentState() == StatesManager::State::Game) UpdateEmission();
}

// The boost trail.

void BoostParticle::OnAwake() { defaultEmissionRate = perfectMoveParticles->emission.rateOverDistance; }

void BoostParticle::OnEnable() {
  RiderParticle::OnEnable();
  isPlayingAllowed = true;
}

void BoostParticle::Subscribe() {
  RiderParticle::Subscribe();
  boostSubscriptions[0] = Events::PlayerFlipBoost.Connect(Bind<&BoostParticle::OnPlayerFlipBoost>(this));
  boostSubscriptions[1] =
      Events::PlayerPerfectParticlesEnd.Connect(Bind<&BoostParticle::OnPlayerPerfectParticlesEnd>(this));
  boostSubscriptions[2] =
      Events::PlayerPerfectParticlesStart.Connect(Bind<&BoostParticle::OnPlayerPerfectParticlesStart>(this));
}

void BoostParticle::Unsubscribe() {
  // The base has to go first: it calls StopEmission, and this effect can still hear the end event
  // raised there while its own subscriptions stand.
  RiderParticle::Unsubscribe();
  boostSubscriptions[0].Disconnect();
  boostSubscriptions[1].Disconnect();
  boostSubscriptions[2].Disconnect();
}

void BoostParticle::Play() {
  const float time = engine::NotNull(character, "The particle's rider").GetPerfectTime();
  // Keeps UpdateEmission from starting the trail afresh at each update while the rider stays on
  // the same platform.
  isPlayingAllowed = false;
  perfectMoveParticles->Play();
  Events::PlayerPerfectParticlesStart.Call();
  // A boost that arrives during another replaces its fade, so the rate starts from the full
  // default again.
  StopTween(boostSequenceName);
  // Lowers the rate from its default to 0 over the rider's perfect time. The closing step calls
  // StopEmission, which also stops this sequence by name.
  Sequence({
      Value(time, defaultEmissionRate, 0,
            [this](float rate) { perfectMoveParticles->emission.rateOverDistance = rate; }),
      Finish([this] { StopEmission(); }),
      Name(boostSequenceName),
  });
}

// Also cuts a boost short: without stopping the sequence, its fade would go on and its last step
// would call this again later. The end is announced only if isParticlePlayed is set, so stopping
// an idle trail raises no event.
void BoostParticle::StopEmission() {
  isPlayingAllowed = true;
  StopTween(boostSequenceName);
  perfectMoveParticles->Stop();
  if (isParticlePlayed) Events::PlayerPerfectParticlesEnd.Call();
}

// A wreck stays subscribed after a respawn, and must neither start nor end the boosts of the new player.
void BoostParticle::OnPlayerFlipBoost(int) {
  if (!HasCrashed()) Play();
}

// Play withdraws the permission, and leaving the platform or StopEmission restores it. A rider
// still on the platform when the fade ends therefore starts another boost at the next update.
void BoostParticle::UpdateEmission() {
  if (HasCrashed()) return;
  if (!character->IsAnyPointsOnFlatBoostPlatform()) {
    isPlayingAllowed = true;
  } else if (isPlayingAllowed) {
    Play();
  }
  // Once no point touches the ground the trail ends, however much of its time is left.
  if (isParticlePlayed && !character->IsAnyPointsGrounded()) StopEmission();
}

// The dust.

void DustParticle::OnEnable() {
  RiderParticle::OnEnable();
  isParticlePlaying = false;
}

void DustParticle::Subscribe() {
  RiderParticle::Subscribe();
  landingSubscription = Events::PlayerLanded.Connect(Bind<&DustParticle::Play>(this));
}

void DustParticle::Unsubscribe() {
  RiderParticle::Unsubscribe();
  landingSubscription.Disconnect();
}

// Landings come straight here, so the location is tested here as well as in UpdateEmission.
void DustParticle::Play() {
  if (!IsLocationDusty()) return;
  isParticlePlaying = true;
  particles->Play();
}

// Does not ask for the location, so dust can be stopped wherever the rider is.
void DustParticle::StopEmission() {
  isParticlePlaying = false;
  particles->Stop();
}

void DustParticle::UpdateEmission() {
  if (!IsLocationDusty()) return;
  // Dust needs ground contact away from platforms and trampolines, and a rider who has not
  // crashed. The flag tested below keeps Play from being called again at each update while the
  // dust is running.
  if (!character->IsAnyPointsGrounded() || character->IsAnyPointsOnPlatform() ||
      character->IsAnyPointsOnTrampoline() || HasCrashed()) {
    StopEmission();
  } else if (!isParticlePlaying) {
    Play();
  }
}

}  // namespace Velora::Application::Entities
