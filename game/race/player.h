#pragma once

#include "game/progression/level_type.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

class Bot;
class Coin;
class Gem;
class GiftBox;

// The rider under the user's finger: dragging steers, holding rides on the ground and flips in the air.
// Defined in player.cpp, player_control.cpp (steering, moves, flips) and player_contacts.cpp (hits, pickups).
class Player : public Character, public IPoolable {
 public:
  static constexpr float lerpXFactor = 0.06f;
  static constexpr float rotationInterpolationSpeedY = 0.15f;
  static constexpr float rotationInterpolationSpeedZ = 0.15f;
  static constexpr float rotationInterpolationPowerY = 50;
  static constexpr float rotationInterpolationPowerZ = 90;
  static constexpr std::string_view reviveBlinkingTweenName = "reviveBlinking";
  static constexpr std::string_view flipInterpolationTweenName = "flipInterpolation";
  static constexpr std::string_view idleAnimation = "Idle";

  // Whether the finger is down; shared, so that a respawned player knows it.
  static bool& pointerDown();

  void OnCreate() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Reset() override;
  // A player who has finished no longer crashes.
  void SetState(State value) override;
  float GetPerfectTime() const override;
  void Boost() override;
  void StartMove() override;
  void StopMove() override;
  void Push(float, float) override {}

  float GetFlipAngle() const { return flipAngle; }
  int GetFlipCount() const { return flipCount; }
  bool IsFlipStarted() const { return isFlipStarted; }
  // Whether touching down in the present pose would be a crash.
  bool CheckDeathLandingCondition() const;

  // Knocks the bot over, unless the last hit was too few contacts ago.
  void BotHit(Bot& bot);

  void AnimateRevive(bool isBehindCamera);
  void StartReviveBlinking();
  void StopReviveBlinking();

  float targetX = 0;
  Crown* defaultCrown = nullptr;
  Crown* tokenCrown = nullptr;
  float flipInterpolationTimeFinish = 0;
  float flipInterpolationTimeStart = 0;
  float flipAngle = 0;  // degrees into the current flip, which counts at 360
  int flipCount = 0;
  float currentFlipInterpolation = 0;  // the share of the flip power in effect
  bool isPreFlipAvailable = false;
  bool isFlipStarted = false;
  bool isHitAnimation = false;
  bool isFirstBicycleGrounding = true;
  float flipDirection = 0;
  int hitCounter = 0;  // contacts to ignore before the next bot hit

 protected:
  void OnMenuState() override;
  void OnNormal() override;
  void OnFinish() override;
  void OnStop() override;
  void OnCrash() override;
  void OnGrounded() override;
  void OnStartFalling() override;
  void OnFirstGroundTouching() override;
  bool IsCrownShouldShowed() const override;
  bool IsStopMoveShouldCalled() const override;
  void OnCollisionWithMisc(Node* node) override;
  void OnCollisionWithCharacter(Character&) override {}
  void OnCollisionWithTrampoline(engine::GameObject& object) override;
  void OnCollisionWithObstacle(engine::GameObject& object) override;
  void OnCollisionWithGround(engine::GameObject& object) override;
  void UpdateRotation() override;
  const std::type_info& GetBikeType() const override;
  void BikeSubscribe() override;
  void BikeUnSubscribe() override;
  void UpdateBikeSkin() override;
  void UpdateSpeed() override;

  virtual void OnPointerUp();
  virtual void OnLevelTypeChanged(Managers::LevelType type);
  virtual void OnPlayerPerfectParticlesStart();
  virtual void OnPlayerPerfectParticlesEnd();
  virtual void OnTriggerEnterWithCoin(Coin& coin);
  virtual void OnTriggerEnterWithGem(Gem& gem);
  virtual void OnTriggerEnterWithGemMultiple(Gem& gem);
  virtual void OnTriggerEnterWithGiftBox(GiftBox& giftBox);
  virtual void StartFlipInterpotalionTween();
  virtual void StopFlipInterpotalionTween();

 private:
  void OnPointerDown();
  void OnPointerMove(Vector2 delta);
  void OnPlayerFlipped();
  void OnStoreBikeForGameSelected(int index);

  float playerBikeWidth() const;
  float controlRangeX() const;
  bool IsRiding() const;
  bool IsControlled() const;
  void ControlUpdate();
  void UpdatePositionX();
  void UpdateFlip();
  void CheckFlip(float step);
};

}  // namespace Velora::Application::Entities
