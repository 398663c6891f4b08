/*
 * Declares the function that returns the notifications module's description.
 */
#pragma once

#include "framework/core/module.h"

namespace Velora {

Module NotificationsModule();

}  // namespace Velora
