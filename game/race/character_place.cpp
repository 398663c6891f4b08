/*
 * Keeps a place label up to date in every frame while its rider is racing, and puts it away in any
 * other state. The place comes from the standings, and a reset empties the text.
 */
#include "game/race/character_place.h"

#include "framework/entities/text.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/utils.h"
#include "game/race/character.h"
#include "game/race/characters_manager.h"

namespace Velora::Application::Entities {

void ShowPlace(Velora::Entities::Text& text, int place) {
  // Fills the two slots of the template: the number, then its ending.
  text.SetData({std::to_string(place), Utils::Position(static_cast<float>(place))});
}

void CharacterPlace::OnAwake() {
  character = gameObject().GetComponentInParent<Character>();
  cameraTransform =
      &engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera").transform();
}

void CharacterPlace::OnCreate() { ResetText(); }

void CharacterPlace::Subscribe() { Events::Reset += Bind<&CharacterPlace::OnReset>(this); }

void CharacterPlace::Unsubscribe() { Events::Reset -= Bind<&CharacterPlace::OnReset>(this); }

void CharacterPlace::OnReset() { ResetText(); }

void CharacterPlace::ResetText() { text->SetValue(""); }

void CharacterPlace::OnFrame() {
  if (engine::NotNull(character, "The rider of a place label").GetState() != Character::State::Normal) {
    // The text is put away, not this label, so OnFrame can bring it back later.
    text->Dispose();
    return;
  }
  text->Create(true);
  ShowPlace(*text, Managers::CharactersManager::GetCharacterPlace(character));
  // Taking over the camera's rotation keeps the label parallel to the screen wherever the rider
  // is.
  text->transform().SetRotation(engine::NotNull(cameraTransform, "The main camera").rotation());
}

}  // namespace Velora::Application::Entities
