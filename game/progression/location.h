#pragma once

#include <string>

namespace Velora::Application::Settings {
class GenerationSettings;
}

namespace Velora::Application::Managers {

// One link of the chain of themed locations, with its saved progress.
class Location {
 public:
  enum class Type {
    None = 0,
    NewYork = 1,
    Beach = 2,
    Bridge = 3,
    Forest = 4,
    WildWest = 5,
    Egypt = 6,
    Moon = 7,
    Cave = 8,
    UnderConstruction = 9,
  };
  enum class State { None = 0, Passed = 1 };

  // The asset must outlive the location.
  explicit Location(Settings::GenerationSettings& asset);
  // A placeholder without settings.
  explicit Location(Type placeholder) : type(placeholder) {}

  // Null for a placeholder.
  Settings::GenerationSettings* GetSettings() const { return settings; }
  Type GetType() const { return type; }
  State GetState() const { return state; }
  int GetIndex() const { return index; }
  // 0..1.
  float GetProgress() const;
  int GetProgressValue() const { return progress; }
  int GetTarget() const { return target; }
  const std::string& GetName() const { return name; }

  void SetProgress(int value);
  void AddProgress(int value);
  void ChangeState(State value);
  void SetLocationIsFirst(bool value) { isFirst = value; }
  void SetLocationIsLast(bool value) { isLast = value; }
  void SetPreviousLocation(Location* location) { previousLocation = location; }

  // Writes the state and the progress, then raises LocationUpdated.
  void SaveProgres();
  void Load();

  bool IsFirst() const { return isFirst; }
  bool IsLast() const { return isLast; }
  bool IsPassed() const { return state == State::Passed; }
  bool IsReached() const { return progress >= target; }
  bool IsAvailable() const { return isFirst || (previousLocation && previousLocation->IsPassed()); }

 private:
  Location* previousLocation = nullptr;
  Settings::GenerationSettings* settings = nullptr;
  Type type = Type::None;
  State state = State::None;
  int index = 0;
  int progress = 0;  // coins counted toward the target
  int target = 0;
  std::string name;
  bool isFirst = false;
  bool isLast = false;
};

}  // namespace Velora::Application::Managers
