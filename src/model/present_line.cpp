/*
 * Chooses what a character says for given souvenirs or a costume. Both choosers look for a line
 * written for the case first, and fall back on the character's general lines of the matching type,
 * from which one is picked at random. The results are pointers into the catalogue's data, so they
 * hold only while that data stays in place.
 */
#include "model/present_line.hpp"

#include "model/item_bag.hpp"

namespace zq {
namespace {

PresentLine::Type toLineType(std::string_view name) {
  using enum PresentLine::Type;
  // The name must match exactly; an unknown or missing type becomes other, which findByCharaId
  // puts in neither list.
  return name == "omiyage" ? omiyage : name == "costume" ? costume : other;
}

const PresentLine* pickAny(const std::vector<const PresentLine*>& lines, Random& random) {
  // An empty list is caught here, so the random pick always has something to choose from.
  return lines.empty() ? nullptr : random.pick(lines);
}

}  // namespace

PresentLine PresentLine::read(const JsonReader& json) {
  return {.presentLineId = json["presentLineId"].text(),
          .characterId = json["characterId"].text(),
          .title = json["title"].text(""),
          .lineId = json["lineId"].text(""),
          .presentId = json["presentId"].maybeText(),
          .achievementId = json["achievementId"].maybeText(),
          .costumeIds = json["costumeIds"].texts(),
          .lineType = toLineType(json["lineType"].text("")),
          .isRecordInPresentLineLog = json["isRecordInPresentLineLog"].flag(),
          .isRecordInCostumeLineLog = json["isRecordInCostumeLineLog"].flag()};
}

const PresentLine* PresentLines::getByPresentIds(std::string_view characterId,
                                                 const std::vector<std::string>& presentIds,
                                                 Random& random) const {
  // A line that names its souvenir matches by character and id alone; its lineType is not looked
  // at, unlike in the fallback below.
  auto candidates = selectIf(data, [&](const PresentLine& line) {
    return line.characterId == characterId && line.presentId &&
           contains(presentIds, *line.presentId);
  });
  if (candidates.empty()) {
    candidates = findByCharaId(characterId).presentLines;
    // Lines tied to a souvenir are dropped, since at this point none of them fits the ones given.
    std::erase_if(candidates, [](const PresentLine* line) { return line->presentId.has_value(); });
  }
  return pickAny(candidates, random);
}

const PresentLine* PresentLines::getByCostumeId(std::string_view characterId,
                                                std::string_view costumeId,
                                                const CostumeBag& costumeBag,
                                                Random& random) const {
  const PresentLine* best = nullptr;
  for (const PresentLine& line : data) {
    // A line with no costumes cannot contain the id, so general lines never compete with sets
    // here.
    const bool fits = line.characterId == characterId && contains(line.costumeIds, costumeId) &&
                      costumeBag.checkIsOwn(line.costumeIds);
    // On equal size the later line wins: with A, B and C owned, the sets {A}, {A, B} and {A, C}
    // asked for A give {A, C}.
    if (fits && (!best || line.costumeIds.size() >= best->costumeIds.size())) {
      best = &line;
    }
  }
  if (best) {
    return best;
  }
  auto general = findByCharaId(characterId).costumeLines;
  std::erase_if(general, [](const PresentLine* line) { return !line->costumeIds.empty(); });
  return pickAny(general, random);
}

std::vector<const PresentLine*> PresentLines::findByPresentLineIds(
    const std::vector<std::string>& ids) const {
  return selectIf(data, [&](const PresentLine& line) { return contains(ids, line.presentLineId); });
}

PresentLines::OfCharacter PresentLines::findByCharaId(std::string_view charaId) const {
  const auto ofType = [&](PresentLine::Type type) {
    return selectIf(data, [&](const PresentLine& line) {
      return line.characterId == charaId && line.lineType == type;
    });
  };
  // The order must follow the fields of OfCharacter: both have the same type, so a swap would
  // still compile.
  return {ofType(PresentLine::Type::costume), ofType(PresentLine::Type::omiyage)};
}

}  // namespace zq
