#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/core/module.h"
#include "framework/entities/base.h"

namespace Velora::Directors {

// Boots the framework one type per two frames, then relays the engine's frames, focus and quit to the bus.
class Director : public Entities::Base {
 public:
  // `progress` runs from 0 to below 1; `name` is the type about to be initialized, empty for the first
  // report.
  using InitStepDelegate = std::function<void(float progress, std::string_view name)>;

  static constexpr const char* instanceName = "director";
  static inline Director* instance = nullptr;

  static void Initialize(InitStepDelegate callback);

  static bool IsDirectorStarted() { return isDirectorStarted; }
  static bool IsApplicationLoaded() { return isApplicationLoaded; }
  static bool IsApplicationStarted() { return isApplicationStarted; }
  static bool IsApplicationStartedAndReset() { return isApplicationStarted && isApplicationReset; }
  // The boot routine ended before its last step was done: a step failed, and its error is in the log. The
  // application will not start.
  static bool IsBootStopped() { return isBootStopped; }
  static bool IsDefaultInitNeeded();

  static std::vector<TypeInfo> GetInitializationTypes();

  void OnAwake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFocusChanged(bool focused) override;
  void OnQuit() override;

 private:
  static engine::Routine CreateAfterDelay(InitStepDelegate callback);
  static engine::Routine InitializeEnumerator(InitStepDelegate callback);

  void Subscribe();
  void OnDirectorStarted() { isDirectorStarted = true; }
  void OnApplicationLoaded() { isApplicationLoaded = true; }
  void OnApplicationStarted() { isApplicationStarted = true; }
  void OnApplicationFinished() { isApplicationLoaded = isApplicationStarted = false; }
  void OnPostReset() { isApplicationReset = true; }

  static inline bool isDirectorStarted = false;
  static inline bool isApplicationLoaded = false;
  static inline bool isApplicationStarted = false;
  static inline bool isApplicationReset = false;
  static inline bool isBootStopped = false;
};

}  // namespace Velora::Directors
