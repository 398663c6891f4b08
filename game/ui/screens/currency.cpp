/*
 * Keeps the displayed coin and gem numbers in step with the balances and runs the callers'
 * callbacks when flying icons arrive. A balance event either writes the total at once or, in
 * certain states, goes through Count, which tweens the number, ticks through Step and pulses the
 * container. Coins and gems share this code through two Counter records that OnAwake fills. A
 * particle request goes through Fly, which records a Flight whose arrival Land runs once;
 * OnFinishHiding lands those still open before the base class finishes hiding.
 */
#include "game/ui/screens/currency.h"

#include <charconv>
#include <utility>

#include "engine/core/math.h"
#include "framework/entities/text.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/format_manager.h"
#include "game/ui/widgets/currency_to_counter.h"

namespace Velora::Application::Screens {
namespace {

using Managers::CounterManager;
using Managers::FormatManager;
using Managers::StatesManager;
using State = StatesManager::State;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.05f;
constexpr float kPulseHold = 0.2f;
constexpr float kShakeStepTime = 0.1f;
// From rest the box stands at -7, 7, -3 and finally 0.
constexpr float kShakeSteps[] = {-7, 14, -10, 3};  // they add up to nothing

int Coins() { return CounterManager::values().coins; }
int Gems() { return CounterManager::values().gems; }

bool IsAnyOf(State state, std::initializer_list<State> states) {
  for (State listed : states) {
    if (state == listed) return true;
  }
  return false;
}

}  // namespace

void Currency::OnAwake() {
  Screen::OnAwake();
  // The rest positions are read before any shake moves the containers. The records point to these
  // members, so Shake and OnStartShowing return to the same place.
  defaultCoinsContainerPosition = coinsContainer->GetPosition();
  defaultGemsContainerPosition = gemsContainer->GetPosition();
  coins = {coinsText, coinsContainer, &defaultCoinsContainerPosition, &Events::CoinCounterIncremented,
           &Coins};
  gems = {gemsText, gemsContainer, &defaultGemsContainerPosition, &Events::GemCounterIncremented, &Gems};
}

void Currency::Subscribe() {
  Screen::Subscribe();
  Events::GiftCurrencyShowRequest += Bind<&Currency::OnGiftCurrencyShowRequest>(this);
  Events::GiftCurrencyHideRequest += Bind<&Currency::OnGiftCurrencyHideRequest>(this);
  Events::CoinsChanged += Bind<&Currency::OnCoinsChanged>(this);
  Events::GemsChanged += Bind<&Currency::OnGemsChanged>(this);
  Events::DeniedCoinsPurchase += Bind<&Currency::OnDeniedCoinsPurchase>(this);
  Events::DeniedGemsPurchase += Bind<&Currency::OnDeniedGemsPurchase>(this);
  Events::CoinsParticleNodeRequest += Bind<&Currency::OnCoinsParticleNodeRequest>(this);
  Events::GemsParticleNodeRequest += Bind<&Currency::OnGemsParticleNodeRequest>(this);
  Events::GemsParticleRequest += Bind<&Currency::OnGemsParticleRequest>(this);
  Events::StateChanged += Bind<&Currency::OnStateChanged>(this);
  Events::FinishTokenUIShowed += Bind<&Currency::OnFinishTokenUIShowed>(this);
}

void Currency::OnStartShowing() {
  Screen::OnStartShowing();
  for (Counter* counter : {&coins, &gems}) {
    counter->container->SetPosition(*counter->defaultPosition);
    counter->container->SetScale(1);
  }
  gemsText->SetValue(FormatManager::FormatNumberForCounter(Gems()));
  coinsText->SetValue(FormatManager::FormatNumberForCounter(Coins()));
}

void Currency::OnStateChanged() {
  const State state = StatesManager::currentState();
  if (IsAnyOf(state, {State::Menu, State::Finish, State::Settings, State::Store, State::Missions,
                      State::Exchange, State::DailyReward, State::Map, State::Revive, State::Cloakroom})) {
    Show();
  } else if (state == State::Game) {
    FadeHide();
  } else {
    InstantHide();
  }
}

void Currency::OnCoinsChanged(int value, bool silently) {
  const State state = StatesManager::currentState();
  // The balance already holds the change, so the silent branch ignores the value and writes the
  // current total.
  if (!silently && IsAnyOf(state, {State::Finish, State::Complete, State::Gift, State::Exchange})) {
    UpdateCoins(value);
  } else {
    ShowNumber(coins, Coins());
  }
}

void Currency::OnGemsChanged(int value, bool silently) {
  const State state = StatesManager::currentState();
  const State previous = StatesManager::previousState();
  // Missions animates only when it was reached from a state other than Menu or None; coming from
  // the menu, the new total appears at once.
  const bool animated = IsAnyOf(state, {State::Finish, State::Complete, State::Settings, State::Gift,
                                        State::Exchange, State::Map}) ||
                        (state == State::Missions && previous != State::None && previous != State::Menu);
  if (!silently && animated) {
    UpdateGems(value);
  } else {
    ShowNumber(gems, Gems());
  }
}

void Currency::UpdateCoins(int value) { Count(coins, value); }

void Currency::UpdateGems(int value) { Count(gems, value); }

void Currency::Count(Counter& counter, int value) {
  const int total = counter.total();
  Velora::Entities::Text& text = *counter.text;
  Counter* const target = &counter;
  // With a balance of 120 after a gain of 20 the number runs from 100 to 120; after a loss of 30
  // that leaves 70 it runs from 100 down to 70. The finish step reads the total again, so a
  // balance that changed meanwhile, or one too large for a float to hold exactly, still ends
  // right.
  text.Sequence({text.Value(countTime, static_cast<float>(engine::WrapSub(total, value)),
                            static_cast<float>(total), [this, target](float shown) { Step(*target, shown); }),
                 text.Finish([this, target] { ShowNumber(*target, target->total()); })});
  Pulse(*counter.container);
}

void Currency::Step(Counter& counter, float value) {
  const int shown = engine::TruncateToInt(value);
  ShowNumber(counter, shown);
  // lastTick moves only with a tick, so a number that comes during the 0.02 second block can still
  // tick on a later step if it is still shown. A 0.3 second count gives about 15 ticks at most.
  if (shown == counter.lastTick || counter.tickPending) return;
  counter.lastTick = shown;
  counter.tickPending = true;
  counter.incremented->Call();
  Counter* const target = &counter;
  Sequence({Delay(tickBlockTime, [target] { target->tickPending = false; })});
}

void Currency::Pulse(Node& container) {
  // 0.05 + 0.2 + 0.05 = 0.3 seconds, as long as the count itself.
  container.Sequence({container.Scale(kPulseTime, kPulseScale).SetEase(Ease::OutQuad),
                      container.Delay(kPulseHold), container.Scale(kPulseTime, 1).SetEase(Ease::InQuad)});
}

void Currency::OnDeniedCoinsPurchase() { Shake(coins); }

void Currency::OnDeniedGemsPurchase() { Shake(gems); }

// The scale goes back to rest too: a pulse cut short would leave the box enlarged.
void Currency::Shake(Counter& counter) {
  Node& container = *counter.container;
  container.StopTweens(true);
  // The steps are relative, so a second refusal in mid-shake would end off centre without this
  // return to rest.
  container.SetPosition(*counter.defaultPosition);
  container.SetScale(1);
  container.Sequence({container.MoveBy(kShakeStepTime, kShakeSteps[0], 0, true).SetEase(Ease::InCubic),
                      container.MoveBy(kShakeStepTime, kShakeSteps[1], 0, true).SetEase(Ease::InCubic),
                      container.MoveBy(kShakeStepTime, kShakeSteps[2], 0, true).SetEase(Ease::InCubic),
                      container.MoveBy(kShakeStepTime, kShakeSteps[3], 0, true).SetEase(Ease::InCubic)});
}

void Currency::ShowNumber(Counter& counter, int number) {
  // The longest 32-bit int, -2147483648, takes 11 characters. to_chars adds no terminator, so the
  // length comes from its end pointer.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  counter.text->SetValue(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void Currency::OnCoinsParticleNodeRequest(Node* start, const std::function<void()>& arrived) {
  Fly<Entities::CoinToCounter>(start, {}, *coinsIcon, arrived);
}

void Currency::OnGemsParticleNodeRequest(Node* start, const std::function<void()>& arrived) {
  Fly<Entities::GemsToCounter>(start, {}, *gemsIcon, arrived);
}

void Currency::OnGemsParticleRequest(Vector2 start, const std::function<void()>& arrived) {
  Fly<Entities::GemsToCounter>(nullptr, {start.x, start.y, 0}, *gemsIcon, arrived);
}

template <class Icon>
void Currency::Fly(Node* startNode, Vector3 start, Node& finish, const std::function<void()>& arrived) {
  if (!isCreated) {
    if (arrived) arrived();
    return;
  }
  Icon& icon = Velora::Managers::PoolsManager::CreateElement<Icon>();
  // The pool may hand out an icon that an older flight still names. That flight is closed without
  // running its arrival, or hiding would mistake the reused icon for its own.
  for (const std::shared_ptr<Flight>& earlier : flights) earlier->landed |= earlier->icon.get() == &icon;
  std::erase_if(flights, [](const std::shared_ptr<Flight>& flight) { return flight->landed; });
  const auto flight = std::make_shared<Flight>(Flight{arrived, &icon});
  flights.push_back(flight);
  // The callback shares ownership of the flight, so a landing after the list was emptied still
  // finds its record.
  const auto land = [flight] { Land(*flight); };
  icon.SetParent(this, false);
  if (startNode) {
    icon.StartMove(*startNode, finish, land);
  } else {
    icon.StartMove(start, finish, land);
  }
}

void Currency::Land(Flight& flight) {
  // The mark is set before the call, so an arrival that leads back here cannot run twice.
  if (std::exchange(flight.landed, true)) return;
  if (flight.arrived) flight.arrived();
}

void Currency::OnFinishHiding() {
  // A landing may send another icon.
  while (!flights.empty()) {
    // The list is emptied before the loop: an arrival may call Fly, whose changes to the list
    // would invalidate the iteration. Such new flights are picked up by the next round.
    for (const std::shared_ptr<Flight>& flight : std::exchange(flights, {})) {
      if (flight->icon && flight->icon->isCreated) Land(*flight);
    }
  }
  Screen::OnFinishHiding();
}

}  // namespace Velora::Application::Screens
