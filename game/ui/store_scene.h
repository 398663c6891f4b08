#pragma once

#include "game/flow/entity.h"

namespace Velora::Application::Entities {

class StoreBike;

// The showroom behind the store screen. It is made once and has no pool, so it survives every reset.
class StoreScene : public Element {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  Node* cameraPoint = nullptr;
  StoreBike* storeBike = nullptr;

 private:
  void OnStoreState();
  void OnMenuState() { Deactivate(); }
};

}  // namespace Velora::Application::Entities
