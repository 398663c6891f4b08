// Tweener's builders for audio sources.
#include "engine/audio/audio.h"
#include "engine/tween/properties.h"
#include "framework/entities/tweener.h"

namespace Velora::Entities {

using engine::AudioSource;

Tween Tweener::Pitch(float time, float pitch) {
  auto* source = gameObject().GetComponent<AudioSource>();
  return source ? Pitch(*source, time, pitch) : Tween{};
}

Tween Tweener::Pitch(AudioSource& source, float time, float pitch) {
  return AppendTween(TweenTo<&AudioSource::pitch, &AudioSource::SetPitch>(source, pitch, time));
}

Tween Tweener::Volume(float time, float volume) {
  auto* source = gameObject().GetComponent<AudioSource>();
  return source ? Volume(*source, time, volume) : Tween{};
}

Tween Tweener::Volume(AudioSource& source, float time, float volume) {
  return AppendTween(TweenTo<&AudioSource::volume, &AudioSource::SetVolume>(source, volume, time));
}

}  // namespace Velora::Entities
