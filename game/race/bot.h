#pragma once

#include <optional>

#include "game/race/character.h"

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {

// A computer rider: it wanders across the road, jostles the others and shows its place over its head.
class Bot : public Character, public IPoolable {
 public:
  static constexpr float basePositionLerpX = 0.04f;
  static constexpr std::string_view flipTweenName = "Flip";
  static constexpr std::string_view turnTweenName = "Turn";
  static constexpr std::string_view pushTweenName = "Push";

  // The whole field, so that no bot is built in the middle of a race.
  int GetPoolStartElementsCount() const override;
  void OnCreate() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider&) override {}

  float GetSpeed() const override;
  // Only the signs of the forces count, until they exceed 1.
  void Push(float sideForce, float forwForce) override;

  void UpdatePlaceLabel();
  void ShowPlaceLabel();
  void HidePlaceLabel();
  void ResetPlaceLabel();

  Node* textParent = nullptr;
  Velora::Entities::Text* textPlace = nullptr;
  Velora::Entities::Text* textPlaceShadow = nullptr;
  float targetPositionX = 0;
  float positionLerpX = basePositionLerpX;

 protected:
  // So far ahead that the track may not be built yet: the bot waits for the player.
  bool IsTooFarAhead() const;

  void ChangeIkWeight(float) override {}
  void OnGameState() override;
  void OnStart() override;
  void OnFinish() override;
  void OnCrash() override;
  void OnGrounded() override;
  void OnStartFalling() override;
  void ShowCrown() override;
  void HideCrown() override;
  void UpdateNormal() override;
  void OnCollisionWithCharacter(Character& other) override;
  void OnCollisionWithTrampoline(engine::GameObject& object) override;
  void UpdateBikeSkin() override;

 private:
  void OnPlayerFinished();
  void DelayedTurn();
  void Turn();
  void SetTargetOnRoad(float x);
  void ScalePlaceLabel(float scale);
  void UpdatePlaceLabelShown();

  std::optional<int> labelledPlace;
};

}  // namespace Velora::Application::Entities
