/*
 * Keeps a mixer's groups and gives names to single float fields of them. Setting a parameter
 * writes straight into its group, where OutputMix reads the cutoff at each render. Lookups scan in
 * order of insertion, so the first of two equal names wins.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view groupName) {
  groups_.push_back(std::make_shared<AudioMixerGroup>());
  groups_.back()->name = groupName;
  return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
  const auto found = std::ranges::find(groups_, groupName, &Asset::name);
  return found == groups_.end() ? nullptr : *found;
}

void AudioMixer::Expose(std::string_view parameter, std::shared_ptr<AudioMixerGroup> group,
                        float AudioMixerGroup::*field) {
  NotNull(group.get(), "The group of an exposed parameter");
  // Sharing ownership of the group keeps the field's address valid, even for a group that AddGroup
  // did not make.
  parameters_.push_back({std::string(parameter), std::move(group), field});
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  float* target = FindParameter(parameter);
  if (target) *target = value;
  return target != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const float* target = FindParameter(parameter);
  return target ? std::optional(*target) : std::nullopt;
}

// The pointer leads into the group, not into `parameters_`, so a write through it changes the
// group that sources play into.
float* AudioMixer::FindParameter(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
  return found == parameters_.end() ? nullptr : &(*found->group.*found->field);
}

}  // namespace engine
