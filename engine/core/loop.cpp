/*
 * Runs a program from its start-up hooks through its frames. Launch runs the hooks around loading
 * the first scene. Each Step then advances the clock, takes over the posted work and runs the
 * stages in order, with a stage's core work ahead of its added systems. Systems, posted work and
 * broadcasts run under Guarded, so a standard exception from one is logged and the others still
 * run.
 */
#include "engine/core/loop.h"

#include <array>

#include "engine/core/immortal.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.0f / 3;

struct LoopState {
  // The size comes from the last enumerator, so Destroy must stay last in Stage.
  std::array<std::vector<void (*)()>, static_cast<size_t>(Stage::Destroy) + 1> systems;
  std::vector<std::function<void()>> posted;
  std::vector<std::function<void()>> due;
  bool focused = true;
  bool quit = false;
};

void RunHooks(const Startup::Hooks& hooks) {
  for (const auto hook : hooks) hook();
}

void RunPosted() {
  auto& due = Immortal<LoopState>().due;
  for (const auto& work : due) Guarded(work);
  due.clear();
}

void RunStage(Stage stage, std::initializer_list<void (*)()> coreWork = {}) {
  for (const auto work : coreWork) work();
  // By index: a system may be the first user of another module.
  const auto& systems = Immortal<LoopState>().systems[static_cast<size_t>(stage)];
  // The unary plus makes a copy of the pointer. If the system adds another to this stage, the
  // vector may reallocate, and the new one still runs in this pass because the size is read again.
  for (size_t i = 0; i < systems.size(); ++i) Guarded(+systems[i]);
}

template <class Visitor>
void Broadcast(Visitor visit) {
  for (Component* component : Scene::FindAll<Component>(Inactive::Skip)) {
    // Checked again right before the call, since an earlier callback may have switched this
    // component off.
    if (component->isActiveAndEnabled()) Guarded([&] { visit(*component); });
  }
}

}  // namespace

void Loop::Launch(const Startup& startup) {
  RunHooks(startup.subsystemRegistration);
  RunHooks(startup.afterCodeLoad);
  RunHooks(startup.beforeFirstScene);
  Scene::Load(startup.sceneBuildIndex, startup.scene);
  RunHooks(startup.afterFirstScene);
}

void Loop::Step(float seconds) {
  ++Time::frameCount_;
  // A stall of 2 seconds counts as 0.333, which a time scale of 0.5 turns into a deltaTime of
  // 0.167. Negative input counts as 0.
  Time::unscaledDeltaTime_ = Clamp(seconds, 0.0f, kLongestFrame);
  Time::deltaTime_ = Time::unscaledDeltaTime_ * Time::timeScale_;
  Time::unscaledTime_ += Time::unscaledDeltaTime_;
  Time::time_ += Time::deltaTime_;

  auto& state = Immortal<LoopState>();
  // RunPosted left the due list empty, so the swap also empties the posted one. Work posted while
  // the due list runs lands in the other vector and waits for the next frame.
  state.due.swap(state.posted);
  Scheduler::BeginFrame();

  RunStage(Stage::Messages);
  RunStage(Stage::Input, {Input::BeginFrame});
  RunStage(Stage::Tasks, {Routines::ResumeWallClockWaits, RunPosted});
  RunStage(Stage::Start, {Scheduler::RunFirstFrames});
  RunStage(Stage::Physics);
  RunStage(Stage::Frame, {Scheduler::RunFrames});
  RunStage(Stage::Routines, {Routines::ResumeFrameWaits});
  RunStage(Stage::Tweens);
  RunStage(Stage::Animation);
  RunStage(Stage::LateFrame, {Scheduler::RunLateFrames});
  RunStage(Stage::Effects);
  RunStage(Stage::Render);
  RunStage(Stage::Destroy, {Scene::DestroyDoomed});
}

void Loop::AddSystem(Stage stage, void (*system)()) {
  Immortal<LoopState>().systems[static_cast<size_t>(stage)].push_back(system);
}

void Loop::Post(std::function<void()> work) { Immortal<LoopState>().posted.push_back(std::move(work)); }

void Loop::SetFocus(bool focused) {
  // The new value is stored before the broadcast, so a callback that asks hasFocus already sees
  // it.
  if (std::exchange(Immortal<LoopState>().focused, focused) == focused) return;
  Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
}

bool Loop::hasFocus() { return Immortal<LoopState>().focused; }

void Loop::Quit() {
  // The flag is set first, so a component that calls Quit from OnQuit returns here instead of
  // starting a second broadcast.
  if (std::exchange(Immortal<LoopState>().quit, true)) return;
  Broadcast([](Component& component) { component.OnQuit(); });
}

bool Loop::hasQuit() { return Immortal<LoopState>().quit; }

}  // namespace engine
