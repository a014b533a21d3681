// The height of a bond level's row: one line for each reward that has an id.
#include "view/bond/level_row.hpp"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(LevelRow, GrowsByFiftyForEachRewardWithAnIdBeyondTheFirst) {
  const auto levelWith = [](BondGifts gifts, bool hasForm) {
    Level level;
    static_cast<BondGifts&>(level) = std::move(gifts);
    if (hasForm) {
      level.formUrl = "https://example.org/form";
    }
    return level;
  };
  const struct {
    Level level;
    double height;
  } cases[] = {
      {levelWith({}, false), 130},
      {levelWith({.costumeIds = {"c"}}, false), 130},
      {levelWith({.characterStoryIds = {"s"}, .costumeIds = {"c"}}, false), 180},
      {levelWith({.characterStoryIds = {"s"},
                  .costumeIds = {"c"},
                  .conversationIds = {"t"},
                  .stillIds = {"p"},
                  .unlockCharacterIds = {"u"}},
                 false),
       330},
      // A form reward is not counted.
      {levelWith({.stillIds = {"p"}}, true), 130},
      {levelWith({.stillIds = {"p", "q"}}, true), 180},
  };
  for (const auto& [level, height] : cases) {
    EXPECT_EQ(levelRowHeight(level), height) << level.count();
  }
}

}  // namespace
}  // namespace zq
