/*
 * Drives the world and canvas skeletons of one object through a single set of calls. OnAwake looks
 * up both players, and ForEachSkeleton then applies an operation to those that have an animation
 * state. Skeletal events go out by name through SpineEvent, while completions run one stored
 * action, shared by the tracks and both skeletons.
 */
#include "framework/entities/spine.h"

namespace Velora::Packages::Spine {

VELORA_DEFINE_CATALOGUE(Events, "Velora.Packages.Spine.Events", VELORA_SPINE_EVENTS)

namespace Entities {

using engine::AnimationState;
using engine::SkeletalEvent;
using engine::Skeleton;
using engine::TrackEntry;

// The world skeleton first; one without data is left out.
template <class Visitor>
void Spine::ForEachSkeleton(Visitor visit) {
  engine::SkeletonPlayer* const players[] = {skeletonAnimation, skeletonGraphic};
  for (engine::SkeletonPlayer* player : players) {
    // The skeleton is taken to exist wherever the animation state does, so the state alone is
    // tested.
    if (player && player->animationState()) visit(*player->animationState(), *player->skeleton());
  }
}

void Spine::OnAwake() {
  Node::OnAwake();
  skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
  skeletonGraphic = gameObject().GetComponent<engine::SkeletonGraphic>();
}

void Spine::OnSpineEvent(const TrackEntry&, const SkeletalEvent& event) {
  Events::SpineEvent.Call(event.name);
}

void Spine::OnSpineComplete(const TrackEntry&) {
  // A copy, because the action may start another animation and so replace itself.
  if (const Action action = completeAction) action();
}

void Spine::Reset() {
  // Tracks go first, or a playing animation would overwrite the setup pose at its next update.
  StopAnimations();
  ForEachSkeleton([](AnimationState&, Skeleton& skeleton) { skeleton.SetToSetupPose(); });
}

void Spine::StartAnimation(int index, std::string_view name, bool loop, Action action) {
  // Stored before the loop, because ListenForCompletion tests it. A null action replaces the old
  // one, so a listener attached earlier finds nothing to run.
  completeAction = std::move(action);
  ForEachSkeleton([&](AnimationState& state, Skeleton&) {
    state.SetAnimation(index, name, loop);
    state.event.Attach(
        *this, [this](const TrackEntry& entry, const SkeletalEvent& event) { OnSpineEvent(entry, event); });
    ListenForCompletion(state);
  });
}

void Spine::AddAnimation(int index, std::string_view name, bool loop, Action action) {
  // Takes effect at once: an animation still playing when this one is queued runs the new action
  // at its own end too.
  completeAction = std::move(action);
  ForEachSkeleton([&](AnimationState& state, Skeleton&) {
    state.AddAnimation(index, name, loop);
    ListenForCompletion(state);
  });
}

void Spine::StopAnimation(int index) {
  ForEachSkeleton([index](AnimationState& state, Skeleton&) { state.ClearTrack(index); });
}

void Spine::StopAnimations() {
  ForEachSkeleton([](AnimationState& state, Skeleton&) { state.ClearTracks(); });
}

void Spine::SetSkin(std::string_view name) {
  ForEachSkeleton([name](AnimationState&, Skeleton& skeleton) {
    skeleton.SetSkin(name);
    // Resets the slots so that they show the new skin's attachments, not those left by the old
    // one.
    skeleton.SetSlotsToSetupPose();
  });
}

void Spine::ListenForCompletion(AnimationState& state) {
  // An override of OnSpineComplete is therefore not reached until some start or add has brought an
  // action.
  if (completeAction)
    state.complete.Attach(*this, [this](const TrackEntry& entry) { OnSpineComplete(entry); });
}

void Spine::SetTracksTimeScale(float scale) {
  ForEachSkeleton([scale](AnimationState& state, Skeleton&) {
    for (int track = 0; track < state.trackCount(); ++track) {
      // An index below the count can be empty: with tracks 0 and 2 in use, 1 gives null. Queued
      // entries are not touched.
      if (TrackEntry* entry = state.GetCurrent(track)) entry->timeScale = scale;
    }
  });
}

}  // namespace Entities
}  // namespace Velora::Packages::Spine
