#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown where code needs an object or a component that is not there.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object;

// Where a handle finds its object: the handle's generation must match the slot's.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Anything a Handle can refer to.
class Object {
 public:
  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never live

    bool operator==(const Id&) const = default;
  };

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Id id() const { return id_; }
  // Null once the object was destroyed or its handles were expired. Inline, for it runs wherever a handle
  // is read: a load and a compare.
  static Object* Resolve(Id id) {
    const ObjectSlot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // Makes every handle taken so far read as null.
  void ExpireHandles();

 private:
  friend struct ObjectSlots;

  // Until the first object exists, the table holds only slot 0, which stays empty, for the null handle.
  static constexpr ObjectSlot noSlots_[1] = {};
  // The table in object.cpp, which points this at it again whenever it moves.
  static inline constinit const ObjectSlot* slots_ = noSlots_;

  Id id_;
};

// For a value that handles can refer to. A copy is another object: the handles stay with the source.
class CopyableObject : public Object {
 public:
  CopyableObject() = default;
  CopyableObject(const CopyableObject&) : Object() {}
  CopyableObject& operator=(const CopyableObject&) { return *this; }
};

// A weak reference: reads as null once its target is destroyed or has gone back to a pool.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : id_(object ? object->id() : Object::Id{}) {}

  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }
  T* operator->() const {
    T* object = get();
    if (!object) throw NullReferenceError("The object behind this handle is gone");
    return object;
  }
  bool operator==(const Handle&) const = default;

 private:
  Object::Id id_;
};

// Dereferences a pointer that data may have left null.
template <class T>
T& NotNull(T* pointer, const char* what) {
  if (!pointer) throw NullReferenceError(std::string(what) + " is missing");
  return *pointer;
}

}  // namespace engine
