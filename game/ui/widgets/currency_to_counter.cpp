#include "game/ui/widgets/currency_to_counter.h"

#include <utility>

#include "engine/render/particles.h"
#include "framework/presentations/presentation.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Entities {

Vector3 CurrencyToCounter::GetStartPosition(Node& node) {
  Vector3 position;
  for (const engine::Transform* step = &node.transform(); step; step = step->parent()) {
    if (step->gameObject().GetComponent<Presentations::Presentation>()) break;
    position += step->localPosition();
  }
  return position;
}

void CurrencyToCounter::StartMove(Node& startNode, Node& finishNode, Action action) {
  StartMove(GetStartPosition(startNode), finishNode, std::move(action));
}

void CurrencyToCounter::StartMove(Vector3 start, Node& finishNode, Action action) {
  arrived = std::move(action);
  bangParticle->Stop();
  transform().SetLocalPosition(start);
  SetParent(&finishNode, true);
  CurrencyToCounterStart();
  const float time = Managers::SettingsManager::settings().coinToCounterTime;
  Sequence({Move(time, 0, 0, 0), Finish([this] { Arrive(); }), Delay(disposeDelay, [this] { Dispose(); })});
}

void CurrencyToCounter::Arrive() {
  bangParticle->Play();
  CurrencyToCounterFinish();
  if (const Action action = std::exchange(arrived, nullptr)) action();
}

// The arrival pays the currency, so a flight cut short (its counter hidden, or the icon taken back) still
// runs it, once; the burst and the counter's sound are left out. Disposing re-parents the object, which must
// not happen while a parent is being deactivated: the sequence completes in the next tween update instead.
// Once the object is back in its pool, the sequence is gone.
void CurrencyToCounter::OnDisable() {
  Element::OnDisable();
  if (const Action action = std::exchange(arrived, nullptr)) action();
  if (!isCreated) return;
  Sequence({Finish([this] {
    if (isCreated) Dispose();
  })});
}

void CoinToCounter::CurrencyToCounterStart() { Events::CoinToCounterStart.Call(); }
void CoinToCounter::CurrencyToCounterFinish() { Events::CoinToCounterFinish.Call(); }

void GemsToCounter::CurrencyToCounterStart() { Events::GemsToCounterStart.Call(); }
void GemsToCounter::CurrencyToCounterFinish() { Events::GemsToCounterFinish.Call(); }

}  // namespace Velora::Application::Entities
