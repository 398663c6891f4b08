#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/resources/yaml_text.h"

namespace engine {
namespace {

// Shorter passes would raise an unbounded number of completions in one frame.
constexpr float kMinDuration = 0.001f;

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

SkeletalClip ReadClip(const YAML::Node& record) {
  SkeletalClip clip{Required<std::string>(record, "name"), Required<float>(record, "duration")};
  if (!std::isfinite(clip.duration) || clip.duration < kMinDuration) {
    throw std::runtime_error("animation " + clip.name + " needs a duration of at least a millisecond");
  }
  for (const YAML::Node& entry : ListAt(record, "events")) {
    SkeletalEvent event{Required<std::string>(entry, "name"), Required<float>(entry, "time")};
    if (!(event.time >= 0 && event.time <= clip.duration)) {
      throw std::runtime_error("event " + event.name + " lies outside animation " + clip.name);
    }
    clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &SkeletalEvent::time), event);
  }
  return clip;
}

void ReadSkeleton(const YAML::Node& root, SkeletonData& data) {
  if (!root.IsMap() || !root["animations"]) throw std::runtime_error("it has no `animations`");
  for (const YAML::Node& record : ListAt(root, "animations")) {
    SkeletalClip clip = ReadClip(record);
    if (std::ranges::count(data.animations, clip.name, &SkeletalClip::name) > 0) {
      throw std::runtime_error("animation " + clip.name + " is listed twice");
    }
    data.animations.push_back(std::move(clip));
  }
  for (const YAML::Node& skin : ListAt(root, "skins")) data.skins.push_back(skin.as<std::string>());
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view path) {
  if (auto data = Resources::Load<SkeletonData>(path)) return data;
  const auto file = Resources::Load<TextAsset>(path);
  if (!file) throw std::runtime_error("There is no skeleton data at " + std::string(path));

  auto data = Parse(file->text, file->file);
  data->name = file->name;
  // Takes the file's place, so that every clone of a template shares one parse.
  Resources::Register(path, [data] { return data; });
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& yaml, std::string_view file) {
  auto data = std::make_shared<SkeletonData>();
  try {
    ReadSkeleton(LoadYaml(yaml), *data);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("Bad skeleton data in " + std::string(file) + ": " + error.what());
  }
  return data;
}

const SkeletalClip& SkeletonData::RequireAnimation(std::string_view animationName) const {
  const auto found = std::ranges::find(animations, animationName, &SkeletalClip::name);
  if (found == animations.end()) {
    throw std::invalid_argument("Skeleton " + name + " has no animation " + std::string(animationName));
  }
  return *found;
}

}  // namespace engine
