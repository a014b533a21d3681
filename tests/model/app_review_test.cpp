// When the game asks for a review.
#include "model/app_review.hpp"

#include "model/character.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using AppReviewTest = ModelFixture;

// The display condition has no entries, so the goal alone decides. One review object is asked at
// both levels: at level 2 the goal of 3 is unmet and it shows, at level 3 it hides.
TEST_F(AppReviewTest, IsShownUntilItsGoalIsReached) {
  const AppReview review(player(), "main", readJson(R"({"data": [
      {"status": "display_condition", "conditions": []},
      {"status": "cleared", "conditions": [{"condition": "chara_level", "targetId": "アカリ", "value": 3}]}]})"));
  for (const int level : {2, 3}) {
    player().characters().findByCharaId("アカリ")->level = level;
    EXPECT_EQ(review.isShownCondition(), level < 3);
  }
  EXPECT_TRUE(review.isShownTrueEndPart());
  EXPECT_FALSE(review.isUnlock());
}

}  // namespace
}  // namespace zq
