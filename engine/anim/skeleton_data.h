#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

struct SkeletalEvent {
  std::string name;
  float time = 0;  // seconds into the animation
};

struct SkeletalClip {
  std::string name;
  float duration = 0;
  std::vector<SkeletalEvent> events;  // in time order
};

// The timing of a 2D skeleton. As YAML, where `events` and `skins` may be left out:
//
//   skins: [default, gold]
//   animations:
//     - name: Idle
//       duration: 1.5
//       events: [{name: Press, time: 0.5}]
class SkeletonData : public Asset {
 public:
  // The data registered at the path or the YAML file there. Throws when it is missing or malformed.
  static std::shared_ptr<SkeletonData> Load(std::string_view path);
  // Throws std::runtime_error naming `file`.
  static std::shared_ptr<SkeletonData> Parse(const std::string& yaml, std::string_view file);

  // Throws std::invalid_argument when there is none.
  const SkeletalClip& RequireAnimation(std::string_view animationName) const;

  std::vector<SkeletalClip> animations;
  std::vector<std::string> skins;
};

}  // namespace engine
