/*
 * Turns YAML text into checked skeleton data and samples its clips. Loading first asks the
 * resources for data already parsed, and otherwise parses the text found there and registers the
 * result. The reading helpers throw at the first mistake, and Parse adds the file's name to the
 * message. Events and keys are sorted as they are inserted, which the binary search in sampling
 * and the playing of events in order rely on.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/resources/yaml_text.h"

namespace engine {
namespace {

// Shorter passes would raise an unbounded number of completions in one frame.
constexpr float kMinDuration = 0.001f;

// A list or map under the key is refused like a missing one. Text that does not convert to T
// throws the library's own exception, which is a std::runtime_error too, so Parse catches it. For
// a float, `.nan` and `.inf` do convert, so callers have to check the range.
template <class T>
T Required(const YAML::Node& record, const std::string& key) {
  if (!record.IsMap() || !record[key] || !record[key].IsScalar()) {
    throw std::runtime_error("line " + std::to_string(record.Mark().line + 1) + " needs a `" + key + "`");
  }
  return record[key].as<T>();
}

// An absent list is empty.
YAML::Node ListAt(const YAML::Node& record, const std::string& key) {
  const YAML::Node list = record[key];
  if (!list || list.IsNull()) return {};
  if (!list.IsSequence()) throw std::runtime_error("`" + key + "` is not a list");
  return list;
}

std::string LineOf(const YAML::Node& node) { return "line " + std::to_string(node.Mark().line + 1); }

// Stricter than Required<float>: it also refuses infinities and NaN, which would otherwise spread
// into the sampled poses.
float ReadNumber(const YAML::Node& node, const std::string& what) {
  float value = 0;
  if (!node.IsScalar() || !YAML::convert<float>::decode(node, value) || !std::isfinite(value)) {
    throw std::runtime_error(LineOf(node) + ": `" + what + "` is not a number");
  }
  return value;
}

// `[x, y]`, or one number for both when `single` allows it.
Vector2 ReadPair(const YAML::Node& node, const std::string& what, bool single) {
  if (single && node.IsScalar()) {
    const float both = ReadNumber(node, what);
    return {both, both};
  }
  if (!node.IsSequence() || node.size() != 2) {
    throw std::runtime_error(LineOf(node) + ": `" + what + "` needs two numbers");
  }
  return {ReadNumber(node[0], what), ReadNumber(node[1], what)};
}

Rgba ReadColor(const YAML::Node& node) {
  if (!node.IsSequence() || (node.size() != 3 && node.size() != 4)) {
    throw std::runtime_error(LineOf(node) + ": `color` needs three or four numbers");
  }
  return {ReadNumber(node[0], "color"), ReadNumber(node[1], "color"), ReadNumber(node[2], "color"),
          node.size() == 4 ? ReadNumber(node[3], "color") : 1};
}

// An absent or empty `shape` keeps Kind::None. A map must name a sprite or a primitive: with only
// a `size`, Required throws.
SkeletalShape ReadShape(const YAML::Node& record) {
  SkeletalShape shape;
  if (!record || record.IsNull()) return shape;
  if (!record.IsMap()) throw std::runtime_error(LineOf(record) + ": `shape` is not a map");
  if (record["sprite"] && record["primitive"]) {
    throw std::runtime_error(LineOf(record) + ": a shape is a sprite or a primitive, not both");
  }
  if (const YAML::Node sprite = record["sprite"]) {
    const std::string path = sprite.as<std::string>();
    shape.sprite = Resources::Load<Sprite>(path);
    if (!shape.sprite) throw std::runtime_error("there is no sprite at " + path);
    shape.kind = SkeletalShape::Kind::Sprite;
  } else {
    const std::string primitive = Required<std::string>(record, "primitive");
    if (primitive == "rectangle") {
      shape.kind = SkeletalShape::Kind::Rectangle;
    } else if (primitive == "ellipse") {
      shape.kind = SkeletalShape::Kind::Ellipse;
    } else {
      throw std::runtime_error(LineOf(record) + ": primitive " + primitive +
                               " is neither rectangle nor ellipse");
    }
  }
  if (const YAML::Node size = record["size"]) shape.size = ReadPair(size, "size", false);
  if (const YAML::Node color = record["color"]) shape.color = ReadColor(color);
  return shape;
}

void ReadKey(const YAML::Node& record, SkeletalClip& clip) {
  const float time = Required<float>(record, "time");
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well. The
  // clip's duration must be known before its keys are read.
  if (!(time >= 0 && time <= clip.duration)) {
    throw std::runtime_error(LineOf(record) + ": a key lies outside animation " + clip.name);
  }
  // One record can feed several channels, each with its own list. Keys of equal time keep the
  // order of the file: with 1 and then 2 at 0.5 s, the value runs towards 1 and jumps to 2 there.
  const auto add = [&](SkeletalClip::Channel channel, Vector2 value) {
    auto& keys = clip.keys[channel];
    keys.insert(std::ranges::upper_bound(keys, time, {}, &SkeletalKey::time), SkeletalKey{time, value});
  };
  if (const YAML::Node offset = record["offset"])
    add(SkeletalClip::Offset, ReadPair(offset, "offset", false));
  if (const YAML::Node scale = record["scale"]) add(SkeletalClip::Scale, ReadPair(scale, "scale", true));
  if (const YAML::Node rotation = record["rotation"])
    add(SkeletalClip::Rotation, {ReadNumber(rotation, "rotation"), 0});
  if (const YAML::Node alpha = record["alpha"]) add(SkeletalClip::Alpha, {ReadNumber(alpha, "alpha"), 0});
}

Vector2 SampleKeys(const std::vector<SkeletalKey>& keys, float time, Vector2 rest) {
  if (keys.empty()) return rest;
  const auto after = std::ranges::upper_bound(keys, time, {}, &SkeletalKey::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  // Here before.time <= time < after->time, so the divisor is above zero even when several keys
  // share a time. With 1 at 0 s and 1.2 at 0.5 s, a time of 0.25 s gives t = 0.5 and the value
  // 1.1.
  const SkeletalKey& before = *(after - 1);
  const float t = (time - before.time) / (after->time - before.time);
  return before.value + (after->value - before.value) * t;
}

SkeletalClip ReadClip(const YAML::Node& record) {
  SkeletalClip clip{Required<std::string>(record, "name"), Required<float>(record, "duration")};
  // NaN would slip through the comparison with kMinDuration, so finiteness is tested as well.
  if (!std::isfinite(clip.duration) || clip.duration < kMinDuration) {
    throw std::runtime_error("animation " + clip.name + " needs a duration of at least a millisecond");
  }
  for (const YAML::Node& entry : ListAt(record, "events")) {
    SkeletalEvent event{Required<std::string>(entry, "name"), Required<float>(entry, "time")};
    if (!(event.time >= 0 && event.time <= clip.duration)) {
      throw std::runtime_error("event " + event.name + " lies outside animation " + clip.name);
    }
    // Events at the same time keep the order of the file.
    clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &SkeletalEvent::time), event);
  }
  for (const YAML::Node& key : ListAt(record, "keys")) ReadKey(key, clip);
  return clip;
}

void ReadSkeleton(const YAML::Node& root, SkeletonData& data) {
  // An `animations` key with nothing after it passes and gives a skeleton without clips, while a
  // missing key is refused.
  if (!root.IsMap() || !root["animations"]) throw std::runtime_error("it has no `animations`");
  for (const YAML::Node& record : ListAt(root, "animations")) {
    SkeletalClip clip = ReadClip(record);
    if (std::ranges::count(data.animations, clip.name, &SkeletalClip::name) > 0) {
      throw std::runtime_error("animation " + clip.name + " is listed twice");
    }
    data.animations.push_back(std::move(clip));
  }
  for (const YAML::Node& skin : ListAt(root, "skins")) data.skins.push_back(skin.as<std::string>());
  data.shape = ReadShape(root["shape"]);
}

}  // namespace

// Rotation and alpha go through the shared sampler in x, with y unused. Angles are mixed as plain
// numbers: halfway from 350 to 10 degrees is 180, not 0.
SkeletalPose SkeletalClip::Sample(float time) const {
  const SkeletalPose rest;
  return {SampleKeys(keys[Offset], time, rest.offset), SampleKeys(keys[Scale], time, rest.scale),
          SampleKeys(keys[Rotation], time, {rest.rotation, 0}).x,
          SampleKeys(keys[Alpha], time, {rest.alpha, 0}).x};
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view path) {
  if (auto data = Resources::Load<SkeletonData>(path)) return data;
  const auto file = Resources::Load<TextAsset>(path);
  if (!file) throw std::runtime_error("There is no skeleton data at " + std::string(path));

  auto data = Parse(file->text, file->file);
  // Parse does not set the name, which RequireAnimation and Skeleton::SetSkin put in their
  // messages.
  data->name = file->name;
  // Takes the file's place, so that every clone of a template shares one parse.
  Resources::Register(path, [data] { return data; });
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& yaml, std::string_view file) {
  auto data = std::make_shared<SkeletonData>();
  data->file = file;
  try {
    ReadSkeleton(LoadYaml(yaml), *data);
  } catch (const std::runtime_error& error) {
    // Half-read data is dropped with the exception, so a caller gets complete data or none.
    throw std::runtime_error("Bad skeleton data in " + std::string(file) + ": " + error.what());
  }
  return data;
}

// Track entries keep the address of the returned clip, so `animations` must not be changed while
// anything plays the data.
const SkeletalClip& SkeletonData::RequireAnimation(std::string_view animationName) const {
  const auto found = std::ranges::find(animations, animationName, &SkeletalClip::name);
  if (found == animations.end()) {
    throw std::invalid_argument("Skeleton " + name + " has no animation " + std::string(animationName));
  }
  return *found;
}

void SkeletonData::CheckAnimations(std::initializer_list<std::string_view> animationNames) const {
  for (const std::string_view animationName : animationNames) {
    if (std::ranges::find(animations, animationName, &SkeletalClip::name) == animations.end()) {
      throw std::runtime_error("Bad skeleton data in " + file + ": it has no animation " +
                               std::string(animationName));
    }
  }
}

}  // namespace engine
