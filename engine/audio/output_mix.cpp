#include "engine/audio/output_mix.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFullScale = 32768;

float SmoothingOf(const AudioMixerGroup* group) {
  if (!group || !(group->lowpassCutoff < AudioMixerGroup::kOpenCutoff)) return 1;
  return 1 - std::exp(-2 * kPi * std::max(group->lowpassCutoff, 0.0f) / OutputMix::kSampleRate);
}

}  // namespace

void OutputMix::Render(std::span<float> samples) {
  if (samples.empty()) return;
  FollowSources();
  std::ranges::fill(samples, 0.0f);
  for (Voice& voice : voices_) AddVoice(voice, samples);
  std::erase_if(voices_, [](const Voice& voice) { return !voice.playing; });
  for (float& sample : samples) sample = Clamp(sample, -1.0f, 1.0f);
}

void OutputMix::FollowSources() {
  for (Voice& voice : voices_) {
    voice.playing = false;
    voice.targetGain = 0;
  }
  for (const AudioSource* source : Audio::playing()) {
    if (!source->clip() || !source->clip()->isLoaded()) continue;
    Voice& voice = VoiceOf(*source);
    voice.playing = true;
    voice.loop = source->loop;
    voice.step = static_cast<double>(source->pitch()) * voice.data->sampleRate / kSampleRate;
    voice.targetGain = voice.step > 0 ? source->AudibleGain() : 0;
    voice.smoothing = SmoothingOf(source->output.get());
  }
  for (const Voice& voice : voices_) newestPlayId_ = std::max(newestPlayId_, voice.playId);
}

OutputMix::Voice& OutputMix::VoiceOf(const AudioSource& source) {
  const auto known = std::ranges::find(voices_, source.playId(), &Voice::playId);
  if (known != voices_.end()) return *known;
  Voice& voice = voices_.emplace_back(Voice{source.playId(), source.clip()->data()});
  if (source.playId() > newestPlayId_) {
    // A new sound keeps its attack, though its source is already a frame in.
    voice.gain = source.AudibleGain();
  } else {
    voice.cursor = static_cast<double>(source.time()) * voice.data->sampleRate;
  }
  return voice;
}

void OutputMix::AddVoice(Voice& voice, std::span<float> samples) {
  const AudioData& data = *voice.data;
  const size_t length = data.frameCount();
  const size_t frames = samples.size() / kChannels;
  for (size_t frame = 0; frame < frames && length > 0; ++frame, voice.cursor += voice.step) {
    if (voice.cursor >= length) {
      if (!voice.loop) break;
      voice.cursor = std::fmod(voice.cursor, length);
    }
    const auto at = static_cast<size_t>(voice.cursor);
    const size_t next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
    const float gain = Lerp(voice.gain, voice.targetGain, static_cast<float>(frame) / frames) / kFullScale;
    for (int channel = 0; channel < kChannels; ++channel) {
      const int from = std::min(channel, data.channels - 1);
      const float value = LerpUnclamped<float>(data.samples[at * data.channels + from],
                                               data.samples[next * data.channels + from], voice.cursor - at);
      float &first = voice.firstStage[channel], &second = voice.secondStage[channel];
      first += (value - first) * voice.smoothing;
      second += (first - second) * voice.smoothing;
      samples[frame * kChannels + channel] += second * gain;
    }
  }
  voice.gain = voice.targetGain;
}

}  // namespace engine
