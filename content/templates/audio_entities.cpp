#include "content/templates/audio_entities.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/resources/templates.h"
#include "framework/audio/entities.h"
#include "game/audio/mixer_manager.h"

namespace Velora::Content {

namespace {

template <class T>
void AddAudioEntity(engine::GameObject& root) {
  auto& source = root.AddComponent<engine::AudioSource>();
  root.AddComponent<T>().source = &source;
}

std::shared_ptr<engine::AudioMixer> MakeMixer() {
  auto mixer = std::make_shared<engine::AudioMixer>();
  auto music = mixer->AddGroup("Music");
  // Effects come many at once: 6 dB down, they leave the music room and the mix headroom.
  mixer->AddGroup("Effects")->volume = 0.5f;
  mixer->Expose(Application::Managers::MixerManager::lowpassKey, music,
                &engine::AudioMixerGroup::lowpassCutoff);
  return mixer;
}

// One for the process, so that the groups that references hold stay those of the mixer.
std::shared_ptr<engine::AudioMixer> BuildMixer() {
  static const std::shared_ptr<engine::AudioMixer> mixer = MakeMixer();
  return mixer;
}

std::shared_ptr<engine::AudioMixerGroup> Group(std::string_view name) {
  return BuildMixer()->FindGroup(name);
}

}  // namespace

void RegisterAudioEntities() {
  engine::Templates::Register("Prefabs/Audio/Music", &AddAudioEntity<Audio::Entities::Music>);
  engine::Templates::Register("Prefabs/Audio/Sound", &AddAudioEntity<Audio::Entities::Sound>);
  engine::Templates::Register("Prefabs/Audio/SoundSpatial", &AddAudioEntity<Audio::Entities::SoundSpatial>);

  engine::Resources::Register(kAudioMixer, &BuildMixer);
  engine::Resources::Register(kMusicGroup, [] { return Group("Music"); });
  engine::Resources::Register(kEffectsGroup, [] { return Group("Effects"); });
}

}  // namespace Velora::Content
