#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view name) {
  groups_.push_back(std::make_shared<AudioMixerGroup>());
  groups_.back()->name = name;
  return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &Asset::name);
  return found == groups_.end() ? nullptr : *found;
}

void AudioMixer::Expose(std::string_view name, std::shared_ptr<AudioMixerGroup> group,
                        float AudioMixerGroup::*field) {
  NotNull(group.get(), "The group of an exposed parameter");
  parameters_.push_back({std::string(name), std::move(group), field});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  float* parameter = FindParameter(name);
  if (parameter) *parameter = value;
  return parameter != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const float* parameter = FindParameter(name);
  return parameter ? std::optional(*parameter) : std::nullopt;
}

float* AudioMixer::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found == parameters_.end() ? nullptr : &(*found->group.*found->field);
}

}  // namespace engine
