#pragma once

#include "game/flow/entity.h"

namespace engine {
class Transform;
}

namespace Velora::Application::Entities {

// A sound zone beside the track: it tells the bus when the player comes within `activationDistance` of it
// and when the player leaves again, and the sound manager plays the zone's loop meanwhile. Poolable, so
// that the track object it stands in disposes it on release.
class SoundTranslator : public Entity, public IPoolable {
 public:
  enum class TranslatorType { Car = 0, WestTrain = 1, ModernTrain = 2, River = 3 };

  // Null while there is no player.
  static engine::Transform* playerTransform();

  void OnAwake() override;
  void OnCreate() override;
  // Tells the bus the player left, whether or not the player was inside.
  void OnDispose() override;
  void OnFrame() override;

  TranslatorType translatorType = TranslatorType::Car;
  float activationDistance = 20;
  bool isPlayerInZone = false;
};

}  // namespace Velora::Application::Entities
