/*
 * Removes one record of each guise pair from a list, depending on whether the main character has
 * been introduced.
 */
#include "model/guise.hpp"

namespace zq {
namespace {

struct Guise {
  std::string_view mainId;
  std::string_view earlierId;
};

constexpr std::array<Guise, 2> GUISES{{{"ネムリ", "謎の声"}, {"ノア", "謎の少女"}}};

}  // namespace

Characters::List applyGuises(Characters::List list, const Characters& characters) {
  for (const auto& [mainId, earlierId] : GUISES) {
    const Character* main = characters.findByCharaId(mainId);
    // A main character missing from the catalogue counts as not introduced, so the earlier record
    // stays.
    const std::string_view leftOut = main && main->isIntroduced ? earlierId : mainId;
    std::erase_if(list, [&](const Character* chara) { return chara->charaId == leftOut; });
  }
  return list;
}

}  // namespace zq
