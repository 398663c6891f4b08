#include "content/templates/lightening.h"

#include "engine/render/light.h"
#include "engine/resources/templates.h"
#include "framework/entities/lightening.h"

namespace Velora::Content {

// The framework needs this template. It stays dark, because the game brings a light of its own.
void RegisterLightening() {
  engine::Templates::Register("Prefabs/Lightening", [](engine::GameObject& root) {
    root.AddComponent<engine::Light>().intensity = 0;
    root.AddComponent<Entities::Lightening>();
  });
}

}  // namespace Velora::Content
