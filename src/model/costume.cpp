/*
 * Turns costume JSON into records and answers questions about them. Points become a level through
 * the levels' `pointCondition` thresholds, and the next level is then looked up from that level's
 * number. The catalogue queries return pointers to loaded records, not copies, so they must not
 * outlive the catalogue they came from.
 */
#include "model/costume.hpp"

namespace zq {
namespace {

// The JSON holds the display name, such as "体", so changing a string in `nameOf` also changes
// which files can be read. The final dereference relies on `refuse` not returning.
CostumeType readCostumeType(const JsonReader& json) {
  const std::string name = json.text();
  const auto* type = findBy(COSTUME_TYPES, nameOf, name);
  if (!type) {
    json.refuse("unknown costume type " + name);
  }
  return *type;
}

}  // namespace

const char* nameOf(CostumeType type) {
  // Indexed by the enumerator's value, so the order must follow `CostumeType`: `body` is 1 and
  // gives "体".
  constexpr const char* NAMES[] = {"髪", "体", "アクセサリー"};
  return NAMES[static_cast<int>(type)];
}

CostumeLevel CostumeLevel::read(const JsonReader& json) {
  return {.level = json["level"].integer(),
          .pointCondition = json["pointCondition"].integer(0),
          .characterStoryId = json["characterStoryId"].maybeText()};
}

Costume Costume::read(const JsonReader& json) {
  return {.costumeId = json["costumeId"].text(),
          .name = json["name"].text(""),
          .costumeType = readCostumeType(json["costumeType"]),
          .charaId = json["charaId"].text(),
          .skin = json["skin"].text(),
          .rarity = json["rarity"].integer(1),
          .presentId = json["presentId"].text(""),
          .presentNum = json["presentNum"].integer(0),
          .ownedFirst = json["ownedFirst"].flag(),
          .levels = json["levels"].list(CostumeLevel::read)};
}

CostumeLevel Costume::getCostumeLevel(int point) const {
  // Takes the last level in list order whose condition is met, so the levels must be listed by
  // rising `pointCondition`. With conditions 0, 100 and 300, 150 points select the first two and
  // return the one at 100.
  const auto reached =
      selectIf(levels, [&](const auto& level) { return level.pointCondition <= point; });
  return reached.empty() ? CostumeLevel{} : *reached.back();
}

const CostumeLevel* Costume::getCostumeLevelByLevel(int level) const {
  return findBy(levels, &CostumeLevel::level, level);
}

const CostumeLevel* Costume::getNextLevel(int point) const {
  // Goes by level number, not by position: below the first level this looks for 0 + 1 = 1. The
  // result is null at the highest level or where the numbering has a gap.
  return getCostumeLevelByLevel(getCostumeLevel(point).level + 1);
}

bool Costume::isRewards() const {
  return std::ranges::any_of(levels,
                             [](const auto& level) { return level.characterStoryId.has_value(); });
}

const Costume* Costumes::findByCostumeId(std::string_view id) const {
  return findBy(data, &Costume::costumeId, id);
}

Costumes::List Costumes::findByCostumeIds(const std::vector<std::string>& ids) const {
  // Walks the catalogue, not `ids`, so an unknown id is dropped and a repeated one gives no second
  // entry.
  return selectIf(data, [&](const Costume& costume) { return contains(ids, costume.costumeId); });
}

Costumes::List Costumes::getList(std::string_view charaId,
                                 const std::vector<std::string>& ids) const {
  return selectIf(data, [&](const Costume& costume) {
    return costume.charaId == charaId && contains(ids, costume.costumeId);
  });
}

Costumes::List Costumes::getOwnedFirstCostumes(std::optional<std::string_view> charaId) const {
  return selectIf(data, [&](const Costume& costume) {
    // Without a character the left side of the "or" already holds, and the filter is `ownedFirst`
    // alone.
    return costume.ownedFirst && (!charaId || costume.charaId == *charaId);
  });
}

Costumes::List Costumes::getAllByCharaId(std::string_view charaId) const {
  return selectIf(data, [&](const Costume& costume) { return costume.charaId == charaId; });
}

Costumes::List Costumes::getCostumeWithStoryByCharaId(std::string_view charaId) const {
  return selectIf(data, [&](const Costume& costume) {
    return costume.charaId == charaId && costume.isRewards();
  });
}

}  // namespace zq
