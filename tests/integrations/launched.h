#pragma once

#include "app/program.h"
#include "framework/core/events.h"
#include "framework/services/accounts.h"
#include "integrations/desktop/native_plugin.h"
#include "integrations/desktop/publisher_sdk.h"
#include "tests/support/call_trace.h"

namespace Velora {

// The whole program, booted, with the calls of its start forgotten.
class Launched : public testing::Test {
 protected:
  using NativePlugin = Packages::Desktop::NativePlugin;

  Launched() {
    App::Prepare();
    engine::Resources::RegisterText(Accounts::filePath,
                                    "{storeHost: store.test, studio: {youtubeId: channel/7},"
                                    " publisher: {twitterId: 12, twitterName: house}}");
  }

  void SetUp() override {
    App::Launch();
    ASSERT_TRUE(harness.StepUntil(Directors::Director::IsApplicationStartedAndReset, 600));
    sdk.calls.Take();
    NativePlugin::calls().Take();
  }

  // `act`, the frame that answers it, and then what the stand-ins received, into the trace.
  std::function<void()> Answered(std::function<void()> act) {
    return [this, act] {
      act();
      harness.Step();
      for (engine::CallLog* log : {&sdk.calls, &NativePlugin::calls()}) {
        for (const std::string& call : log->Take()) trace.Note(call);
      }
    };
  }

  engine::Harness harness;
  Packages::Desktop::PublisherSdk& sdk = Packages::Desktop::PublisherSdk::Get();
  static inline test::CallTrace trace;
};

}  // namespace Velora
