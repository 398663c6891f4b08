/*
 * Plays animations on numbered tracks and keeps the pose they lead to. A player hands its frame
 * time to the animation state, which moves each track through its current entry and queue, notes
 * clip and time in the skeleton, and then raises the events and completions gathered on the way.
 * The pose itself is sampled only when asked for. Entries point into the shared data, which the
 * player's rig keeps alive.
 */
#include "engine/anim/skeletal.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animated.h"

namespace engine {
namespace {

// Frame times add up with rounding errors; a moment this close counts as reached.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void Skeleton::SetSkin(std::string_view name) {
  if (std::ranges::find(data_.skins, name) == data_.skins.end()) {
    throw std::invalid_argument("Skeleton " + data_.name + " has no skin " + std::string(name));
  }
  skin_ = name;
}

void AnimationState::Track::BeginPass() {
  nextEvent = 0;
  finished = false;
  entries.front().time = 0;
}

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // The name is looked up before the track is created or touched, so that an unknown animation
  // leaves everything as it was.
  const TrackEntry entry{&data_.RequireAnimation(name), track, loop};
  Track& target = TrackAt(track);
  target.entries.assign(1, entry);
  target.BeginPass();
}

void AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
  if (!GetCurrent(track)) return SetAnimation(track, name, loop);
  tracks_[track].entries.push_back({&data_.RequireAnimation(name), track, loop});
}

void AnimationState::ClearTrack(int track) {
  if (GetCurrent(track)) tracks_[track].entries.clear();
}

void AnimationState::ClearTracks() {
  for (Track& track : tracks_) track.entries.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) {
  if (track < 0 || track >= trackCount() || tracks_[track].entries.empty()) return nullptr;
  return &tracks_[track].entries.front();
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) throw std::invalid_argument("A track index cannot be negative");
  if (track >= trackCount()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[track];
}

void AnimationState::Advance(float seconds, Skeleton& skeleton) {
  Scratch<Notice> notices;
  for (Track& track : tracks_) {
    if (track.entries.empty()) continue;
    AdvanceTrack(track, seconds, notices);
    // When several tracks play, the last one that is not empty decides the pose, since each
    // overwrites the one before.
    skeleton.bones = skeleton.slots = {track.entries.front().animation, track.entries.front().time};
  }
  // Notices hold copies of their entries, so a handler that clears or replaces a track does not
  // disturb what later handlers receive.
  for (const Notice& notice : notices) {
    if (notice.event) {
      event.Raise(notice.entry, *notice.event);
    } else {
      complete.Raise(notice.entry);
    }
  }
}

// Each turn plays at most to the end of a pass; what is left of `seconds` goes to the next pass or entry.
void AnimationState::AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices) {
  // A time scale of zero or less holds the track, queue included.
  while (track.entries.front().timeScale > 0) {
    TrackEntry& entry = track.entries.front();
    const SkeletalClip& clip = *entry.animation;
    if (!track.finished) {
      const float reached = entry.time + seconds * entry.timeScale;
      entry.time = std::min(reached, clip.duration);
      while (track.nextEvent < clip.events.size() &&
             clip.events[track.nextEvent].time <= reached + kTimeTolerance) {
        notices.push_back({entry, &clip.events[track.nextEvent++]});
      }
      if (reached + kTimeTolerance < clip.duration) return;
      entry.time = clip.duration;
      track.finished = true;
      notices.push_back({entry, nullptr});
      // A 1 s loop at 0.9 s with time scale 2 and 0.3 s to play reaches 1.5. The 0.5 left over is
      // clip time, so 0.25 s goes to the next turn.
      seconds = std::max(0.0f, reached - clip.duration) / entry.timeScale;
    }

    // An entry that finished in an earlier frame comes straight here, so one queued later starts
    // with the whole frame's time.
    if (track.entries.size() > 1) {
      track.entries.erase(track.entries.begin());
    } else if (!entry.loop || clip.duration <= kTimeTolerance) {
      // A lone entry that does not loop rests here. A loop this short would count as finished on
      // every turn, and the function would not return.
      return;
    }
    track.BeginPass();
  }
}

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data) {
  if (data) rig_.reset(new Rig{std::move(data)});
}

void SkeletonPlayer::Advance(float seconds) {
  if (rig_) rig_->state.Advance(std::max(0.0f, seconds * timeScale), rig_->skeleton);
}

SkeletalPose SkeletonPlayer::pose() const {
  const Skeleton::Pose& bones = rig_ ? rig_->skeleton.bones : Skeleton::Pose{};
  return bones.animation ? bones.animation->Sample(bones.time) : SkeletalPose{};
}

void SkeletonPlayer::PlayStartingAnimation() {
  if (!rig_ || startingAnimation.empty() || rig_->state.GetCurrent(0)) return;
  rig_->state.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnEnable() { Animated<SkeletonAnimation>::Add(*this); }
void SkeletonAnimation::OnDisable() { Animated<SkeletonAnimation>::Remove(*this); }

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : SkeletonPlayer(std::move(data)) {
  raycastTarget = false;
}

void SkeletonGraphic::OnEnable() { Animated<SkeletonGraphic>::Add(*this); }
void SkeletonGraphic::OnDisable() { Animated<SkeletonGraphic>::Remove(*this); }

}  // namespace engine
