// The souvenirs that are given to characters.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Present {
  static Present read(const JsonReader& json) {
    return {json["presentId"].text(), json["name"].text(""), json["image"].text()};
  }

  int getPrice() const;

  std::string presentId;
  std::string name;
  /// A frame of the present icons.
  std::string image;
};

struct Presents : Catalogue<Presents, Present> {
  static constexpr char FILE_PATH[] = "json/presents.json";
  /// In money, for any one souvenir.
  static constexpr int PRICE = 300;

  using Catalogue::Catalogue;

  const Present* findByPresentId(std::string_view id) const {
    return findBy(data, &Present::presentId, id);
  }
};

inline int Present::getPrice() const {
  return Presents::PRICE;
}

}  // namespace zq
