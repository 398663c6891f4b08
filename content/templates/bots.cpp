/*
 * Paints the bots' jerseys and builds the two bot templates. Both templates share AddBot(), which
 * puts the rider body, the skeleton model and a place label on the root, and then add what
 * differs: a plain crown, or a token crown with a coin emitter. A jersey is found by a colour and
 * a skin number, both counted from 1, and its path comes from BotsManager, so the registered set
 * follows the manager's counts.
 */
#include "content/templates/bots.h"

#include <array>
#include <cmath>

#include "content/templates/crowns.h"
#include "content/templates/rider.h"
#include "content/templates/rider_model.h"
#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "framework/entities/text.h"
#include "game/race/bot_pvp.h"
#include "game/race/bot_skeleton.h"
#include "game/race/bots_manager.h"
#include "game/race/character_place.h"
#include "game/race/coin_emitter.h"
#include "game/race/crown.h"

namespace Velora::Content {

using Application::Entities::Bot;
using Application::Entities::BotPVP;
using Application::Managers::BotsManager;
using engine::GameObject;

namespace {

constexpr Vector3 kLabelPosition{0, 2.3f, 0};
constexpr Vector3 kLabelAngles{27, 0, 0};  // square to the race camera
constexpr Vector3 kShadowOffset{0.03f, -0.03f, 0.05f};
constexpr Rgba kShadowColor{0, 0, 0, 0.6f};
constexpr float kLabelHeight = 0.6f;
constexpr Vector3 kEmitterPosition{0, 1, -1};

constexpr int kJerseySize = 16;

// No red: that is what the player starts in.
constexpr std::array<Rgba, BotsManager::skinsCount> kJerseyColors{{
    {0.2f, 0.4f, 0.95f, 1},
    {1, 0.55f, 0.1f, 1},
    {0.95f, 0.85f, 0.2f, 1},
    {0.25f, 0.75f, 0.3f, 1},
    {0.15f, 0.75f, 0.8f, 1},
    {0.55f, 0.3f, 0.85f, 1},
    {0.95f, 0.4f, 0.7f, 1},
}};

// A plain function pointer is enough because the lambdas below capture nothing, which also lets
// the table be constexpr.
struct Trim {
  Rgba color;
  bool (*covers)(Vector2 uv);
};

constexpr Rgba kDarkTrim{0.13f, 0.14f, 0.2f, 1};
// Indexed by colour number minus 1. The third repeats every 0.25 of u, giving four stripes; the
// fourth repeats every 0.375 of v, giving bands that start at 0, 0.375 and 0.75.
constexpr std::array<Trim, BotsManager::colorsCount> kTrims{{
    {Rgba::White(), [](Vector2 uv) { return std::abs(uv.y - 0.6f) < 0.12f; }},
    {kDarkTrim, [](Vector2 uv) { return uv.y < 0.35f; }},
    {Rgba::White(), [](Vector2 uv) { return engine::Repeat(uv.x, 0.25f) < 0.07f; }},
    {kDarkTrim, [](Vector2 uv) { return engine::Repeat(uv.y, 0.375f) < 0.125f; }},
}};

// The skin picks the main colour, since that is the number the manager never repeats.
void RegisterJersey(int color, int skin) {
  engine::Resources::Register(BotsManager::GetTexturePath(color, skin), [color, skin] {
    // The numbers count from 1 and the tables from 0; at() throws on a number outside the table.
    const Trim& trim = kTrims.at(color - 1);
    return engine::Texture::Paint(kJerseySize, kJerseySize, [&](Vector2 uv) {
      return trim.covers(uv) ? trim.color : kJerseyColors.at(skin - 1);
    });
  });
}

Entities::Text& AddPlaceText(GameObject& object, Rgba color) {
  auto& mesh = object.AddComponent<engine::TextMesh>();
  mesh.color = color;
  mesh.lineHeight = kLabelHeight;
  auto& text = object.AddComponent<Entities::Text>();
  text.parameter = Application::Entities::kPlaceTemplate;
  return text;
}

template <class T>
T& AddBot(GameObject& root) {
  T& bot = root.AddComponent<T>();
  // Comes before the model, because the next line reads bot.frame.
  AddRiderBody(bot);
  bot.skeleton = &AddRiderModel<Application::Entities::BotSkeleton>(bot.frame->gameObject(), RiderRole::Bot);

  GameObject& label = root.AddChild("Place", kLabelPosition);
  label.transform().SetLocalEulerAngles(kLabelAngles);
  bot.textParent = &label.AddComponent<Entities::Node>();
  // Both texts take the same parameter and sit below the tilted label, so the shadow shows the
  // same place and leans with it.
  bot.textPlaceShadow = &AddPlaceText(label.AddChild("Shadow", kShadowOffset), kShadowColor);
  bot.textPlace = &AddPlaceText(label.AddChild("Text"), Rgba::White());
  return bot;
}

}  // namespace

void RegisterBots() {
  for (int color = 1; color <= BotsManager::colorsCount; ++color) {
    for (int skin = 1; skin <= BotsManager::skinsCount; ++skin) RegisterJersey(color, skin);
  }

  engine::Templates::Register("Prefabs/Bot", [](GameObject& root) {
    Bot& bot = AddBot<Bot>(root);
    bot.crown = &AddCrown(root);
  });
  engine::Templates::Register("Prefabs/BotPVP", [](GameObject& root) {
    BotPVP& boss = AddBot<BotPVP>(root);
    boss.crown = &AddTokenCrown(root);
    boss.coinEmitter =
        &root.AddChild("CoinEmitter", kEmitterPosition).AddComponent<Application::Entities::CoinEmitter>();
    // Off at first, so the emitter stays idle until something enables it.
    boss.coinEmitter->SetEnabled(false);
  });
}

}  // namespace Velora::Content
