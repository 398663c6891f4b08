#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Contact;

// A piece of behaviour or data on a GameObject. Made by GameObject::AddComponent; gameObject() is not
// available in the constructor. An exception that leaves a callback is logged and goes no further.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return live_; }

  // Once, as soon as the object is active in the hierarchy (even for a disabled component).
  virtual void OnAwake() {}
  // Synchronously, whenever isActiveAndEnabled() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, in the start stage of the first frame that begins with the component active and enabled.
  virtual void OnFirstFrame() {}
  // Every frame after OnFirstFrame, in the order the components were enabled.
  virtual void OnFrame() {}
  // Every frame after all OnFrame calls, routines, tweens and animators.
  virtual void OnLateFrame() {}
  // At the end of the frame in which the object was destroyed; only after an OnAwake.
  virtual void OnDestroy() {}

  virtual void OnContactEnter(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnAnimatorIK() {}
  virtual void OnFocusChanged(bool) {}
  virtual void OnQuit() {}

  // The world pose changed, through this transform or an ancestor. Not repeated until the pose has been
  // read again. For engine components: only note the change here, do not touch the scene.
  virtual void OnTransformChanged() {}
  // The object's layer changed, or it or an ancestor got another parent. Same restriction.
  virtual void OnHierarchyChanged() {}
  // This very object got another parent, keeping its world pose or its local values. It may be moved here.
  virtual void OnReparented(bool /*keptWorld*/) {}

  // dynamic_cast with the answer cached per class, cheap enough for the per-frame path.
  template <class T>
  T* As() {
    constexpr int16_t kUnknown = 0, kUnrelated = 1, kBias = 0x4000;
    static constinit int16_t offsets[kMaxClasses] = {};
    int16_t& offset = offsets[classId_];
    char* self = reinterpret_cast<char*>(this);
    if (offset == kUnknown) {
      T* cast = dynamic_cast<T*>(this);
      offset = cast ? static_cast<int16_t>(reinterpret_cast<char*>(cast) - self + kBias) : kUnrelated;
    }
    return offset == kUnrelated ? nullptr : reinterpret_cast<T*>(self + (offset - kBias));
  }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Scheduler;

  static constexpr int kMaxClasses = 1024;
  enum Hook : uint8_t { kStart = 1, kFrame = 2, kLateFrame = 4, kTransformChanged = 8 };

  static uint16_t NextClassId();
  // Brings the awake and enabled state in line with the object's, running the callbacks that are due.
  void Refresh();

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  int frameSlot_ = -1;
  int lateFrameSlot_ = -1;
  uint16_t classId_ = 0;
  uint8_t hooks_ = 0;  // the callbacks the class overrides; the others are never scheduled
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  int startSlot_ = -1;
};

}  // namespace engine
