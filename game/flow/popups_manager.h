/*
 * Declares the relay behind the gems-for-ad popup; other code may also trigger it directly.
 */
#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

class PopupsManager : public StaticClass<PopupsManager> {
 public:
  static void ShowGemsForAdPopup();

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Application::Managers
