/*
 * Mixes sound on the calling thread and pushes it into SDL's queue. Feed renders just the samples
 * that are missing, so the queue is never filled beyond kQueuedSamples and the delay stays
 * bounded.
 */
#include "engine/backend/window/speaker.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine::window {
namespace {

constexpr int kDeviceFrames = 512;
// About 64 ms at 48 kHz: outlasts three missed frames.
constexpr size_t kQueuedSamples = 6 * kDeviceFrames * OutputMix::kChannels;

}  // namespace

Speaker::Speaker() : samples_(kQueuedSamples) {
  const SDL_AudioSpec wanted{.freq = mix_.sampleRate(),
                             .format = AUDIO_F32SYS,
                             .channels = OutputMix::kChannels,
                             .samples = kDeviceFrames};
  // Without a callback SDL plays from the queue. A failure leaves device_ at 0, on which Feed and
  // the destructor do nothing.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    Log::Info(std::string("Playing without sound: ") + SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::Feed() {
  if (device_ == 0) return;
  const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  if (queued >= kQueuedSamples) return;
  const std::span<float> due(samples_.data(), kQueuedSamples - queued);
  mix_.Render(due);
  // SDL copies the samples, so the buffer can be filled again next frame.
  SDL_QueueAudio(device_, due.data(), static_cast<Uint32>(due.size_bytes()));
}

}  // namespace engine::window
