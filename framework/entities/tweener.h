#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/engine_types.h"
#include "framework/entities/base.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class LineRenderer;
class Material;
class MeshRenderer;
class RawImage;
class Renderer;
class SpriteRenderer;
class UIText;
}  // namespace engine

namespace Velora {
using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenSequence;
}  // namespace Velora

namespace Velora::Entities {

// The animation interface of every entity. Each builder appends to the entity's open sequence, opening one if
// needed, and Sequence closes it:
//
//   Sequence({Scale(0.1f, 1.2f).SetEase(Ease::OutSine), Delay(1, [this] { Hide(); }), Name("pulse")});
//
// Only Sequence closes it. One left open starts in the next frame all the same; from then on (or once it is
// stopped) the entity's builders play on their own, untracked, and its delays and callbacks are lost.
//
// Defined in tweener.cpp (sequences, modifiers) and, by kind of builder, tweener_placement.cpp,
// tweener_look.cpp and tweener_audio.cpp.
class Tweener : public Base {
 public:
  // Reserved for press feedback, which StopTweens lets finish.
  static constexpr std::string_view kButtonAnimation = "button.animation";

  Tweener();

  // Movement: the anchored position of a UI rectangle, else the local position.
  virtual Tween Move(float time, Vector3 point);
  virtual Tween Move(float time, float x, float y, float z);
  // The "By" builders add to whatever else changes the same property meanwhile.
  virtual Tween MoveBy(float time, float x, float y, float z, bool local);
  virtual Tween MoveBy(float time, float x, float y, bool local);
  virtual Tween MoveBy(float time, Vector3 point, bool local);
  Tween MoveBy(float time, float x, float y, float z) = delete;  // z would be taken for `local`
  virtual Tween RBMove(Vector3 to, float duration, bool snapping);
  virtual Tween RBMoveX(float to, float duration, bool snapping);
  virtual Tween RBMoveY(float to, float duration, bool snapping);
  virtual Tween RBMoveZ(float to, float duration, bool snapping);
  virtual Tween RBRotate(Vector3 to, float duration, RotateMode mode);

  virtual Tween Rotate(float time, float x, float y, float z, bool localRotate);
  virtual Tween Rotate(float time, Vector3 vector, bool localRotate);
  // These two turn in world space.
  virtual Tween Rotate(float time, Quaternion quaternion);
  virtual Tween Rotate(float time, float rotation);
  // Local; whole turns count.
  virtual Tween RotateBy(float time, float x, float y, float z);
  virtual Tween RotateBy(float time, Vector3 vector);
  virtual Tween RotateBy(float time, float rotation);

  virtual Tween Scale(float time, float x, float y, float z);
  virtual Tween Scale(float time, float scale);
  virtual Tween ScaleBy(float time, float x, float y, float z);
  virtual Tween ScaleBy(float time, float scale);

  // The camera's field of view.
  virtual Tween Field(float time, float value);

  // The forms without a component take the first suitable one on the object; null when it has none.
  virtual Tween Fade(float time, float fade);
  virtual Tween Fade(float time, float start, float finish);
  virtual Tween Fade(engine::SpriteRenderer& component, float time, float fade);
  virtual Tween Fade(engine::Image& component, float time, float fade);
  virtual Tween Fade(engine::UIText& component, float time, float fade);
  virtual Tween Fade(engine::CanvasGroup& component, float time, float fade);
  virtual Tween Fade(engine::LineRenderer& component, float time, float start, float finish);
  virtual Tween Fade(engine::Renderer& component, float time, float fade);
  virtual Tween Fade(engine::RawImage& component, float time, float fade);
  // Every material fades outside the sequence, which waits for `time`; in unscaled time when `update`.
  // Answers the tween of an earlier builder.
  virtual Tween FadeMaterials(float time, float fade, bool update);
  virtual Tween FadeMaterials(engine::Renderer& component, float time, float fade, bool update);

  virtual Tween Color(float time, float r, float g, float b, float a);
  virtual Tween Color(float time, Rgba color);
  virtual Tween Color(engine::Camera& component, float time, Rgba color);
  virtual Tween Color(engine::SpriteRenderer& component, float time, Rgba color);
  virtual Tween Color(engine::Material& material, float time, Rgba color);
  virtual Tween Color(engine::Image& component, float time, Rgba color);
  virtual Tween Color(engine::UIText& component, float time, Rgba color);
  virtual Tween Color(engine::MeshRenderer& component, float time, Rgba color);
  virtual Tween Color(engine::LineRenderer& component, float time, Rgba color);
  virtual Tween Color(engine::RawImage& component, float time, Rgba color);
  // Changes every object that uses the mesh renderer's shared material.
  virtual Tween SharedColor(float time, Rgba color);

  virtual Tween OffsetMaxX(float time, float x);
  virtual Tween OffsetMaxY(float time, float y);
  virtual Tween OffsetMinX(float time, float x);
  virtual Tween OffsetMinY(float time, float y);
  // The image's fill amount.
  virtual Tween Progress(float time, float value);
  virtual Tween Size(float time, float x, float y);
  virtual Tween Shake(float time, float strength, float vibrate, float randomness, bool fade);
  virtual Tween Shake(float time, Vector3 strength, float vibrate, float randomness, bool fade);
  virtual Tween Value(float time, float start, float finish, Tween::Setter setter);

  virtual Tween Pitch(float time, float pitch);
  virtual Tween Pitch(engine::AudioSource& source, float time, float pitch);
  virtual Tween Volume(float time, float volume);
  virtual Tween Volume(engine::AudioSource& source, float time, float volume);

  // Modifiers of the open sequence. Delay answers that sequence, the others null.
  virtual TweenSequence Delay(float time);
  virtual TweenSequence Delay(float time, Tween::Callback callback);
  // A random time between the two.
  virtual TweenSequence Delay(float min, float max);
  // Runs when the sequence reaches this point.
  virtual Tween Finish(Tween::Callback callback);
  virtual Tween Complete(Tween::Callback callback);
  virtual Tween Kill(Tween::Callback callback);
  // Without a count: for ever.
  virtual Tween Loops();
  virtual Tween Loops(int count, LoopType type);
  virtual Tween Loops(LoopType type);
  // Does not stop an earlier sequence of that name: call StopTween first.
  virtual Tween Name(std::string_view name);

  // Closes and answers the open sequence (null when none is), in unscaled time on the "UI" layer. The list
  // is not read: its braces only make the builders run from left to right.
  virtual TweenSequence Sequence(std::initializer_list<Tween> tweens);
  TweenSequence Sequence() { return Sequence({}); }
  // Does nothing: sequences have no parallel entries.
  virtual TweenSequence Spawn(std::initializer_list<Tween> tweens);

  virtual TweenSequence GetSequence();
  virtual TweenSequence CreateSequence();
  virtual void DestroySequence(TweenSequence target, bool complete = false);
  virtual void PauseSequence(TweenSequence target);
  virtual void ResumeSequence(TweenSequence target);

  virtual void StopTween(std::string_view name, bool complete = false);
  // Unless `reset`, the kButtonAnimation sequences play on, but are forgotten like the rest.
  virtual void StopTweens(bool reset = false, bool complete = false);
  virtual void PauseTweens();
  virtual void ResumeTweens();
  virtual void SetTweenSpeed(std::string_view name, float speed);
  virtual void SetTweensSpeed(float speed);

  // Oldest first. Finished sequences stay listed until the room is needed.
  virtual const std::vector<TweenSequence>& GetTweens() const;
  // The newest playing sequence of that name, or null.
  virtual TweenSequence GetTween(std::string_view name) const;
  // The tween of the latest builder.
  virtual Tween GetTween() const;
  virtual Tween SetTween(Tween value);

  // Stops every sequence; an override must call it.
  void OnDisable() override;

 private:
  // The list is pruned of dead sequences whenever it is full, and never kept shorter than this.
  static constexpr size_t kListedBeforePruning = 8;

  Tween AppendTween(Tween built);

  std::vector<TweenSequence> sequences;
  Tween tween;
  TweenSequence sequence;
};

}  // namespace Velora::Entities
