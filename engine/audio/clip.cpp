#include "engine/audio/clip.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/object.h"

namespace engine {
namespace {

AudioData ReadWavResource(const std::string& path) {
  const auto asset = Resources::Load<TextAsset>(path);
  const TextAsset& file = NotNull(asset.get(), path.c_str());
  return DecodeWav(file.text, file.file);
}

// One clip per file for as long as anything holds it.
std::shared_ptr<AudioClip> ClipOfFile(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> clips;
  std::weak_ptr<AudioClip>& shared = clips[std::string(path)];
  std::shared_ptr<AudioClip> clip = shared.lock();
  if (!clip && Resources::Load<TextAsset>(path)) {
    clip = std::make_shared<AudioClip>([path = std::string(path)] { return ReadWavResource(path); });
    clip->name = LastSegment(path);
    shared = clip;
  }
  return clip;
}

}  // namespace

AudioClip::AudioClip(Loader loader) : loader_(std::move(loader)) { EnsureLoaded(); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
  if (!clip) clip = ClipOfFile(path);
  if (clip) clip->EnsureLoaded();
  return clip;
}

float AudioClip::length() const {
  return data_ ? static_cast<float>(static_cast<double>(data_->frameCount()) / data_->sampleRate) : 0;
}

void AudioClip::EnsureLoaded() {
  if (data_) return;
  AudioData data = loader_();
  if (data.channels <= 0 || data.sampleRate <= 0) {
    throw std::invalid_argument("An audio clip needs a channel and a positive sample rate");
  }
  data_ = std::make_shared<const AudioData>(std::move(data));
}

}  // namespace engine
