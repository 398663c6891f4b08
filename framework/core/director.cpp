/*
 * Boots the framework over many frames, then relays engine callbacks to the event bus. Initialize
 * starts a routine that waits, creates the Director and hands over to a second routine, which
 * initializes the chosen types in turn. The engine callbacks only raise events; the started,
 * loaded and reset flags change in the Director's own handlers, so it must be subscribed before
 * the first raise. Update and LateUpdate stay silent until PostReset has been raised.
 */
#include "framework/core/director.h"

#include "engine/core/scene.h"
#include "framework/core/events.h"
#include "framework/states/state_binding.h"

namespace Velora::Directors {
namespace {

constexpr int kStartDelayMilliseconds = 1000;

// An empty namespace is refused even with the flag set. "Velora.Managers" qualifies by its name
// alone, while plain "Velora" needs the flag.
bool IsInitializationType(const TypeInfo& type) {
  if (type.space.empty()) return false;
  return type.runtimeInitialization || (type.space.starts_with("Velora") && type.space.ends_with("Managers"));
}

// A row without a class has no methods, but its step needs both machines like any other.
void BindStateMethods(const TypeInfo& type) {
  const std::type_info& owner = type.type ? *type.type : typeid(void);
  Attributes::SubscribeToGlobalStateAttribute::Subscribe(owner, nullptr);
  Attributes::SubscribeToUIStateAttribute::Subscribe(owner, nullptr);
}

}  // namespace

void Director::Initialize(InitStepDelegate callback) {
  engine::StartTask(CreateAfterDelay(std::move(callback)));
}

bool Director::IsDefaultInitNeeded() { return engine::Scene::buildIndex() <= 0; }

std::vector<TypeInfo> Director::GetInitializationTypes() {
  std::vector<TypeInfo> types;
  // Module order, then row order, decides the order of initialization.
  for (const Module& module : Modules::Loaded()) {
    std::copy_if(module.types.begin(), module.types.end(), std::back_inserter(types), IsInitializationType);
  }
  if (types.empty()) {
    throw std::logic_error(
        "Unfortunately, it was not possible to determine a sufficient number of classes for initialization.");
  }
  return types;
}

engine::Routine Director::CreateAfterDelay(InitStepDelegate callback) {
  callback(0, "");
  co_await engine::WaitMilliseconds(kStartDelayMilliseconds);
  instance = &engine::GameObject::Create(instanceName).AddComponent<Director>();
  engine::StartRoutine(*instance, InitializeEnumerator(std::move(callback)));
}

engine::Routine Director::InitializeEnumerator(InitStepDelegate callback) {
  // Nothing here is caught: however the routine ends early, its frame goes, and this with it.
  struct Ending {
    bool done = false;
    ~Ending() { isBootStopped |= !done; }
  } ending;
  // Called after `ending` exists, so that its throw on an empty list also marks the boot as
  // stopped.
  const std::vector<TypeInfo> types = GetInitializationTypes();
  float typesCounter = 0;
  for (const TypeInfo& type : types) {
    // The report goes out a frame before the work it names. Four types report 0, 0.25, 0.5 and
    // 0.75.
    callback(typesCounter++ / static_cast<float>(types.size()), type.SimpleName());
    co_await engine::NextFrame{};
    // A DirectorStarted handler failed, and its error is in the log. Going on would only bury that error
    // under reads that come "too early".
    if (!isDirectorStarted) co_return;
    if (type.initialize) type.initialize();
    BindStateMethods(type);
    co_await engine::NextFrame{};
  }
  Events::ApplicationLoaded.Call();
  Events::ApplicationStarted.Call();
  Events::RequestReset();
  // Reached only if no handler above threw; otherwise the destructor still sees false.
  ending.done = true;
}

void Director::Subscribe() {
  Events::DirectorStarted += Bind<&Director::OnDirectorStarted>(this);
  Events::ApplicationLoaded += Bind<&Director::OnApplicationLoaded>(this);
  Events::ApplicationStarted += Bind<&Director::OnApplicationStarted>(this);
  Events::ApplicationFinished += Bind<&Director::OnApplicationFinished>(this);
  Events::PostReset += Bind<&Director::OnPostReset>(this);
}

void Director::OnAwake() { Subscribe(); }

void Director::OnFirstFrame() { Events::DirectorStarted.Call(); }

void Director::OnFrame() {
  if (IsApplicationStartedAndReset()) Events::Update.Call();
}

void Director::OnLateFrame() {
  if (IsApplicationStartedAndReset()) Events::LateUpdate.Call();
}

void Director::OnFocusChanged(bool focused) {
  if (focused) {
    Events::ApplicationResumed.Call();
  } else {
    Events::ApplicationPaused.Call(false);
  }
}

// The Director's own handler clears the loaded and started flags, which also ends the Update
// relay.
void Director::OnQuit() { Events::ApplicationFinished.Call(); }

}  // namespace Velora::Directors
