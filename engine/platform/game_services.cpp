/*
 * Logs each request in one shared CallLog and answers it through the main loop with the outcome
 * configured for its kind. Showing leaderboards or achievements is only logged.
 */
#include "engine/platform/game_services.h"

#include <sstream>

#include "engine/core/loop.h"

namespace engine {
namespace {

using Answer = GameServices::Answer;

// Fixes the answer at the time of the request, so a later change of the setting affects only new
// ones. With Never, `done` is dropped.
void Reply(Answer answer, GameServices::Callback done) {
  if (answer == Answer::Never) return;
  Loop::Post([answer, done = std::move(done)] { done(answer == Answer::Success); });
}

}  // namespace

CallLog& GameServices::calls() {
  static CallLog log;
  return log;
}

void GameServices::Authenticate(Callback done) {
  calls().Record("Authenticate");
  Reply(signInAnswer, std::move(done));
}

void GameServices::ReportScore(std::string_view leaderboard, int64_t score, Callback done) {
  calls().Record("ReportScore", {leaderboard, score});
  Reply(reportAnswer, std::move(done));
}

void GameServices::ReportProgress(std::string_view achievement, float percent, Callback done) {
  // An Argument cannot hold a float, so 12.5 is logged as the text "12.5".
  std::ostringstream text;
  text << percent;
  calls().Record("ReportProgress", {achievement, text.view()});
  Reply(reportAnswer, std::move(done));
}

void GameServices::ShowLeaderboards() { calls().Record("ShowLeaderboards"); }

void GameServices::ShowAchievements() { calls().Record("ShowAchievements"); }

}  // namespace engine
