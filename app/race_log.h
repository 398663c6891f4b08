#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Velora::App {

struct RaceResult {
  bool won = false;
  int place = 0;
  int coins = 0;
  int gems = 0;
  int flips = 0;
  int crashes = 0;
  int64_t frames = 0;
  double wallSeconds = 0;

  // Everything but the wall time is the same for the same seed.
  std::string ToString() const;
};

// Listens to the bus and keeps the result of each race that reaches the Finish state.
class RaceLog {
 public:
  // Lives, and stays subscribed, for the rest of the process.
  static const RaceLog& Install();

  std::vector<RaceResult> results;

 private:
  void OnGameState();
  void OnFinishState();

  RaceResult race;
  bool isRacing = false;
  int64_t firstFrame = 0;
  std::chrono::steady_clock::time_point started;
};

}  // namespace Velora::App
