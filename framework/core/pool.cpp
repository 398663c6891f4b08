#include "framework/core/pool.h"

#include <stdexcept>
#include <utility>

#include "engine/core/scratch.h"
#include "engine/resources/templates.h"

namespace Velora {

using Entities::Node;

Pool::Pool(Node& original) : reference(original) { CreateStartElements(); }

void Pool::CreateStartElements() {
  for (int made = 0; made < reference.GetPoolStartElementsCount(); ++made) CreateElement();
}

void Pool::CreateElement() {
  Node& element = engine::Templates::Instantiate(reference);
  element.HideInHierarchy();
  element.Dispose(false);
  element.SetPoolIndex(capacity++);
  elements.push_back(&element);
  // Room for every clone to be out, so that handing out an idle one never grows the list.
  activeElements.reserve(elements.capacity());
}

void Pool::Reserve(int clones) {
  while (capacity < clones) CreateElement();
}

Node& Pool::Take() {
  if (count == capacity) CreateElement();
  ++count;
  return *elements[++index];
}

void Pool::List(Node& element) {
  element.SetPool(this);
  activeElements.push_back(&element);
}

void Pool::FinishHandOut(Node& element) {
  // A fresh clone that disposed itself in OnCreate did not know its pool yet.
  if (!element.isCreated) return TakeBack(element);
  List(element);
  element.Subscribe();
}

void Pool::TakeBack(Node& element) {
  element.SetPool(this);
  element.Dispose(false);
}

Node& Pool::CreateWithoutEvents() {
  Node& element = Take();
  List(element);
  return element;
}

void Pool::Dispose(int i) {
  if (i < 0 || i > index) {
    throw std::logic_error("Element " + std::to_string(i) + " of the pool of \"" + reference.GetName() +
                           "\" is not handed out and cannot be returned");
  }
  Node& element = *elements[i];
  element.SetParent(nullptr, false);
  element.Unsubscribe();
  element.gameObject().ExpireTreeHandles();
  std::erase(activeElements, &element);
  // Not `i`: the calls above may have returned other elements and moved this one.
  Swap(element.GetPoolIndex(), index);
  --count;
  --index;
}

void Pool::DisposeElement() { throw std::logic_error("Pool::DisposeElement is not implemented"); }

void Pool::Swap(int i, int j) {
  std::swap(elements.at(i), elements.at(j));
  elements[i]->SetPoolIndex(i);
  elements[j]->SetPoolIndex(j);
}

template <class Visitor>
void Pool::ForEachActive(Visitor visit) {
  for (Node* element : engine::Scratch<Node*>(activeElements)) {
    if (element->GetPoolIndex() <= index) visit(*element);  // unless an earlier one returned it
  }
}

void Pool::Clear() {
  ForEachActive([](Node& element) {
    // Dispose(true) would leave an element from CreateWithoutEvents out for good. One that is not created
    // but still active is in the middle of its own Dispose.
    const bool neverCreated = !element.isCreated && !element.gameObject().activeSelf();
    element.Dispose(!neverCreated);
  });
}

void Pool::Pause() {
  ForEachActive([](Node& element) { element.Pause(); });
}

void Pool::Resume() {
  ForEachActive([](Node& element) { element.Resume(); });
}

}  // namespace Velora
