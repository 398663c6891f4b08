#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {

class Sprite;

struct SkeletalEvent {
  std::string name;
  float time = 0;  // seconds into the animation
};

// How the drawn shape stands at one moment, relative to the centre of its object's rectangle.
struct SkeletalPose {
  Vector2 offset;
  Vector2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  float alpha = 1;

  bool operator==(const SkeletalPose&) const = default;
};

struct SkeletalKey {
  float time = 0;
  Vector2 value;  // rotation and alpha use x
};

struct SkeletalClip {
  enum Channel { Offset, Scale, Rotation, Alpha, kChannelCount };

  std::string name;
  float duration = 0;
  std::vector<SkeletalEvent> events;  // in time order
  // Per channel, in time order. Linear between keys; the first and last hold before and after them.
  std::array<std::vector<SkeletalKey>, kChannelCount> keys;

  // A channel without keys keeps the setup pose's value.
  SkeletalPose Sample(float time) const;
};

// What a skeleton draws on the canvas, centred on its object's rectangle.
struct SkeletalShape {
  enum class Kind { None, Rectangle, Ellipse, Sprite };

  Kind kind = Kind::None;
  std::shared_ptr<Sprite> sprite;
  std::optional<Vector2> size;  // canvas units; else the rectangle's size
  Rgba color = Rgba::White();   // times the graphic's colour
};

// The timing and look of a 2D skeleton. As YAML, where everything but `animations` and each animation's
// `name` and `duration` may be left out:
//
//   skins: [default, gold]
//   shape: {sprite: Sprites/UI/star, size: [120, 120], color: [1, 0.9, 0.3, 1]}
//   animations:
//     - name: Idle
//       duration: 1.5
//       events: [{name: Press, time: 0.5}]
//       keys:
//         - {time: 0, scale: 1}
//         - {time: 0.5, scale: [1.2, 0.9], rotation: 10, alpha: 0.5, offset: [0, 20]}
//         - {time: 1.5, scale: 1}
//
// `shape` gives either `sprite` (the path of a sprite resource, which must exist when the data is read) or
// `primitive` (rectangle or ellipse); without it the skeleton draws nothing. Each key sets any of `offset`,
// `scale` (one number or two), `rotation` and `alpha`; a channel moves only between the keys that set it.
class SkeletonData : public Asset {
 public:
  // The data registered at the path or the YAML file there. Throws when it is missing or malformed.
  static std::shared_ptr<SkeletonData> Load(std::string_view path);
  // Throws std::runtime_error naming `file`.
  static std::shared_ptr<SkeletonData> Parse(const std::string& yaml, std::string_view file);

  // Throws std::invalid_argument when there is none.
  const SkeletalClip& RequireAnimation(std::string_view animationName) const;
  // For what will play the data: throws std::runtime_error naming the file unless it has every one of them.
  void CheckAnimations(std::initializer_list<std::string_view> animationNames) const;

  std::string file;  // as Parse was given it
  std::vector<SkeletalClip> animations;
  std::vector<std::string> skins;
  SkeletalShape shape;
};

}  // namespace engine
