// Named sets of three skins that dress a character at once.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct SkinCombination {
  static SkinCombination read(const JsonReader& json);

  std::string combinationId;
  /// Hair, body, accessory.
  std::vector<std::string> skins;
};

struct SkinCombinations : Catalogue<SkinCombinations, SkinCombination> {
  static constexpr char FILE_PATH[] = "json/skin_combinations.json";
  static constexpr char DEFAULT_ID[] = "デフォルト";

  using Catalogue::Catalogue;

  const SkinCombination* findByCombinationId(std::string_view id) const;
  const SkinCombination& getDefault() const;
  /// The default stands in when the id names none.
  const SkinCombination& findOrDefault(std::string_view id) const;
};

}  // namespace zq
