#pragma once

#include "framework/core/module.h"

namespace Velora {

Module GameModule();
Module RewardsModule();

}  // namespace Velora
