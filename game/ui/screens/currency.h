#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/catalogue.h"
#include "game/ui/screens/screen.h"

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Screens {

// The coin and gem counters. Their numbers count up (or down) when a balance changes on a result screen, and
// flying icons land on them.
class Currency : public Screen {
 public:
  static constexpr float countTime = 0.3f;
  static constexpr float tickBlockTime = 0.02f;  // between two counter sounds

  Velora::Entities::Text* coinsText = nullptr;
  Velora::Entities::Text* gemsText = nullptr;
  Node* coinsIcon = nullptr;  // where the flying icons land
  Node* gemsIcon = nullptr;
  Node* coinsContainer = nullptr;
  Node* gemsContainer = nullptr;
  Vector3 defaultCoinsContainerPosition;
  Vector3 defaultGemsContainerPosition;

  void OnAwake() override;
  void Subscribe() override;
  void OnStartShowing() override;
  // An icon still in flight would be taken back with the screen: it lands now. (One taken back on the way,
  // by a reset, lands as it goes.)
  void OnFinishHiding() override;

  virtual void OnGiftCurrencyShowRequest() { Show(); }
  virtual void OnGiftCurrencyHideRequest() { Hide(); }
  virtual void OnCoinsChanged(int value, bool silently);
  virtual void OnGemsChanged(int value, bool silently);
  virtual void OnDeniedCoinsPurchase();
  virtual void OnDeniedGemsPurchase();
  // `arrived` runs when the icon lands: callers credit the currency there.
  virtual void OnCoinsParticleNodeRequest(Node* start, const std::function<void()>& arrived);
  virtual void OnGemsParticleNodeRequest(Node* start, const std::function<void()>& arrived);
  virtual void OnGemsParticleRequest(Vector2 start, const std::function<void()>& arrived);
  virtual void OnStateChanged();
  virtual void OnFinishTokenUIShowed() { FadeHide(); }

  // `value` is the change, already in the balance.
  virtual void UpdateCoins(int value);
  virtual void UpdateGems(int value);

 private:
  struct Counter {
    Velora::Entities::Text* text = nullptr;
    Node* container = nullptr;
    Vector3* defaultPosition = nullptr;
    EventField<>* incremented = nullptr;
    int (*total)() = nullptr;
    int lastTick = 0;  // the number shown at the last tick
    bool tickPending = false;
  };

  void Count(Counter& counter, int value);
  void Step(Counter& counter, float value);
  void Pulse(Node& container);
  void Shake(Counter& counter);
  void ShowNumber(Counter& counter, int number);
  // From the node when there is one, else from `start`. On a hidden screen the icon would be taken back at
  // once and never land, so the arrival runs at once instead.
  template <class Icon>
  void Fly(Node* startNode, Vector3 start, Node& finish, const std::function<void()>& arrived);

  struct Flight {
    std::function<void()> arrived;
    engine::Handle<Node> icon;
    bool landed = false;  // or its icon went back to its pool on the way, which landed it
  };
  static void Land(Flight& flight);

  Counter coins, gems;
  std::vector<std::shared_ptr<Flight>> flights;
};

}  // namespace Velora::Application::Screens
