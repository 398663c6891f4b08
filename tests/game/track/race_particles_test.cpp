/*
 * Checks when the boost trail and the dust emit, and that the start and end of a boost are
 * announced the right number of times. Each test freezes the player and sets the ground flags of
 * its two probes by hand, so the effects react to known input while the harness steps the game.
 * Announcements are recorded by name and compared as whole lists, which makes a surplus one fail
 * as well as a missing one. Cases that would disturb each other run in child processes.
 */
#include "game/track/race_particles.h"

#include "engine/render/particles.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/progression/location.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/point.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application::Entities;
using Velora::Application::Managers::Location;
using Velora::Application::Managers::PlayerManager;
using Bus = Velora::Application::Events;

const std::string kStart = "PlayerPerfectParticlesStart";
const std::string kEnd = "PlayerPerfectParticlesEnd";

class RaceParticles : public test::GameTest {
 protected:
  // Looked up on each call, because a revive replaces the player and a kept reference would still
  // mean the wreck.
  static Player& Rider() { return *PlayerManager::player(); }

  template <class T>
  static T& Effect() {
    return engine::NotNull(Rider().gameObject().GetComponentInChildren<T>(), "The effect");
  }

  // Stops the player's own updates, so that its probes report what the test sets.
  void StartStillRace() {
    // Recording begins last, so nothing announced while the race starts gets into the lists.
    StartRace();
    Freeze();
    Record({kStart, kEnd});
  }

  static void Freeze() {
    Rider().SetEnabled(false);
    SetProbes(&Point::isGrounded, true);
  }

  static void SetProbes(bool Point::*flag, bool value) {
    // Front and rear change together; a bike with one wheel off the ground is not covered.
    Rider().frontPoint->*flag = Rider().rearPoint->*flag = value;
  }
};

TEST_F(RaceParticles, EveryEndOfABoostIsAnnouncedOnce) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"fading", [&] { harness.StepSeconds(Rider().GetPerfectTime()); }},
      {"take-off", [] { SetProbes(&Point::isGrounded, false); }},
      {"jump", [] { Rider().characterJumped.Call(); }},
      {"stop", [] { Rider().stateStop.Call(); }},
      {"crash", [] { Rider().stateCrash.Call(); }},
      {"reset", Velora::Events::RequestReset},
      {"another bike", [] { Rider().Reset(); }},
  };
  for (const auto& [name, end] : endings) {
    // An ending such as a crash or a reset leaves the game changed, so each one gets a fresh
    // process.
    test::InChildProcess([&] {
      SCOPED_TRACE(name);
      StartStillRace();
      const auto& boost = Effect<BoostParticle>();
      const engine::ParticleSystem& trail = *boost.perfectMoveParticles;
      Bus::PlayerFlipBoost.Call(1);
      harness.Step(10);
      EXPECT_TRUE(trail.isEmitting());
      // Strictly between zero and the default rate: after ten steps the trail is on but not at
      // full strength.
      EXPECT_THAT(trail.emission.rateOverDistance,
                  testing::AllOf(testing::Gt(0), testing::Lt(boost.defaultEmissionRate)));
      // Taking the events also empties the record, so the next check sees only what follows.
      EXPECT_EQ(TakeEvents(), Names{kStart});
      end();
      harness.Step();
      EXPECT_FALSE(trail.isEmitting());
      EXPECT_EQ(TakeEvents(), Names{kEnd});
      // Time for any timer left from the boost to run out, which must not announce a second end.
      harness.StepSeconds(3);
      EXPECT_EQ(TakeEvents(), Names{});
    });
  }
}

TEST_F(RaceParticles, EachBoostPlatformStartsOneTrail) {
  StartStillRace();
  // On, off, on gives two starts. Five steps on one platform count once, and leaving it does not
  // announce an end.
  for (const bool onPlatform : {true, false, true}) {
    SetProbes(&Point::isOnFlatBoostPlatform, onPlatform);
    harness.Step(5);
  }
  EXPECT_EQ(TakeEvents(), (Names{kStart, kStart}));
}

TEST_F(RaceParticles, AWreckLeavesTheBoostsOfTheNewPlayerAlone) {
  StartStillRace();
  // The wreck is left off the ground, a condition that ends a boost. If it still reacted to the
  // boost below, an end or a second start would be recorded.
  SetProbes(&Point::isGrounded, false);
  Rider().state = Character::State::Crash;
  PlayerManager::SpawnPlayerAfterRevive(true);
  Freeze();
  Bus::PlayerFlipBoost.Call(1);
  harness.Step(5);
  EXPECT_EQ(TakeEvents(), Names{kStart});
}

TEST_F(RaceParticles, DustRisesOnlyFromUnpavedGround) {
  using Type = Location::Type;
  for (const Type type : {Type::Beach, Type::Forest, Type::WildWest}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(static_cast<int>(type));
      Storage::SetInt("location.currentLocationKey", static_cast<int>(type));
      StartStillRace();
      const bool dusty = type != Type::Beach;
      const engine::ParticleSystem& dust = *Effect<DustParticle>().particles;
      const std::pair<bool Point::*, bool> offTheGround[] = {
          {&Point::isGrounded, false}, {&Point::isOnPlatform, true}, {&Point::isOnTrampoline, true}};
      for (const auto& [flag, value] : offTheGround) {
        harness.Step();
        EXPECT_EQ(dust.isEmitting(), dusty);
        SetProbes(flag, value);
        harness.Step();
        EXPECT_FALSE(dust.isEmitting());
        // Undoes the flag, so that the next round begins on plain ground and tests one cause at a
        // time.
        SetProbes(flag, !value);
      }
      // No step has run since the last flag was undone, so the dust is still off and the landing
      // event alone has to start it again.
      Bus::PlayerLanded.Call();
      EXPECT_EQ(dust.isEmitting(), dusty);
    });
  }
}

}  // namespace
