// The backgrounds of the club room.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Bg {
  static constexpr char DEFAULT_BG_ID[] = "デフォルト";

  static Bg read(const JsonReader& json);

  std::string imagePath() const { return "image/bg/" + image; }

  std::string bgId;
  std::string name;
  std::string image;
  int rarity = 1;
  /// Usable without being in the bag.
  bool ownedFirst = false;
  bool excludeFukubiki = false;
};

struct Bgs : Catalogue<Bgs, Bg> {
  static constexpr char FILE_PATH[] = "json/club_room_bg.json";

  using Catalogue::Catalogue;

  const Bg* findById(std::string_view id) const { return findBy(data, &Bg::bgId, id); }
  /// In file order.
  std::vector<const Bg*> findByIds(const std::vector<std::string>& ids) const;
  /// A save may name a background that the catalogue no longer has.
  const Bg& findOrDefault(std::string_view id) const;
};

}  // namespace zq
