/*
 * Clears the pools of Element types on the framework's PreReset event, so that tyre marks do not
 * outlast a reset.
 */
#include "game/track/elements_manager.h"

#include "framework/core/events.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/entity.h"

namespace Velora::Application::Managers {

void ElementsManager::StaticInit() { Velora::Events::PreReset += &OnPreReset; }

void ElementsManager::OnPreReset() { Velora::Managers::PoolsManager::ClearPools<Entities::Element>(); }

}  // namespace Velora::Application::Managers
