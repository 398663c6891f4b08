#pragma once

#include "framework/core/event.h"
#include "framework/entities/node.h"

namespace engine {
class ParticleSystem;
}

namespace Velora::Application::Entities {

class Character;

// An effect below a rider. It stops at a reset, and when the rider crashes, stops, jumps or changes bikes.
class RiderParticle : public Velora::Entities::Node {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void Play() = 0;
  virtual void StopEmission() = 0;

  // Found among the parents by Subscribe.
  Character* character = nullptr;

 protected:
  // Every frame of a running race.
  virtual void UpdateEmission() = 0;
  bool HasCrashed() const;

 private:
  void OnUpdate();
};

// The fading trail of a boost. Its start and end are announced to the rest of the game.
class BoostParticle : public RiderParticle {
 public:
  static constexpr std::string_view boostSequenceName = "Boost";

  void OnAwake() override;
  void OnEnable() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Play() override;
  void StopEmission() override;

  engine::ParticleSystem* perfectMoveParticles = nullptr;
  bool isParticlePlayed = false;  // a start has been announced, and no end yet
  bool isPlayingAllowed = true;   // false while still on the platform that started the trail
  float defaultEmissionRate = 0;

 private:
  void UpdateEmission() override;
  void OnPlayerFlipBoost(int flips);
  void OnPlayerPerfectParticlesStart() { isParticlePlayed = true; }
  void OnPlayerPerfectParticlesEnd() { isParticlePlayed = false; }

  Connection boostSubscriptions[3];
};

// The dust of unpaved roads.
class DustParticle : public RiderParticle {
 public:
  void OnEnable() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Play() override;
  void StopEmission() override;

  engine::ParticleSystem* particles = nullptr;
  bool isParticlePlaying = false;

 private:
  void UpdateEmission() override;

  Connection landingSubscription;
};

}  // namespace Velora::Application::Entities
