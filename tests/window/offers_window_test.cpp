#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "content/templates/ui_art.h"
#include "engine/backend/window/window.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/director.h"
#include "framework/entities/text.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cells.h"
#include "game/progression/character_preview.h"
#include "game/progression/counter_manager.h"
#include "game/progression/skeleton.h"
#include "game/ui/menu/rent.h"
#include "game/ui/results/pvp.h"
#include "game/ui/widgets/buttons.h"
#include "tests/game/screen_buttons.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

using test::OnDisplay;
using Velora::Application::Managers::BikesManager;
using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using Velora::Application::Screens::Rent;
using Storage = Velora::Managers::StorageManager;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;
// Of the rent's try button, 560 x 170 with its label 380 wide from 40 right of its middle.
constexpr Vector2 kFaceClearOfTheLabel{250, 20};

Window OpenWindow() { return test::OpenSilentWindow("Offers", kWidth, kHeight); }

// The pixels of a picture that are not clear, from the bottom-left corner; right and top are past the last.
struct Inked {
  int left, bottom, right, top;
};

Inked InkedArea(const Texture& picture) {
  Inked inked{picture.width(), picture.height(), 0, 0};
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixels()[static_cast<size_t>(y * picture.width() + x)].a == 0) continue;
      inked = {std::min(inked.left, x), std::min(inked.bottom, y), std::max(inked.right, x + 1),
               std::max(inked.top, y + 1)};
    }
  }
  return inked;
}

MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
  const Rgba d = arg - expected;
  return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) < 0.04f;
}

// The game in a window past the tutorial, at the end of a race after which a rent offer is due.
class OffersWindow : public testing::Test {
 protected:
  OffersWindow() {
    Velora::App::Prepare();
    Storage::SetInt(CounterManager::levelStorageKey, 1);
    Storage::SetInt(CounterManager::gamesCountStorageKey, 2);  // the finish counts the third
    Velora::App::Launch();
  }

  void Shoot(const std::string& name) {
    picture = window.Capture();
    window.SaveScreenshot((test::PicturesFolder("offers") / (name + ".png")).string());
  }

  Rgba At(const GameObject& object, Vector2 local) const {
    const Vector2 point = OnDisplay(object, local);
    return picture->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  // The brightest pixel of the object's rect: a white text's letters, whatever lies around them.
  Rgba Brightest(const GameObject& object) const {
    const Rect area = object.RequireComponent<RectTransform>().rect();
    const Vector2 low = OnDisplay(object, {area.x, area.y});
    const Vector2 high = OnDisplay(object, {area.x + area.width, area.y + area.height});
    Rgba brightest;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        const Rgba pixel = picture->GetPixel(x, y);
        if (pixel.r + pixel.g + pixel.b > brightest.r + brightest.g + brightest.b) brightest = pixel;
      }
    }
    return brightest;
  }

  Harness harness;
  Window window = OpenWindow();
  std::shared_ptr<Texture> picture;
};

TEST_F(OffersWindow, TheRentOfferAfterARaceIsDrawnInItsOwnColours) {
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  // A race won, as the player's finish reports it.
  StatesManager::ChangeState(State::Game);
  StatesManager::ChangeState(State::Complete);
  StatesManager::ChangeState(State::Finish);
  test::PressButton(harness, "Complete", "Collect");
  ASSERT_TRUE(harness.StepUntil([] { return StatesManager::currentState() != State::Finish; }, 5 * 60));
  ASSERT_EQ(StatesManager::currentState(), State::Rent);
  harness.StepSeconds(3);
  Shoot("Rent");

  // Nothing lies over the offer: its title and labels are white, and the try button has the accent's face.
  const Rent& rent = *Scene::FindAll<Rent>(Inactive::Include).front();
  const GameObject& tryButton = rent.tryButton->gameObject();
  EXPECT_THAT(Brightest(rent.bikeName->gameObject()), Looks(Rgba::White()));
  EXPECT_THAT(Brightest(*tryButton.FindChild("Label")), Looks(Rgba::White()));
  EXPECT_THAT(At(tryButton, kFaceClearOfTheLabel), Looks(Velora::Content::UiArt::kAccent));
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// Every bike a duel gives stands whole in the offer's picture, rider and all, with room about it.
TEST_F(OffersWindow, TheDuelOfferFramesTheWholeRiderAndBike) {
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  StatesManager::ChangeState(State::OfferPVP);
  harness.StepSeconds(2);
  Shoot("PVP");
  auto& popup = *Scene::FindAll<Velora::Application::Popups::PVP>(Inactive::Include).front();
  ASSERT_TRUE(popup.characterPreview->skeleton->gameObject().activeInHierarchy()) << "the rider is not shown";
  int bikes = 0;
  for (const Velora::Application::Entities::BikeCell& cell : BikesManager::GetBikeCells()) {
    if (cell.lockedType != Velora::Application::Entities::BaseCell::LockedType::Duel || !cell.bikeData)
      continue;
    SCOPED_TRACE(cell.index);
    ++bikes;
    popup.characterPreview->SetBikeSkin(*cell.bikeData);
    harness.Step();
    window.Capture();  // the cameras draw with the frame
    const auto preview = popup.renderTexture->ReadPixels();
    std::ofstream(test::PicturesFolder("offers") / ("PVP.preview." + std::to_string(cell.index) + ".png"),
                  std::ios::binary)
        << preview->EncodePng();
    const int marginX = preview->width() / 20, marginY = preview->height() / 20;
    const Inked inked = InkedArea(*preview);
    EXPECT_GE(inked.left, marginX);
    EXPECT_LE(inked.right, preview->width() - marginX);
    EXPECT_GE(inked.bottom, marginY);
    EXPECT_LE(inked.top, preview->height() - marginY) << "the head is cut off";
    EXPECT_GE(inked.top - inked.bottom, preview->height() / 2) << "the rider is lost in the picture";
  }
  EXPECT_GT(bikes, 0) << "the store has no duel bike";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
