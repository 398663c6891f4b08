/*
 * Waits for the application to load, then instantiates the Lightening prefab if the Director wants
 * the default set-up; otherwise lightening() is left as it was.
 */
#include "framework/managers/lightening_manager.h"

#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/managers/prefabs_manager.h"

namespace Velora::Managers {

void LighteningManager::StaticInit() { Events::ApplicationLoaded += &OnApplicationLoaded; }

void LighteningManager::OnApplicationLoaded() {
  if (Directors::Director::IsDefaultInitNeeded())
    lightening() = &PrefabsManager::Instantiate<Entities::Lightening>();
}

}  // namespace Velora::Managers
