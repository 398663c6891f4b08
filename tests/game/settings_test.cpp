/*
 * Checks the registered game events, some small helpers and the settings that are read from
 * resource assets. Tests start only as much of the program as they need: App::Prepare for events
 * and resources, and a started director besides for the shipped settings. Many asset checks
 * compare values with one another instead of fixing them, so the numbers can be tuned as long as
 * the relations hold.
 */
#include <set>

#include "app/program.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/utils.h"
#include "tests/support/support.h"

namespace Velora::Application {
namespace {

using engine::Resources;
using Managers::SettingsManager;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// As far as the settings need: the director has started, no manager has.
void StartDirector() {
  App::Prepare();
  Velora::Managers::SettingsManager::EnsureInit();
  engine::Harness harness;
  engine::GameObject::Create("director").AddComponent<Directors::Director>();
  // A single frame starts the director; the harness then ends with this function, and the tests go
  // on without frames.
  harness.Step();
}

// Takes one member of each row as an int, so that enum columns can be matched against plain
// numbers.
template <class Row, class Field>
std::vector<int> Column(const std::vector<Row>& rows, Field Row::*field) {
  std::vector<int> values;
  for (const Row& row : rows) values.push_back(static_cast<int>(row.*field));
  return values;
}

TEST(GameEvents, AreRegisteredBesideTheFrameworks) {
  App::Prepare();
  const auto fields = Events::Describe().fields;
  // An added or removed event changes this count, and the order of the list is pinned by its two
  // ends.
  ASSERT_EQ(fields.size(), 206u);
  EXPECT_STREQ(fields.front().name, "AdSquareHideRequest");
  EXPECT_STREQ(fields.back().name, "CoinUpgradeRequest");
  for (const Catalogue::Field& field : fields) {
    // Compares addresses: the field and the registry's entry of that name must be one event, or a
    // call through one would miss the listeners of the other.
    EXPECT_EQ(field.slot->get(), EventRegistry::events().at(field.name).get()) << field.name;
  }
}

TEST(Utils, PositionGivesTheOrdinalSuffix) {
  // 11, 12, 13 and 112 take "th" in spite of their last digit, 102 follows it, and a fraction is
  // not cut down to its whole part.
  const std::pair<float, const char*> cases[] = {{0, "th"},  {1, "st"},   {2, "nd"},   {3, "rd"},
                                                 {4, "th"},  {11, "th"},  {12, "th"},  {13, "th"},
                                                 {21, "st"}, {102, "nd"}, {112, "th"}, {1.5f, "th"}};
  for (const auto& [place, suffix] : cases) EXPECT_EQ(Utils::Position(place), suffix) << place;
}

TEST(Utils, DrawsCoverExactlyTheirRanges) {
  engine::Random::Seed(1);
  std::set<int> atOne, atNinetyEight, stepped;
  for (int i = 0; i < 2000; ++i) {
    // The argument is no fraction of one: if 0.9 meant 90 percent, a hit would come almost at
    // once.
    ASSERT_FALSE(Utils::Probably(0.9f));
    // 99 already always succeeds, while 98 and 1 can still go either way.
    ASSERT_EQ(Utils::Chance(99), 1);
    atOne.insert(Utils::Chance(1));
    atNinetyEight.insert(Utils::Chance(98));
    stepped.insert(Utils::Random(12, 34, 5));
  }
  EXPECT_THAT(atOne, ElementsAre(-1, 1));
  EXPECT_THAT(atNinetyEight, ElementsAre(-1, 1));
  // Both bounds are counted in whole steps and the upper one is left out: 12 / 5 = 2 and 34 / 5 =
  // 6, so 2 to 5 are drawn and multiplied by 5. The result can thus lie below the lower bound.
  EXPECT_THAT(stepped, ElementsAre(10, 15, 20, 25));
  EXPECT_THROW(Utils::Random(0, 10, 0), std::invalid_argument);
}

TEST(GameSettings, TheShippedAssetsHoldWhatTheManagersRelyOn) {
  StartDirector();
  const auto& settings = SettingsManager::settings();
  using namespace Managers;

  EXPECT_GT(settings.playerRegularSpeed, 0.25f);
  EXPECT_LE(settings.botMaxGenerationDistance, settings.generationDistance - 30);
  EXPECT_LT(settings.minStep, settings.maxStep);
  EXPECT_GT(settings.mapSceneLights.lightIntensity, 0);
  // Further mission types are allowed here, while the upgrade, cloth and helmet lists below must
  // hold exactly these types, each once.
  EXPECT_THAT(Column(settings.missionSettings, &Settings::MissionSettings::missionType),
              IsSupersetOf({1, 2, 3, 4, 5}));
  EXPECT_THAT(Column(settings.upgradeItems, &UpgradeItem::type), UnorderedElementsAre(0, 1));
  EXPECT_THAT(Column(settings.clothTypeSettings, &ClothTypeSettings::clothType),
              UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Column(settings.helmetTypeSettings, &HelmetTypeSettings::helmetType),
              UnorderedElementsAre(0, 1));
  EXPECT_FALSE(SettingsManager::items().bikeNames.empty());
  EXPECT_LT(SettingsManager::music().lowpassFilterEnabled, SettingsManager::music().lowpassFilterDisabled);
  EXPECT_EQ(SettingsManager::cloakroom().name, "settings.cloakroom");

  const auto& sound = SettingsManager::sound();
  // The same object, not an equal one: the game's accessor and the framework's must share their
  // settings.
  EXPECT_EQ(&sound, &Velora::Managers::SettingsManager::GetSettings<Velora::Settings::Application::Sound>());
  EXPECT_LT(sound.globalSpatialSettings.maxDistance, Velora::Settings::SpatialSettings{}.maxDistance);
  EXPECT_TRUE(sound.riverTexture.spatial);

  ASSERT_EQ(SettingsManager::generation().size(), 8u);
  int index = 0;
  for (const auto& location : SettingsManager::generation()) {
    // The increment makes the next line compare with the number counted from 1: the first entry
    // has index 0 and location 1.
    EXPECT_EQ(location->index, index++);
    EXPECT_EQ(location->location, index);
    EXPECT_GT(location->coinsToPass, 0);
  }
}

TEST(GameSettings, LocationsShareThePresetsTheyName) {
  App::Prepare();
  Resources::Register("Test/asphalt", [] { return std::make_shared<engine::Material>(); });
  Resources::RegisterText("Test/road", R"({"spawnChance": 100, "isMeshesLoaded": true,
      "meshesInfo": [{"material": "Test/asphalt", "transformInfo": {"layer": 8}}]})");
  Resources::RegisterText("Settings2/Generation/test",
                          "{class: Velora.Application.Settings.GenerationSettings, name: TEST, data: [{road: "
                          "Test/road, contents: [Test/road]}]}");

  const auto& location = *SettingsManager::generation().back();
  EXPECT_EQ(location.name, "TEST");
  const auto& family = location.data.at(0);
  // The road and the content name the same text, so they must be one shared object rather than two
  // parsed copies.
  EXPECT_THAT(family.contents, ElementsAre(family.road));
  // The text says true, but a record that has just been read must not pass for one whose meshes
  // are loaded.
  EXPECT_FALSE(family.road->isMeshesLoaded);
  EXPECT_EQ(family.road->meshesInfo.at(0).material, Resources::Load<engine::Material>("Test/asphalt"));
  // The text gives no scale; the default has to be one, since zero would make the part vanish.
  EXPECT_EQ(family.road->meshesInfo.at(0).transformInfo.scale, Vector3::One());
}

TEST(GameSettings, MissingAssetsGiveNoLocationsAndAClearCloakroomError) {
  App::Prepare();
  for (const std::string& path : Resources::List("Settings2")) Resources::Remove(path);
  EXPECT_TRUE(SettingsManager::generation().empty());
  EXPECT_THAT([] { SettingsManager::cloakroom(); },
              test::ThrowsText("Settings2/Cloakroom/settings.cloakroom is missing"));
}

}  // namespace
}  // namespace Velora::Application
