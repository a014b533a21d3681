// The pictures that bond stories reveal.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

// One picture and the character it belongs to. Of its fields only the name has a fallback when it
// is missing.
struct Still {
  static Still read(const JsonReader& json) {
    return {json["id"].text(), json["image"].text(), json["name"].text(""), json["charaId"].text()};
  }

  std::string imagePath() const { return "image/still/" + image; }

  std::string id;
  std::string image;
  std::string name;
  std::string charaId;
};

struct Stills : Catalogue<Stills, Still> {
  static constexpr char FILE_PATH[] = "json/stills.json";

  using Catalogue::Catalogue;

  // Null when no still has the id.
  const Still* findById(std::string_view id) const { return findBy(data, &Still::id, id); }

  // The pointers refer to the catalogue's own entries, so they hold only while it lives unchanged.
  // The list is empty for a character without stills.
  std::vector<const Still*> findByCharaId(std::string_view charaId) const {
    return selectIf(data, [&](const Still& still) { return still.charaId == charaId; });
  }
};

}  // namespace zq
