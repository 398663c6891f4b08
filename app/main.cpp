#include <cstdio>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/testing/harness.h"

int main() {
  engine::Guarded([] {
    engine::Harness harness;
    Velora::App::Launch([](float progress, std::string_view name) {
      std::printf("%3.0f%% %.*s\n", progress * 100, static_cast<int>(name.size()), name.data());
    });
    if (!harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 600)) {
      engine::Log::Error("The game did not start");
    }
  });
  return engine::Log::errorCount() == 0 ? 0 : 1;
}
