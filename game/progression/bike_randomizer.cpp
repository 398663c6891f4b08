/*
 * Deals out random bikes from shuffled queues of indexes, one queue for each kind of part, for
 * colours and for names. An index leaves its queue when it is used, and a queue is filled again
 * only when it has run empty.
 */
#include "game/progression/bike_randomizer.h"

#include "framework/core/exceptions.h"
#include "framework/helpers/collections.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Managers {
namespace {

// Parts can opt out of random bikes; colours and names, which take the overload below, cannot.
bool IsCandidate(const Settings::ItemsSettings::BikePartData& part) { return part.isIncludedInRandom; }
bool IsCandidate(const auto&) { return true; }

template <class List>
void RefillQueue(std::vector<int>& queue, const List& list, const char* listName) {
  if (!queue.empty()) return;
  for (int index = 0; index < std::ssize(list); ++index) {
    // With three parts of which the second is excluded, the queue holds 0 and 2 before the
    // shuffle.
    if (IsCandidate(list[index])) queue.push_back(index);
  }
  if (queue.empty()) {
    throw Exceptions::Exception(
        Records::NameSource(Records::SourceOf(SettingsManager::items()),
                            std::string(listName) + " offers nothing for random bikes"));
  }
  Extensions::ShuffleArray(queue);
}

// The queue must not be empty, which is why GetRandomBikeData calls Refill first.
int Take(std::vector<int>& queue) {
  const int index = queue.front();
  queue.erase(queue.begin());
  return index;
}

}  // namespace

void BikeRandomizer::Refill() {
  const auto& items = SettingsManager::items();
  RefillQueue(steeringWheelIndexes, items.handlebars, "handlebars");
  RefillQueue(frameIndexes, items.frames, "frames");
  RefillQueue(wheelIndexes, items.wheels, "wheels");
  RefillQueue(frameColorIndexes, items.frameColors, "frameColors");
  RefillQueue(nameIndexes, items.bikeNames, "bikeNames");
}

BikeData BikeRandomizer::GetRandomBikeData(BikeData::Rarity rarity) {
  Refill();
  return {Take(steeringWheelIndexes), Take(frameIndexes), Take(wheelIndexes), Take(frameColorIndexes), rarity,
          Take(nameIndexes)};
}

}  // namespace Velora::Application::Managers
