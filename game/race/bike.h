#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/render/material.h"
#include "game/flow/entity.h"
#include "game/progression/bike_data.h"

namespace Velora::Application::Entities {

class BikePart;
class Character;
class Wheel;

// What a bike in a race shares with one on show: the parts, their skin and the pedals.
class BikeBase : public Entity {
 public:
  void OnAwake() override;
  // Turns the pedals bar so that it follows a foot.
  virtual void BindPedalsBarToBone(const engine::Transform& bone);
  virtual Vector3 GetRelativeDirection() const { return Vector3::Forward(); }
  virtual const std::vector<Wheel*>& GetWheels();
  // A special model keeps its own look.
  virtual void SetSkin(const Managers::BikeData& bikeData);
  virtual void UpdateFrameView();

  engine::MeshRenderer* frameMesh = nullptr;
  engine::MeshRenderer* steerMesh = nullptr;
  std::vector<Wheel*> wheels;
  Character* character = nullptr;
  Node* frame = nullptr;
  Node* pedalsBar = nullptr;
  Node* leftIkPoint = nullptr;
  Node* rightIkPoint = nullptr;
  float pedalsBarCorrection = -90;
  std::shared_ptr<engine::Material> defaultFrameMaterial;
  std::shared_ptr<engine::Material> mythicFrameMaterial;
  engine::PropertyBlock mpBlock;
  Managers::BikeData currentBikeData;
};

// The pooled bike under a rider.
class Bike : public BikeBase, public IPoolable {
 public:
  enum class BikeType { Default = 0, Special = 1 };  // assembled from parts, or a fixed model

  struct BikeSettings {
    struct PreviewData {
      float previewScale = 1;
      Vector3 previewOffset;
    };

    BikeType bikeType = BikeType::Default;
    int animatorIndex = 0;
    Vector3 characterPosition;
    Vector3 leftHandIkPoint;
    Vector3 rightHandIkPoint;
    Vector3 lookCorrectionVector;
    float pedalingRotateFactor = 0;
    float rollFactor = 0;
    float yawFactor = 0;
    float wheelieSteerRotationFactor = 0;
    float bonusSafeLandingAngle = 0;
    float bikeWidth = 0;
    float pointsDistance = 0;
    PreviewData pvpPreviewData;
    PreviewData storeCellPreviewData;
    PreviewData defaultPreviewData;
  };

  static constexpr std::string_view wheelieTweenName = "wheelie";
  static constexpr std::string_view dumpingTweenName = "dumping";

  void SetCharacter(Character& rider);
  bool IsRiddenByPlayer() const;

  void OnAwake() override;
  void OnEnable() override;
  void OnDispose() override;
  void OnFrame() override;
  void Subscribe() override;
  void Unsubscribe() override;
  // Its rider returns it to the pool.
  bool IsRemovePoolableRestricted() const override { return true; }

  virtual void CharacterSubscribe();
  virtual void CharacterUnsubscribe();
  virtual void CrashBike();
  virtual void DeactivateStartWheelie();
  virtual void ActivateStartWheelie();
  virtual void OnPlayerPerfectParticlesStart();
  virtual void OnPlayerPerfectParticlesEnd() { isPerfectBoost = false; }
  virtual void OnPlayerLanded(bool /*perfect*/, int /*flips*/) { DumpingAnimation(); }
  virtual void DumpingAnimation();
  virtual void OnCharacterCrashed() { CrashBike(); }
  virtual void OnReset();
  virtual float GetWheelieFactor() const;
  virtual void RotatePedalsBar();
  virtual void UpdateSteerRotation();
  virtual void UpdateSteer();
  virtual void UpdateBoost();

  Node* steer = nullptr;
  BikeSettings bikeSettings;
  bool isPerfectBoost = false;
  int perfectBoostSteerRotationSide = 1;
  std::vector<BikePart*> parts;
  float startWheelieValue = 0;

 private:
  Tween TweenStartWheelie(float time, float start, float finish);
};

class DefaultBike : public Bike {
 public:
  // Enough for a full field, so that no bike is built in the middle of a race.
  int GetPoolStartElementsCount() const override { return 16; }
};

class FlintStoneBike : public Bike {
 public:
  float GetWheelieFactor() const override { return 0; }
};

class HalfBike : public Bike {
 public:
  float GetWheelieFactor() const override { return 0; }
};

class MonoWheelBike : public Bike {
 public:
  void DumpingAnimation() override {}
};

class QuadBike : public Bike {
 public:
  void UpdateSteerRotation() override;

  std::vector<Wheel*> steeringWheels;
};

class QuadBike1 : public QuadBike {};
class QuadBike2 : public QuadBike {};
class QuadBike3 : public QuadBike {};

class TrikeBike : public Bike {};
class TrikeBike1 : public TrikeBike {};
class TrikeBike2 : public TrikeBike {};

// The class that a `BikeData::bikeType` names. An empty or unknown name means DefaultBike.
const std::type_info& BikeClassByName(std::string_view name);

}  // namespace Velora::Application::Entities
