#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

// A bus that sources play into.
class AudioMixerGroup : public Asset {
 public:
  static constexpr float kOpenCutoff = 22000;

  float volume = 1;                   // linear gain
  float lowpassCutoff = kOpenCutoff;  // Hz
};

class AudioMixer : public Asset {
 public:
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view groupName);
  // Null when there is none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;

  // Expose("lowpass", music, &AudioMixerGroup::lowpassCutoff)
  void Expose(std::string_view parameter, std::shared_ptr<AudioMixerGroup> group,
              float AudioMixerGroup::*field);
  // False or empty when nothing is exposed under the name.
  bool SetFloat(std::string_view parameter, float value);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  struct Parameter {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
    float AudioMixerGroup::*field;
  };

  float* FindParameter(std::string_view parameter) const;

  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
