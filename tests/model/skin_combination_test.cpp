// The catalogues of skin combinations and stills.
#include "model/skin_combination.hpp"

#include "model/still.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using Catalogues = ModelFixture;

// Builds the two catalogues from small JSON texts and checks how they look things up. A search by
// id gives a null pointer for an unknown id, while findOrDefault falls back to the combination
// named デフォルト. The default is found by that name and not by its place, which is why it comes
// second here.
TEST_F(Catalogues, AnUnknownCombinationIsNoneAndTheDefaultStandsInWhereAsked) {
  const SkinCombinations combinations(readJson(R"({"data": [
    {"combinationId": "制服", "skins": ["hair_a", "body_uniform", "acc_none"]},
    {"combinationId": "デフォルト", "skins": ["hair_a", "body_casual", "acc_none"]}]})"));
  EXPECT_EQ(combinations.findByCombinationId("制服")->skins[1], "body_uniform");
  EXPECT_EQ(combinations.findByCombinationId("水着"), nullptr);
  EXPECT_EQ(combinations.getDefault().combinationId, "デフォルト");
  EXPECT_EQ(combinations.findOrDefault("水着").skins[1], "body_casual");

  // A combination needs its three skins; two are refused when the catalogue is built.
  EXPECT_ANY_THROW(SkinCombinations(readJson(R"({"data": [
    {"combinationId": "デフォルト", "skins": ["hair_a", "body_casual"]}]})")));
  // The check spans building and asking, so it holds whichever of the two throws for an empty
  // list.
  EXPECT_ANY_THROW(SkinCombinations(readJson(R"({"data": []})")).getDefault());
}

TEST_F(Catalogues, StillsAreFoundByIdAndByCharacterInFileOrder) {
  // The ids are out of order on purpose: s2 before s3 for アカリ shows file order, with s1 of another
  // character between them.
  const Stills stills(readJson(R"({"data": [
    {"id": "s2", "image": "dome.png", "name": "ドーム", "charaId": "アカリ"},
    {"id": "s1", "image": "roof.png", "name": "屋上", "charaId": "ソウマ"},
    {"id": "s3", "image": "lab.png", "name": "実験室", "charaId": "アカリ"}]})"));
  EXPECT_EQ(stills.findById("s1")->imagePath(), "image/still/roof.png");
  EXPECT_EQ(stills.findById("s9"), nullptr);
  const std::vector<const Still*> akari = stills.findByCharaId("アカリ");
  ASSERT_EQ(akari.size(), 2u);
  EXPECT_EQ(akari[0]->id, "s2");
  EXPECT_EQ(akari[1]->id, "s3");
  // A character without stills gives an empty list, not an error.
  EXPECT_TRUE(stills.findByCharaId("ミミ").empty());
}

}  // namespace
}  // namespace zq
