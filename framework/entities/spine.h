#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/skeletal.h"
#include "framework/core/catalogue.h"
#include "framework/entities/node.h"

namespace Velora::Packages::Spine {

#define VELORA_SPINE_EVENTS(X) X(SpineEvent, std::string)

class Events {
 public:
  VELORA_CATALOGUE(VELORA_SPINE_EVENTS)
};

namespace Entities {

// Plays the 2D skeleton on its object, in the world or on the canvas. It finds the skeleton when it wakes up;
// until then, and without one, its operations do nothing.
class Spine : public Velora::Entities::Node {
 public:
  // The short forms below take exactly a bool for `loop`: a closure without captures would convert to one.
  using Action = std::function<void()>;

  void OnAwake() override;
  virtual void OnSpineEvent(const engine::TrackEntry& entry, const engine::SkeletalEvent& event);
  virtual void OnSpineComplete(const engine::TrackEntry& entry);

  // Clears the tracks and returns to the setup pose.
  virtual void Reset();

  // Replaces what the track plays. `action` runs at every completion on any track, until the next start or
  // add.
  virtual void StartAnimation(int index, std::string_view name, bool loop, Action action);
  void StartAnimation(int index, std::string_view name, Action action) {
    StartAnimation(index, name, false, std::move(action));
  }
  void StartAnimation(std::string_view name, Action action) { StartAnimation(0, name, std::move(action)); }
  void StartAnimation(int index, std::string_view name, std::same_as<bool> auto loop) {
    StartAnimation(index, name, loop, nullptr);
  }
  void StartAnimation(std::string_view name, std::same_as<bool> auto loop) { StartAnimation(0, name, loop); }
  void StartAnimation(std::string_view name) { StartAnimation(name, false); }

  // Queues after what the track plays. Skeletal events are relayed only once StartAnimation has been used.
  virtual void AddAnimation(int index, std::string_view name, bool loop, Action action);
  void AddAnimation(int index, std::string_view name, Action action) {
    AddAnimation(index, name, false, std::move(action));
  }
  void AddAnimation(std::string_view name, Action action) { AddAnimation(0, name, std::move(action)); }
  void AddAnimation(int index, std::string_view name, std::same_as<bool> auto loop) {
    AddAnimation(index, name, loop, nullptr);
  }
  void AddAnimation(std::string_view name, std::same_as<bool> auto loop) { AddAnimation(0, name, loop); }
  void AddAnimation(std::string_view name) { AddAnimation(name, false); }

  virtual void StopAnimation(int index);
  virtual void StopAnimations();
  virtual void PauseAnimations() { SetTracksTimeScale(0); }
  virtual void ResumeAnimations() { SetTracksTimeScale(1); }
  virtual void SetSkin(std::string_view name);

  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  engine::SkeletonGraphic* skeletonGraphic = nullptr;
  Action completeAction;

 private:
  template <class Visitor>
  void ForEachSkeleton(Visitor visit);
  void ListenForCompletion(engine::AnimationState& state);
  void SetTracksTimeScale(float scale);
};

}  // namespace Entities
}  // namespace Velora::Packages::Spine
