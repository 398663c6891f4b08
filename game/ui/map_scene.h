#pragma once

#include "game/flow/entity.h"
#include "game/progression/location.h"

namespace engine {
class PropertyBlock;
class Renderer;
}  // namespace engine

namespace Velora::Application::Entities {

class CharacterPreview;

// The world model behind the map screen: it slides to the selected location and blends the background to its
// colour. It is made once and has no pool.
class MapScene : public Element {
 public:
  static constexpr float worldScrollTime = 0.3f;

  struct Positions {
    float newyork = 0, beach = 0, bridge = 0, forest = 0, wildwest = 0, egypt = 0, moon = 0, cave = 0,
          underconstruction = 0;
  };
  struct Colors {
    Rgba newyork, beach, bridge, forest, wildwest, egypt, moon, cave, underconstruction;
  };

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;

  // Both throw for a type that is not a location.
  float GetTargetPosition(Managers::Location::Type type) const;
  Rgba GetTargetColor(Managers::Location::Type type) const;

  Positions positions;
  Colors colors;
  Node* world = nullptr;
  Node* background = nullptr;
  CharacterPreview* characterPreview = nullptr;
  engine::Renderer* backgroundRenderer = nullptr;
  engine::PropertyBlock* materialPropertyBlock = nullptr;  // the background renderer's

 private:
  void OnMapState();
  void OnMenuState() { Deactivate(); }
  void OnLocationScrollRequest(Managers::Location* location);
  void SetBackgroundColor(Rgba color);
  Rgba GetBackgroundColor() const;
  void BlendBackground(float value);

  Rgba blendFrom_;
  Rgba blendTo_;
};

}  // namespace Velora::Application::Entities
