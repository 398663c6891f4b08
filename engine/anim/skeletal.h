#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scratch.h"
#include "engine/ui/graphic.h"

namespace engine {

// One playing or queued animation of a track.
struct TrackEntry {
  const SkeletalClip* animation = nullptr;
  int trackIndex = 0;
  bool loop = false;
  float timeScale = 1;
  float time = 0;  // within the current pass
};

// Handlers in the order attached, at most one per owner; a handler ends with its owner's handles.
template <class... Args>
class SkeletalNotification {
 public:
  using Handler = std::function<void(const Args&...)>;

  void Attach(Object& owner, Handler handler) {
    std::erase_if(slots_, [&](const Slot& slot) { return !slot.owner || slot.owner.get() == &owner; });
    slots_.push_back({&owner, std::move(handler)});
  }

  void Raise(const Args&... args) const {
    for (const Slot& slot : Scratch<Slot>(slots_)) {
      if (slot.owner) Guarded([&] { slot.handler(args...); });
    }
  }

 private:
  struct Slot {
    Handle<Object> owner;
    Handler handler;
  };

  std::vector<Slot> slots_;
};

// The look of a skeleton: its skin and the moment of an animation that last posed it.
class Skeleton {
 public:
  struct Pose {
    const SkeletalClip* animation = nullptr;  // null in the setup pose
    float time = 0;
  };

  explicit Skeleton(const SkeletonData& data) : data_(data) {}

  const std::string& skin() const { return skin_; }
  // Throws std::invalid_argument for a skin that the data lacks.
  void SetSkin(std::string_view name);

  void SetSlotsToSetupPose() { slots = {}; }
  void SetToSetupPose() { bones = slots = {}; }

  Pose bones, slots;

 private:
  const SkeletonData& data_;
  std::string skin_;
};

// The tracks of a skeleton. An unknown animation or a negative track throws std::invalid_argument and changes
// nothing.
class AnimationState {
 public:
  explicit AnimationState(const SkeletonData& data) : data_(data) {}

  // Replaces what the track plays and drops its queue.
  void SetAnimation(int track, std::string_view name, bool loop);
  // Starts when the entry before it has played to its end (a loop: to the end of its pass); at once on an
  // empty track.
  void AddAnimation(int track, std::string_view name, bool loop);
  void ClearTrack(int track);
  void ClearTracks();

  int trackCount() const { return static_cast<int>(tracks_.size()); }
  // Null for an empty track; good until the tracks change. A finished entry stays, holding its last pose.
  TrackEntry* GetCurrent(int track);

  // Moves the tracks on and poses the skeleton, then notifies: handlers are free to change the tracks.
  void Advance(float seconds, Skeleton& skeleton);

  SkeletalNotification<TrackEntry, SkeletalEvent> event;
  // At the end of every pass, also of a loop.
  SkeletalNotification<TrackEntry> complete;

 private:
  struct Track {
    std::vector<TrackEntry> entries;  // the current one, then the queue
    size_t nextEvent = 0;
    bool finished = false;

    void BeginPass();
  };
  struct Notice {
    TrackEntry entry;
    const SkeletalEvent* event;  // null for a completion
  };

  Track& TrackAt(int track);
  static void AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices);

  const SkeletonData& data_;
  std::vector<Track> tracks_;
};

// What the two skeleton components share. They play in scaled time while active and enabled.
class SkeletonPlayer {
 public:
  // Both null for a component without data.
  AnimationState* animationState() { return rig_ ? &rig_->state : nullptr; }
  Skeleton* skeleton() { return rig_ ? &rig_->skeleton : nullptr; }

  void Advance(float seconds);

  // Null for a component without data.
  const SkeletonData* data() const { return rig_ ? rig_->data.get() : nullptr; }
  // How the data's shape stands now: the setup pose until an animation has posed the skeleton.
  SkeletalPose pose() const;

  // Put on track 0 when the component wakes up, unless that track is already in use.
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;

 protected:
  explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);
  ~SkeletonPlayer() = default;

  void PlayStartingAnimation();

 private:
  struct Rig {
    std::shared_ptr<const SkeletonData> data;
    Skeleton skeleton{*data};
    AnimationState state{*data};
  };

  std::unique_ptr<Rig> rig_;
};

// A skeleton in the world.
class SkeletonAnimation : public Component, public SkeletonPlayer {
 public:
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : SkeletonPlayer(std::move(data)) {}

  void OnAwake() override { PlayStartingAnimation(); }
  void OnEnable() override;
  void OnDisable() override;
};

// A skeleton on the canvas, drawing its data's shape in the current pose, tinted by `color`. The pointer
// passes through it unless `raycastTarget` is set.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data);

  void OnAwake() override { PlayStartingAnimation(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
