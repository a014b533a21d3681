/*
 * Reads the backgrounds and looks them up by id, with a fallback for ids that the catalogue lacks.
 */
#include "model/club_room/bg.hpp"

namespace zq {

Bg Bg::read(const JsonReader& json) {
  return {.bgId = json["bgId"].text(),
          .name = json["name"].text(""),
          .image = json["image"].text(),
          .rarity = json["rarity"].integer(1),
          .ownedFirst = json["ownedFirst"].flag(),
          .excludeFukubiki = json["excludeFukubiki"].flag()};
}

std::vector<const Bg*> Bgs::findByIds(const std::vector<std::string>& ids) const {
  return selectIf(data, [&](const Bg& bg) { return contains(ids, bg.bgId); });
}

const Bg& Bgs::findOrDefault(std::string_view id) const {
  const Bg* bg = findById(id);
  bg = bg ? bg : findById(Bg::DEFAULT_BG_ID);
  // The result is a reference, so a catalogue without the default must stop here instead of
  // dereferencing null.
  require(bg != nullptr, "the default background is missing");
  return *bg;
}

}  // namespace zq
