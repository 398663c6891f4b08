/*
 * Brings up the showroom while the store is open: the store state activates it and passes the
 * camera point's transform on to StoreShowed, and the menu state deactivates it. Every binding
 * made in Subscribe is undone in Unsubscribe.
 */
#include "game/ui/store_scene.h"

#include "game/flow/events.h"
#include "game/progression/store_bike.h"

namespace Velora::Application::Entities {

void StoreScene::Subscribe() {
  Element::Subscribe();
  Events::StoreState += Bind<&StoreScene::OnStoreState>(this);
  Events::MenuState += Bind<&StoreScene::OnMenuState>(this);
  SubscribeChildrenOfType<StoreBike>();
}

void StoreScene::Unsubscribe() {
  Element::Unsubscribe();
  Events::StoreState -= Bind<&StoreScene::OnStoreState>(this);
  Events::MenuState -= Bind<&StoreScene::OnMenuState>(this);
  UnsubscribeChildrenOfType<StoreBike>();
}

void StoreScene::OnStoreState() {
  Activate();
  Events::StoreShowed.Call(&engine::NotNull(cameraPoint, "The store's camera point").transform());
}

}  // namespace Velora::Application::Entities
