#pragma once

#include <concepts>
#include <typeinfo>
#include <vector>

#include "framework/entities/node.h"

namespace Velora {

// The clones of one template. `elements` holds the handed-out ones up to `index` and the idle ones after it,
// each at its own `poolIndex`. An element's hooks may hand out and return elements, their own included.
class Pool {
 public:
  explicit Pool(Entities::Node& original);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  void CreateStartElements();
  // Adds one idle clone.
  void CreateElement();
  // Adds idle clones until there are `clones` in all, so that handing out that many makes none in play.
  void Reserve(int clones);

  // Hands out an element: `preCreate(T&)` while it is still inactive, then OnCreate, then Subscribe. When
  // `preCreate` or OnCreate throws, the element goes back. Throws std::bad_cast unless the elements are Ts.
  template <class T, std::invocable<T&> PreCreate>
  T& Create(PreCreate&& preCreate) {
    if (!reference.As<T>()) throw std::bad_cast();
    Entities::Node& element = Take();
    const engine::Handle<Entities::Node> taken(&element);  // expires if a hook returns the element
    T& typed = *element.As<T>();
    try {
      preCreate(typed);
      if (taken) element.Create(true);
    } catch (...) {
      if (taken) TakeBack(element);
      throw;
    }
    if (taken) FinishHandOut(element);
    return typed;
  }
  template <class T = Entities::Node>
  T& Create() {
    return Create<T>([](T&) {});
  }
  // Hands out an element that stays inactive and unsubscribed.
  Entities::Node& CreateWithoutEvents();

  // For Node::Dispose. Handles to the element's tree expire. Throws std::logic_error, changing nothing, for
  // an element that is not handed out.
  void Dispose(int i);
  // Elements go back through their own Dispose; this always throws.
  [[noreturn]] void DisposeElement();
  // Disposes the elements that are out at the time of the call.
  void Clear();
  void Swap(int i, int j);

  void Pause();
  void Resume();

  Entities::Node& Element() const { return Element(index); }
  Entities::Node& Element(int i) const { return *elements.at(i); }
  const std::vector<Entities::Node*>& GetElements() const { return elements; }
  // In hand-out order.
  const std::vector<Entities::Node*>& GetActiveElements() const { return activeElements; }
  Entities::Node& GetReference() const { return reference; }

  int count = 0;
  int index = -1;
  int capacity = 0;

 private:
  Entities::Node& Take();
  void FinishHandOut(Entities::Node& element);
  void List(Entities::Node& element);
  void TakeBack(Entities::Node& element);
  template <class Visitor>
  void ForEachActive(Visitor visit);

  Entities::Node& reference;
  std::vector<Entities::Node*> elements;
  std::vector<Entities::Node*> activeElements;
};

}  // namespace Velora
