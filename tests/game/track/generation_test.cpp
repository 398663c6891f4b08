/*
 * Moves the camera along the track and checks what the generators build ahead of it, clear behind
 * it and keep over a reset. The manager raises requests that the generators answer, each placing
 * its own kind of item at the current generation point. That point starts at -20 and advances by
 * 50.4, which explains the positions expected below. The tests mostly place the camera and update
 * the generation by hand, without a frame, and use listeners or the generators' own lists to see
 * the result.
 */
#include <map>

#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/collectables.h"
#include "game/track/generation_manager.h"
#include "game/track/generator.h"
#include "game/track/traffic.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Entities {
namespace {

using namespace Managers;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using Velora::Managers::CameraManager;
using Velora::Managers::PoolsManager;
using Floats = std::vector<float>;

// The values are indexes into GenerationManager::generators(), so they must follow the order of
// that list.
enum Kind { kRoad, kDecoration, kContent, kFinish, kTrains };

// Pointwise also demands equal lengths, so a missing or surplus chunk fails too.
auto AreAbout(const Floats& expected) { return Pointwise(FloatNear(0.01f), expected); }

std::shared_ptr<PresetInfo> Preset(float spawnChance, bool flagged = false) {
  auto preset = std::make_shared<PresetInfo>();
  preset->spawnChance = spawnChance;
  preset->isNotSpawnedNearStartAndFinish = flagged;
  return preset;
}

class GenerationTest : public test::GameTest {
 protected:
  // Fixes the distances on which the expected positions rest, so that tuning the shipped settings
  // does not break these tests.
  GenerationTest() {
    EditSettings([] {
      auto& settings = SettingsManager::settings();
      settings.generationDistance = 155;
      settings.generationContentStartEpsilon = 25;
      settings.generationContentFinishEpsilon = 60;
      settings.generationFinishEpsilon = 150;
      settings.generationBordersRestrictedDistance = 100;
    });
  }

  static Generator& The(Kind kind) { return *GenerationManager::generators().at(kind); }

  static Floats Placed(Kind kind) {
    Floats positions;
    for (const auto& item : The(kind).generatedItems) {
      // The list can hold empty entries, which have no position to report.
      if (item) positions.push_back(item->GetPositionZ());
    }
    return positions;
  }

  // Without a frame, so nothing else moves.
  static void MoveCamera(float z) {
    CameraManager::camera()->SetPositionZ(z);
    GenerationManager::UpdateGeneration();
  }

  static void MoveTo(Location::Type location) {
    LocationsManager::ChangeCurrentLocation(LocationsManager::GetLocation(location));
    // The change alone does not rebuild the track; the reset does, from the new location's
    // families.
    Velora::Events::RequestReset();
  }

  // Calls `visit(z, road, content or null)` for every chunk generated from now on.
  template <class Visitor>
  static void WatchChunks(Visitor visit) {
    // Added when the generators are already listening, so the visitor sees what they have just
    // made for this point. The visitor is copied, but what it captures by reference must live as
    // long as events are raised.
    Events::GenerationGenerateRequest += [visit] {
      const float z = GenerationManager::generationPointZ();
      const auto& content = The(kContent).latestGeneratedItem;
      visit(z, *The(kRoad).latestGeneratedPreset,
            content && content->GetPositionZ() == z ? The(kContent).latestGeneratedPreset : nullptr);
    };
  }

  // The result has to be set before FinishState is raised, and the camera and the player both
  // stand at z by then.
  static void Finish(bool won, float z) {
    MoveCamera(z);
    PlayerManager::player()->SetPositionZ(z);
    LevelsManager::currentLevelSucceed() = won;
    Events::FinishState.Call();
  }
};

// Counts what it hears, in a counter that outlives it.
struct CountingGenerator : Generator {
  explicit CountingGenerator(int& counter) : heard(counter) {}
  void OnReset() override { ++heard; }
  void OnGenerationGenerateRequest() override { ++heard; }
  void OnGenerationUpdateRequest() override { ++heard; }
  void OnGenerationClearRequest() override { ++heard; }

  int& heard;
};

TEST_F(GenerationTest, AGeneratorHearsNothingAfterItsEnd) {
  int heard = 0;
  auto generator = std::make_unique<CountingGenerator>(heard);
  const auto raiseAll = [] {
    Velora::Events::Reset.Call();
    Events::GenerationGenerateRequest.Call();
    Events::GenerationUpdateRequest.Call();
    Events::GenerationClearRequest.Call();
    Events::WorldShiftBackBy.Call(5);
  };
  raiseAll();
  // Five events are raised but four are counted: the world shift is not overridden and goes to the
  // base class.
  EXPECT_EQ(heard, 4);
  generator.reset();
  // A subscription that outlived the generator would call into a destroyed object here, or raise
  // the count.
  raiseAll();
  EXPECT_EQ(heard, 4);
}

TEST_F(GenerationTest, BuildsAheadOfTheCameraAndClearsBehindIt) {
  BootToMenu();
  // The next point, 181.6, lies beyond the generation distance of 155 from the start, so four
  // chunks are enough.
  EXPECT_THAT(Placed(kRoad), AreAbout({-20, 30.4f, 80.8f, 131.2f}));

  const struct {
    float camera, firstRoad, firstContent, point;
  } cases[] = {
      {26.5f, -20, 30.4f, 181.6f}, {26.7f, -20, 30.4f, 232},       {40.3f, -20, 30.4f, 232},
      {40.5f, 30.4f, 30.4f, 232},  {130.7f, 80.8f, 30.4f, 332.8f}, {130.9f, 80.8f, 80.8f, 332.8f},
  };
  // The rows run on one track in rising order, in pairs around a limit. 26.7 + 155 passes the
  // point 181.6 and adds a chunk, which 26.5 does not. A road goes once the camera is 10 past its
  // end, -20 + 50.4 + 10 = 40.4; content goes only 50 past its end, 30.4 + 50.4 + 50 = 130.8.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.camera);
    MoveCamera(row.camera);
    EXPECT_NEAR(Placed(kRoad).front(), row.firstRoad, 0.01);
    EXPECT_NEAR(Placed(kContent).front(), row.firstContent, 0.01);
    EXPECT_NEAR(GenerationManager::generationPointZ(), row.point, 0.01);
    EXPECT_EQ(Placed(kDecoration), Placed(kRoad));
  }
  EXPECT_THAT(Placed(kTrains), IsEmpty());
}

TEST_F(GenerationTest, RunsEveryFrameOnlyInTheMenuAndTheRace) {
  BootToMenu();
  for (const auto& [state, runs] : {std::pair{State::Menu, 1}, {State::Game, 1}, {State::Pause, 0}}) {
    ChangeState(state);
    // Begins a new record for each state, so that the count covers the single frame below.
    Record({});
    harness.Step();
    EXPECT_EQ(Count("GenerationClearRequest"), runs) << static_cast<int>(state);
  }
}

TEST_F(GenerationTest, KeepsFamiliesTogetherAndTheBordersOfALevelCalm) {
  // The flagged records weigh 100 against 1, so they win nearly every draw in which they are
  // allowed; a border that let them in would hardly go unnoticed.
  const GenerationType calm{Preset(1), {}, {Preset(1), Preset(100, true)}, {}};
  const GenerationType wild{Preset(100, true), {}, {Preset(100)}, {}};
  EditSettings([&] { SettingsManager::generation().at(0)->data = {calm, wild}; });
  int flaggedRoads = 0;
  BootToMenu();
  const float length = LevelsManager::GetLevelLength();
  WatchChunks([&](float z, const PresetInfo& road, const PresetInfo* content) {
    SCOPED_TRACE(z);
    flaggedRoads += road.isNotSpawnedNearStartAndFinish;
    // No content stands within 25 after a start or 60 before the finish. The track runs on past
    // the finish, where the next start's 25 apply.
    ASSERT_EQ(content == nullptr, z < 25 || (z > length - 60 && z < length + 25));
    if (z < 100 || z > length - 100) {
      EXPECT_EQ(&road, calm.road.get());
      EXPECT_TRUE(!content || content == calm.contents[0].get());
    } else {
      // Away from the borders, content must come from the family of its road: the wild content
      // appears exactly when the wild road does.
      EXPECT_EQ(content == wild.contents[0].get(), &road == wild.road.get());
    }
  });
  // The first chunks were built before the visitor listened; the reset builds them again, so the
  // start is checked as well.
  Velora::Events::RequestReset();
  MoveCamera(length);
  // Keeps the checks above from passing merely because the wild family never came up.
  EXPECT_GT(flaggedRoads, 10);
  EXPECT_THAT(Placed(kDecoration), IsEmpty());
}

TEST_F(GenerationTest, DrawsRecordsByTheirSpawnChance) {
  BootToMenu();
  const PresetList items = {Preset(100), Preset(25), Preset(0)};
  std::map<const PresetInfo*, int> drawn;
  for (int i = 0; i < 2000; ++i) {
    The(kDecoration).GenerateItem(items).Dispose();
    ++drawn[The(kDecoration).latestGeneratedPreset];
  }
  // The chance is a weight among the records: 25 of 100 + 25 + 0 is a fifth, so 400 of 2000. The
  // tolerance of 70 is about four standard deviations.
  EXPECT_NEAR(drawn[items[1].get()], 400, 70);
  EXPECT_EQ(drawn[items[2].get()], 0);

  // With a total weight of zero there is nothing to draw by, yet a record must still come out.
  The(kDecoration).GenerateItem({items[2]});
  EXPECT_EQ(The(kDecoration).latestGeneratedPreset, items[2].get()) << "the last draw stands";
}

TEST_F(GenerationTest, TheTutorialFollowsItsListAndThenDraws) {
  Storage::SetInt(CounterManager::levelStorageKey, 0);
  // Their chance of 0 keeps the lessons out of a draw beside the regular record, so they can only
  // come from the list.
  const PresetList lessons = {Preset(0), Preset(0)};
  const auto regular = Preset(100);
  EditSettings([&] {
    SettingsManager::settings().contents = lessons;
    SettingsManager::generation().at(0)->data = {{Preset(100), {}, {regular}, {}}};
  });
  BootToMenu();

  std::vector<const PresetInfo*> contents;
  WatchChunks([&](float, const PresetInfo&, const PresetInfo* content) { contents.push_back(content); });
  Velora::Events::RequestReset();
  MoveCamera(100);
  // From -20 to 232; the finish is at 200.
  EXPECT_THAT(contents, ElementsAre(nullptr, lessons[0].get(), lessons[1].get(), regular.get(), nullptr,
                                    regular.get()));
}

TEST_F(GenerationTest, AWonLevelKeepsTheShiftedTrackAndGetsANewFinish) {
  BootToMenu();
  const float length = LevelsManager::GetLevelLength();
  MoveCamera(length - 360);
  // The finish is placed once the generation point comes within 150 of it. From here the point
  // gets at most 155 + 50.4 ahead, to length - 154.6; from length - 300 it passes length - 145.
  EXPECT_THAT(Placed(kFinish), IsEmpty());
  MoveCamera(length - 300);
  MoveCamera(length + 5);
  EXPECT_THAT(Placed(kFinish), ElementsAre(length));

  Floats shifted = Placed(kRoad);
  // A won level moves the world back by the distance the player reached, so the expected positions
  // are taken down before the finish.
  for (float& z : shifted) z -= length + 5;
  Finish(true, length + 5);
  EXPECT_EQ(GenerationManager::shiftBackDistance(), length + 5);
  Velora::Events::RequestReset();
  EXPECT_EQ(GenerationManager::shiftBackDistance(), 0);
  EXPECT_THAT(Placed(kRoad), AreAbout(shifted));
  // Generation goes on one chunk after the last one kept, which leaves neither a gap nor an
  // overlap.
  EXPECT_NEAR(GenerationManager::generationPointZ(), shifted.back() + 50.4f, 0.01);
  // The old finish moves back with the track and now lies 5 behind the new start.
  EXPECT_THAT(Placed(kFinish), AreAbout({-5}));

  MoveCamera(length);
  EXPECT_THAT(Placed(kFinish), ElementsAre(length));

  // The win is taken back, so this reset must build from -20 again instead of keeping the shifted
  // chunks.
  LevelsManager::currentLevelSucceed() = false;
  Velora::Events::RequestReset();
  EXPECT_EQ(Placed(kRoad).front(), -20) << "the track is kept only once";
}

TEST_F(GenerationTest, AnyOtherEndRebuildsTheTrack) {
  const struct {
    const char* name;
    bool won, tutorial, locationReached;
  } cases[] = {
      {"lost", false, false, false}, {"tutorial", true, true, false}, {"location", true, false, true}};
  BootToMenu();
  for (const auto& row : cases) {
    // The flags are global, so each case gets its own process and starts from the same freshly
    // booted track.
    test::InChildProcess([&] {
      SCOPED_TRACE(row.name);
      LevelsManager::isTutorial() = row.tutorial;
      LocationsManager::isLocationShouldUpdate() = row.locationReached;
      Finish(row.won, LevelsManager::GetLevelLength() + 5);
      Velora::Events::RequestReset();
      EXPECT_THAT(Placed(kRoad), AreAbout({-20, 30.4f, 80.8f, 131.2f}));
      // Four roads, four decorations and three contents, as the chunk at -20 has no content. More
      // would mean that chunks of the old track were not returned.
      EXPECT_EQ(PoolsManager::GetPool<PresetConstructor>().count, 4 + 4 + 3);
    });
  }
}

TEST_F(GenerationTest, TheFinishOffersAGiftEveryThirdLevel) {
  BootToMenu();
  const struct {
    int level;
    bool duel, received, shown;
  } cases[] = {{3, false, false, true}, {0, false, false, false}, {4, false, false, false},
               {3, true, false, false}, {3, false, true, false},  {6, false, false, true}};
  for (const auto& row : cases) {
    CounterManager::values().level = row.level;
    LevelsManager::SetCurrentLevelType(row.duel ? LevelType::PVP : LevelType::Regular);
    GiftManager::isGiftReceived() = row.received;
    auto& finish = PoolsManager::CreateElement<GenerationItemFinish>();
    harness.Step();
    EXPECT_EQ(finish.giftBox->gameObject().activeInHierarchy(), row.shown) << &row - cases;
    finish.Dispose();
  }
}

TEST_F(GenerationTest, ALocationChangeBringsItsFamiliesAndRejectsASharedRoad) {
  BootToMenu();
  const auto& city = SettingsManager::generation().at(0)->data;
  auto& moon = LocationsManager::GetLocation(Location::Type::Moon).GetSettings()->data;
  MoveTo(Location::Type::Moon);
  EXPECT_FALSE(GenerationManager::IsLocationShouldChange());
  EXPECT_EQ(GenerationManager::GetCurrentType().road, moon.at(0).road);
  // Leaving a location must also release the meshes of its roads, not just stop placing them.
  EXPECT_FALSE(city.at(0).road->isMeshesLoaded);
  EXPECT_THROW(GenerationManager::GetType(*city[0].road), std::out_of_range);

  auto& cave = LocationsManager::GetLocation(Location::Type::Cave).GetSettings()->data;
  // A family is looked up by its road, so two families with one road would be ambiguous; the
  // change must fail instead of picking one.
  cave.push_back(cave.at(0));
  EXPECT_THAT([] { MoveTo(Location::Type::Cave); }, test::ThrowsText("Two families"));
}

TEST_F(GenerationTest, EachBeachChunkStartsATrainThatNoResetSurvives) {
  BootToMenu();
  MoveTo(Location::Type::Beach);
  std::map<float, int> trainsByLane;
  WatchChunks([&](float z, const PresetInfo&, const PresetInfo*) {
    // The visitor runs once a chunk and reads the newest train, so it relies on each chunk having
    // added one.
    const Vector3 at = The(kTrains).generatedItems.back()->GetPosition();
    ++trainsByLane[at.x];
    // The two lanes start differently: at x 7 a train begins 232.5 before its chunk, at x 9.85
    // level with it.
    EXPECT_THAT(at, test::Near(at.x == 7 ? Vector3{7, 0.35f, z - 232.5f} : Vector3{9.85f, 0.35f, z}));
  });
  MoveCamera(1000);
  EXPECT_EQ(trainsByLane.size(), 2u);
  for (const float z : Placed(kTrains)) EXPECT_GE(z, 920);

  // Without trains on the track the check after PreReset would prove nothing.
  ASSERT_GT(PoolsManager::GetPool<TrainFollowing>().count, 0);
  Velora::Events::PreReset.Call();
  EXPECT_EQ(PoolsManager::GetPool<TrainFollowing>().count, 0);
}

TEST_F(GenerationTest, ATrainThatEndedItsRunIsNeitherShiftedNorClearedInItsNextLife) {
  BootToMenu();
  MoveTo(Location::Type::Beach);
  const std::function<void()> actions[] = {[] { The(kTrains).OnWorldShiftBackBy(100); },
                                           [] { The(kTrains).ClearItems(); },
                                           [] { The(kTrains).ClearAll(); }};
  for (const auto& action : actions) {
    The(kTrains).OnGenerationGenerateRequest();
    Node* ended = The(kTrains).generatedItems.back().get();
    // The train ends its run by itself, so the generator still lists an object that the pool is
    // free to hand out again. None of the three actions may touch it in its new use.
    ended->Dispose();
    auto& reused = PoolsManager::CreateElement<TrainFollowing>();
    ASSERT_EQ(&reused, ended);
    // Far enough behind the camera that clearing would take it, were it still counted as the
    // generator's.
    reused.SetPositionZ(-500);

    action();
    EXPECT_TRUE(reused.isCreated);
    EXPECT_EQ(reused.GetPositionZ(), -500);
  }
}

// A boosted rider's, in units a frame.
constexpr float kTopSpeed = 1;

// Clones of the chunks and of what they hold.
int TrackClones() {
  int clones = 0;
  for (const auto& pool : PoolsManager::pools()) {
    // Moving objects are left out because traffic is cloned along the way; trains are counted all
    // the same, since they start with the chunks. Capacity is summed, not the count in use, as it
    // also covers clones that lie ready.
    if (!pool->GetReference().As<MovingObject>() || pool->GetReference().As<TrainFollowing>())
      clones += pool->capacity;
  }
  return clones;
}

// The reset that brings a location readies as many clones as its chunks can have out at once, so that even
// its first race clones nothing for the track. Traffic is cloned as it crosses.
TEST_F(GenerationTest, TheResetThatBringsALocationReadiesEveryCloneOfItsTrack) {
  BootToMenu();
  for (const auto& [type, location] : LocationsManager::GetLocations()) {
    // Some locations have no settings and thus no track to drive.
    if (!location.GetSettings()) continue;
    MoveTo(type);
    // Counted right after the reset, so every later clone of the track shows as a difference at
    // the end of the level.
    const int clones = TrackClones();
    for (float z = 0; z < LevelsManager::GetLevelLength(); z += kTopSpeed) {
      MoveCamera(z);
      // The frame lets trains and traffic run and end as in a race, so the pools see real use and
      // not just the placing of chunks.
      harness.Step();
    }
    EXPECT_EQ(TrackClones(), clones) << location.GetSettings()->name;
  }
}

}  // namespace
}  // namespace Velora::Application::Entities
