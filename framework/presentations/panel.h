#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "framework/presentations/presentation.h"

namespace Velora::Panels {

// Shows itself for the (screen, popup) pairs listed for its class: each is a text resource under
// dataFilesPath named "<Class>-<Screen>-<Popup>", with "null" for no popup.
class Panel : public Presentations::Presentation {
 public:
  static constexpr std::string_view dataFilesPath = "Prefabs/UI/Panels/data";

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnStateChanging(const std::string& screen, const std::string& popup);
  virtual void OnStateUpdated(const std::string& screen, const std::string& popup);
  virtual void ProceedStateChange(const std::string& screen, const std::string& popup);
  virtual bool IsStateChangeProceedNeeded() const { return true; }
  virtual bool IsShowAvailableWithStates(const std::string& screen, const std::string& popup) const;
  // For the current screen without a popup.
  virtual bool IsShowAvailableWithStates() const;

 protected:
  std::set<std::pair<std::string, std::string>> states;
};

}  // namespace Velora::Panels
