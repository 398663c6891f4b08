/*
 * Keeps a row of skin tone buttons in step with the chosen tone. When the cloakroom scene has
 * shown, the panel gives each configured tone to a button, which marks itself if that texture is
 * the current one. A press only raises the change event; each subscribed button compares the new
 * texture with its own, so the old mark goes and the new one appears without the buttons knowing
 * of each other.
 */
#include "game/ui/store/skin_tones.h"

#include <stdexcept>
#include <string>

#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/cloakroom_manager.h"

namespace Velora::Application::Entities {

void SkinToneButton::Subscribe() {
  ExtendedButton::Subscribe();
  Events::CloakroomSkinToneChanged += Bind<&SkinToneButton::OnCloakroomSkinToneChanged>(this);
}

void SkinToneButton::Unsubscribe() {
  ExtendedButton::Unsubscribe();
  Events::CloakroomSkinToneChanged -= Bind<&SkinToneButton::OnCloakroomSkinToneChanged>(this);
}

void SkinToneButton::Setup(Texture skinTone) {
  ResetElement();
  skinToneData = std::move(skinTone);
  SetSelected(skinToneData == Managers::CloakroomManager::currentSkinToneTexture());
}

void SkinToneButton::OnCloakroomSkinToneChanged(Texture data) { SetSelected(data == skinToneData); }

void SkinToneButton::OnSkinElementButtonClicked() {
  if (isSelected) return;
  // The change goes out before the click event, so the marks have moved when the click is handled.
  Events::CloakroomSkinToneChanged.Call(skinToneData);
  Events::CloakroomSkinToneButtonClicked.Call();
}

void SkinToneButton::SetSelected(bool state) {
  isSelected = state;
  selectedImage->gameObject().SetActive(state);
}

void SkinToneButton::ResetElement() {
  selectedImage->gameObject().SetActive(false);
  isSelected = false;
}

void SkinTonePanel::Subscribe() {
  Node::Subscribe();
  Events::CloakroomSceneShowed += Bind<&SkinTonePanel::OnCloakroomSceneShowed>(this);
}

void SkinTonePanel::Unsubscribe() {
  Node::Unsubscribe();
  Events::CloakroomSceneShowed -= Bind<&SkinTonePanel::OnCloakroomSceneShowed>(this);
}

void SkinTonePanel::OnCloakroomSceneShowed() {
  const auto& tones = Managers::SettingsManager::cloakroom().skinTones;
  // Checked before the first Setup, so a panel with too few buttons throws with none of them
  // changed. Spare buttons are allowed and left as they are: four tones on six buttons set up the
  // first four.
  if (tones.size() > skinToneElements.size()) {
    throw std::length_error("The skin tone panel has " + std::to_string(skinToneElements.size()) +
                            " buttons for " + std::to_string(tones.size()) + " skin tones");
  }
  for (size_t i = 0; i < tones.size(); ++i) skinToneElements[i]->Setup(tones[i]);
}

}  // namespace Velora::Application::Entities
