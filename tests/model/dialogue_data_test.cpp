// Dialogue pages and the lines that characters say over presents.
#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "model/line.hpp"
#include "model/present_line.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using DialogueData = ModelFixture;

// Reads pages and present lines from inline JSON and checks what each lookup settles on. The
// second test keeps one set of lines throughout and lets the player's bag grow between lookups, so
// its steps depend on their order.
TEST_F(DialogueData, APagesOwnNameOverridesItsSpeaker) {
  const struct {
    const char* json;
    const char* name;
    bool isLeftTalking;
  } cases[] = {
      {R"({"talkCharaId": "ホロ", "leftCharaId": "ホロ"})", "ホロ", true},
      {R"({"talkCharaId": "ホロ", "leftCharaId": "ホロ", "name": ""})", "", false},
      {R"({"name": "？？？", "isTalkerLeft": true})", "？？？", true},
      {R"({"talkCharaId": "nobody", "isTalkerLeft": true})", "", false},
      {R"({})", "", false},
  };
  // A name that is present but empty still overrides: the second row has the ids of the first, yet
  // gives no name and no left talker. isTalkerLeft counts beside a name, but not beside the
  // unknown id in the fourth row.
  for (const auto& [json, name, isLeftTalking] : cases) {
    const Page page = Page::read(readJson(json));
    EXPECT_EQ(page.getTalkerName(player().characters()), name) << json;
    EXPECT_EQ(page.left.isTalker, isLeftTalking) << json;
  }
}

TEST_F(DialogueData, APresentLineFallsBackToAGeneralOneAndPrefersTheLargestOwnedSet) {
  const PresentLines lines(readJson(R"({"data": [
    {"presentLineId": "tea", "characterId": "a", "lineType": "omiyage", "presentId": "tea"},
    {"presentLineId": "any gift", "characterId": "a", "lineType": "omiyage"},
    {"presentLineId": "set", "characterId": "a", "costumeIds": ["hat", "coat"]},
    {"presentLineId": "hat", "characterId": "a", "costumeIds": ["hat"]},
    {"presentLineId": "any costume", "characterId": "a", "lineType": "costume"}]})"));
  EXPECT_EQ(lines.getByPresentIds("a", {"cake", "tea"}, random)->presentLineId, "tea");
  EXPECT_EQ(lines.getByPresentIds("a", {"cake"}, random)->presentLineId, "any gift");
  EXPECT_FALSE(lines.getByPresentIds("b", {"tea"}, random));

  ItemBag& bag = player().itemBag();
  // Dereferences the answer, so the general costume line has to stay in the data for the call made
  // before a hat is owned.
  const auto hatLine = [&] {
    return lines.getByCostumeId("a", "hat", bag.costumeBag, random)->presentLineId;
  };
  EXPECT_EQ(hatLine(), "any costume");
  bag.putInCostume("hat", 1);
  EXPECT_EQ(hatLine(), "hat");
  // The hat's own line still matches, but two owned pieces outrank one.
  bag.putInCostume("coat", 1);
  EXPECT_EQ(hatLine(), "set");
}

}  // namespace
}  // namespace zq
