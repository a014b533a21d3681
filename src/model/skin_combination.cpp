/*
 * Reads the named skin sets and finds them by id, falling back on a default set.
 */
#include "model/skin_combination.hpp"

namespace zq {

SkinCombination SkinCombination::read(const JsonReader& json) {
  SkinCombination combination{json["combinationId"].text(), json["skins"].texts()};
  // The three skins are told apart by position alone, so the count has to be exact.
  if (combination.skins.size() != 3) {
    json["skins"].refuse("three skins are needed: hair, body and accessory");
  }
  return combination;
}

const SkinCombination* SkinCombinations::findByCombinationId(std::string_view id) const {
  return findBy(data, &SkinCombination::combinationId, id);
}

const SkinCombination& SkinCombinations::getDefault() const {
  const SkinCombination* combination = findByCombinationId(DEFAULT_ID);
  // The result is a reference and cannot stand for "none", so the catalogue must contain the
  // default entry.
  require(combination != nullptr, "デフォルトのスキンが存在しません");
  return *combination;
}

const SkinCombination& SkinCombinations::findOrDefault(std::string_view id) const {
  const SkinCombination* combination = findByCombinationId(id);
  return combination ? *combination : getDefault();
}

}  // namespace zq
