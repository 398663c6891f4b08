#pragma once

#include <optional>
#include <string>

#include "game/progression/bike_data.h"
#include "game/progression/cloth_data.h"
#include "game/progression/helmet_data.h"

namespace Velora::Application::Managers {
struct GridCellInfo;
struct GridPageInfo;
}  // namespace Velora::Application::Managers

namespace Velora::Application::Entities {

// The saved record of one cell of the store or the cloakroom. Constructors merge the save with the grid.
class BaseCell {
 public:
  enum class State { None = -1, Locked = 0, Filled = 1 };
  enum class LockedType {
    None = 0,
    Gems = 1,
    Instagram = 2,
    Twitter = 3,
    Facebook = 4,
    Video = 5,
    Rent = 6,
    Daily = 7,
    Duel = 8
  };

  explicit BaseCell(int cellIndex);
  virtual ~BaseCell() = default;

  bool IsFilled() const { return state == State::Filled; }
  bool IsLockedBy(LockedType type) const { return lockedType == type && state == State::Locked; }
  bool IsPurchasable() const { return IsLockedBy(LockedType::Gems); }
  // Does not save.
  void Lock() { state = State::Locked; }
  void Unlock();
  // Counts it and saves; the count stops at the goal.
  void AddWatchedVideo();
  float GetVideosProgress() const;
  // Writes the count of watched videos.
  virtual void Save() const;

  int index;
  State state = State::None;
  LockedType lockedType = LockedType::None;
  int watchedVideosCount = 0;
  int watchedVideosNeeded = 4;

 protected:
  // Each kind of cell saves under its own keys, which begin with `keyPrefix`.
  BaseCell(int cellIndex, const char* keyPrefix);
  // `entry` is null for a cell that follows its page.
  void LoadState(const Managers::GridPageInfo& page, const Managers::GridCellInfo* entry);
  void SaveState() const;

 private:
  std::string Key(const char* name) const;

  const char* keyPrefix_;
};

class BikeCell : public BaseCell {
 public:
  explicit BikeCell(int cellIndex);

  // Neither saves.
  void SetBike(const Managers::BikeData& data);
  void RemoveBike();
  void Save() const override;

  // A locked cell has one only when the grid presets it.
  std::optional<Managers::BikeData> bikeData;
};

class HelmetCell : public BaseCell {
 public:
  explicit HelmetCell(int cellIndex);

  void SetDefaultHelmet(int body, int jaw, int visor, int texture);
  void SetSpecialHelmet(int body);
  void Save() const override;

  Managers::HelmetData helmetData;
  int price = 0;  // gems
};

}  // namespace Velora::Application::Entities

namespace Velora::Application::Managers {

class ClothCell : public Entities::BaseCell {
 public:
  explicit ClothCell(int cellIndex);

  void SetCloth(int textureIndex);
  void Save() const override;

  ClothData clothData;
  int price = 0;  // gems
};

}  // namespace Velora::Application::Managers
