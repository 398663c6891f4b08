/*
 * Checks the shuffles, the element pickers and the query string builder; the random ones run many
 * times from a fixed seed and are judged by the set of distinct results.
 */
#include "framework/helpers/collections.h"

#include <list>
#include <set>

#include "framework/helpers/query_string.h"
#include "tests/support/support.h"

namespace Velora::Extensions {
namespace {

using testing::ElementsAre;

template <class Shuffle>
std::set<std::string> Outcomes(const std::string& start, Shuffle shuffle) {
  // The fixed seed makes runs repeatable, and 200 tries are ample to meet all six orders of three
  // items.
  engine::Random::Seed(1);
  std::set<std::string> outcomes;
  for (int i = 0; i < 200; ++i) {
    std::string items = start;
    shuffle(items);
    outcomes.insert(items);
  }
  return outcomes;
}

TEST(Collections, AListShuffleIsOneCycleWhileTheOthersReachEveryOrder) {
  // ShuffleList leaves no element in its place: two items can just swap, and three have two such
  // orders out of six.
  EXPECT_THAT(Outcomes("12", ShuffleList<std::string>), ElementsAre("21"));
  EXPECT_THAT(Outcomes("123", ShuffleList<std::string>), ElementsAre("231", "312"));
  EXPECT_EQ(Outcomes("123", ShuffleArray<std::string>).size(), 6u);
  const auto byKey = [](std::string& items) {
    // Shuffled returns a new container, so the result is copied back for Outcomes to see.
    const std::vector<char> shuffled = Shuffled(items);
    items.assign(shuffled.begin(), shuffled.end());
  };
  EXPECT_EQ(Outcomes("123", byKey).size(), 6u);
}

TEST(Collections, PicksReachEveryElementAndFailOnAShortCollection) {
  std::list<char> letters = {'a', 'b', 'c'};
  EXPECT_THAT(Outcomes("", [&](std::string& pick) { pick = Random(letters); }), ElementsAre("a", "b", "c"));
  letters.resize(1);
  EXPECT_THROW(Second(letters), std::out_of_range);
  letters.clear();
  EXPECT_THROW(Random(letters), std::out_of_range);
}

TEST(QueryString, KeepsTheOrderAndEncodesKeysAndValues) {
  EXPECT_EQ(ToQueryString({}), "?");
  // A key is repeated for each of its values and vanishes when it has none.
  EXPECT_EQ(ToQueryString({{"a", {"1", "2"}}, {"none", {}}, {"b", {"3"}}}), "?a=1&a=2&b=3");
  // A space becomes %20, not a plus sign, and é is encoded as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(ToQueryString({{"k y", {"&=#+ é-._~"}}}), "?k%20y=%26%3D%23%2B%20%C3%A9-._~");
}

}  // namespace
}  // namespace Velora::Extensions
