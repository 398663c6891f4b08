#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/call_log.h"

namespace engine {

class Texture;

// Sign-in, leaderboards and achievements. There is no such service on the desktop: requests are recorded and
// answered in the next frame, as configured here.
class GameServices {
 public:
  enum class Answer { Success, Failure, Never };
  using Callback = std::function<void(bool success)>;

  static inline Answer signInAnswer = Answer::Success;
  static inline Answer reportAnswer = Answer::Success;
  static inline std::string playerName = "Player";
  static inline std::shared_ptr<Texture> playerImage;
  static CallLog& calls();

  static void Authenticate(Callback done);
  static void ReportScore(std::string_view leaderboard, int64_t score, Callback done);
  static void ReportProgress(std::string_view achievement, float percent, Callback done);
  static void ShowLeaderboards();
  static void ShowAchievements();
};

}  // namespace engine
