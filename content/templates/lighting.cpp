/*
 * Registers the light template, which puts the engine's light and the game's own light component
 * on one object, and one sky material per table entry, named "Skies/" plus the entry's name. The
 * sky factories set only the zenith colour.
 */
#include "content/templates/lighting.h"

#include "engine/render/light.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "game/track/light.h"

namespace Velora::Content {
namespace {

struct Sky {
  const char* name;
  Rgba zenith;  // the horizon takes the fog colour, so that the far track melts into it
};

constexpr Sky kSkies[] = {
    {"newyork", {0.25f, 0.5f, 0.92f}}, {"beach", {0.1f, 0.6f, 0.98f}},     {"bridge", {0.35f, 0.48f, 0.78f}},
    {"forest", {0.3f, 0.6f, 0.8f}},    {"wildwest", {0.4f, 0.55f, 0.85f}}, {"egypt", {0.25f, 0.58f, 0.9f}},
    {"moon", {0, 0, 0.02f}},           {"cave", {0.03f, 0.02f, 0.02f}},    {"store", {0.35f, 0.4f, 0.52f}},
    {"map", {0.4f, 0.68f, 1}},
};

}  // namespace

void RegisterLighting() {
  engine::Templates::Register("Prefabs/Light", [](engine::GameObject& root) {
    root.AddComponent<engine::Light>();
    root.AddComponent<Application::Entities::Light>();
  });
  for (const Sky& sky : kSkies) {
    // The reference stays valid after the loop because it refers to an element of the static
    // table, not to a copy made for the loop.
    engine::Resources::Register(std::string("Skies/") + sky.name, [&sky] {
      auto material = std::make_shared<engine::Material>();
      material->SetColor("_SkyColor", sky.zenith);
      return material;
    });
  }
}

}  // namespace Velora::Content
