// The suspects who may be consulted during each questioning.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Suspect {
  static Suspect read(const JsonReader& json) {
    return {json["name"].text(""), json["profile"].text(""), json["image"].text("")};
  }

  std::string name;
  /// Marker text: a "*" switches the highlight.
  std::string profile;
  /// A frame of the character icon atlas.
  std::string image;
};

struct SuspectList {
  static SuspectList read(const JsonReader& json) {
    return {json["partId"].text(), json["suspects"].list(Suspect::read)};
  }

  std::string partId;
  std::vector<Suspect> suspects;
};

struct Suspects : Catalogue<Suspects, SuspectList> {
  using Catalogue::Catalogue;

  const SuspectList* findByPartId(std::string_view id) const {
    return findBy(data, &SuspectList::partId, id);
  }
};

}  // namespace zq
