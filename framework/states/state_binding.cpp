/*
 * Turns methods named by convention into handlers on the events of a machine's states. Apply
 * gathers the methods that the loaded modules list for one class and attribute, parses their names
 * into a state name and an event, and caches the result by class and attribute. Later calls walk
 * the cached list, look each state up in the machine they were given, and add or remove the
 * handler for that instance.
 */
#include "framework/states/state_binding.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <typeindex>

#include "engine/core/object.h"
#include "framework/core/module.h"
#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"

namespace Velora::Attributes {
namespace {

constexpr const char* kNameExamples = "GlobalStateNameEnter or UIStateMenuExit";

// The state is kept by name: a machine can be destroyed, the cache cannot.
struct Binding {
  StateMethod method;
  std::string stateName;
  // A pointer to a member rather than to an event, so that it can be applied to whichever State
  // object GetState returns at the time.
  Event<> State::*notification;
};

bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }

// "UIStateOfferPVPEnter" becomes "UI State Offer PVP Enter".
std::string SplitWords(std::string_view name) {
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool beforeLower = i + 1 < name.size() && IsLower(name[i + 1]);
    // A capital opens a word after a lower-case letter or before one. The second test ends a run
    // of capitals: in "PVPEnter" the space falls before the E and not inside PVP. Digits are split
    // like capitals.
    if (i > 0 && !IsLower(name[i]) && (IsLower(name[i - 1]) || beforeLower)) words += ' ';
    words += name[i];
  }
  return words;
}

Event<> State::*NotificationNamed(const std::string& word) {
  std::string name = word;
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (name == "enter") return &State::enter;
  if (name == "exit") return &State::exit;
  if (name == "update") return &State::update;
  throw std::invalid_argument("Not supported event " + word);
}

Binding Analyse(const StateMethod& method, const IStateMachine& machine, std::string_view prefix) {
  if (!method.name.starts_with(prefix)) {
    throw std::invalid_argument("Please make sure you are using right method name convention for method " +
                                std::string(method.name) + ":\n" + kNameExamples);
  }
  // The prefix is two words, so it has gained a space inside and one after it.
  std::string words = SplitWords(method.name).erase(0, prefix.size() + 2);
  // For "UIStateOfferPVPEnter" the erase leaves "Offer PVP Enter", lastWord is 10, the state
  // becomes "OfferPVP" and the event word "Enter". With a single word left, rfind gives npos,
  // which wraps to 0, and the state name is empty.
  const size_t lastWord = words.rfind(' ') + 1;
  std::string stateName = words.substr(0, lastWord);
  std::erase(stateName, ' ');
  if (!machine.ContainsState(stateName)) {
    throw std::invalid_argument("There is no state " + stateName +
                                "\nPlease make sure you are using right method name convention:\n" +
                                kNameExamples);
  }
  return {method, stateName, NotificationNamed(words.substr(lastWord))};
}

std::vector<const StateMethod*> MarkedMethods(const std::type_info& type, const std::type_info& attribute) {
  std::vector<const StateMethod*> marked;
  for (const Module& module : Modules::Loaded()) {
    for (const StateMethod& method : module.stateMethods) {
      if (*method.type == type && *method.attribute == attribute) marked.push_back(&method);
    }
  }
  return marked;
}

}  // namespace

void SubscribeToStateAttribute::Apply(Change change, IStateMachine& machine, const std::type_info& attribute,
                                      std::string_view prefix, const std::type_info& type, void* instance) {
  const std::vector<const StateMethod*> marked = MarkedMethods(type, attribute);
  if (marked.empty()) return;

  static std::map<std::type_index, std::map<std::type_index, std::vector<Binding>>> typesInfo;
  std::vector<Binding>& bindings = typesInfo[type][attribute];
  if (bindings.empty()) {
    // Cached only once every method has passed, so that a bad one fails each time.
    std::vector<Binding> analysed;
    for (const StateMethod* method : marked) analysed.push_back(Analyse(*method, machine, prefix));
    bindings = std::move(analysed);
  }

  for (const Binding& binding : bindings) {
    Event<>& notification = machine.GetState(binding.stateName).*binding.notification;
    if (change == Change::Add) {
      notification += binding.method.handler(instance);
    } else {
      // The handler is built anew here, so removal has to match the added one by equality, for the
      // same instance.
      notification -= binding.method.handler(instance);
    }
  }
}

void* SubscribeToStateAttribute::RequireReceiver(void* instance) {
  if (!instance) throw engine::NullReferenceError("A state-bound method that is not static needs a receiver");
  return instance;
}

IStateMachine& SubscribeToGlobalStateAttribute::Machine() { return BaseGlobalStateMachine::GetInstance(); }
IStateMachine& SubscribeToUIStateAttribute::Machine() { return BaseUIStateMachine::GetInstance(); }

}  // namespace Velora::Attributes
