// The picture books that the player can own.
#pragma once

#include "model/catalogue.hpp"
#include "model/item_entry.hpp"

namespace zq {

struct FanbookPage {
  static FanbookPage read(const JsonReader& json) {
    return {json["image"].text(), json["title"].maybeText()};
  }

  std::string image;
  /// A page with a title is in the table of contents.
  std::optional<std::string> title;
};

struct Fanbook {
  static Fanbook read(const JsonReader& json) {
    return {.itemId = json["itemId"].text(),
            .name = json["name"].text(""),
            .thumbnail = json["thumbnail"].text(""),
            .pages = json["pages"].list(FanbookPage::read)};
  }

  ItemEntry convertToProductItem() const { return {.itemId = itemId}; }

  /// The product item that unlocks it, and the folder of its pages.
  std::string itemId;
  std::string name;
  /// A frame of the fanbook atlas.
  std::string thumbnail;
  std::vector<FanbookPage> pages;
};

struct Fanbooks : Catalogue<Fanbooks, Fanbook> {
  static constexpr char FILE_PATH[] = "json/fanbooks.json";

  using Catalogue::Catalogue;

  const Fanbook* findByItemId(std::string_view id) const {
    return findBy(data, &Fanbook::itemId, id);
  }
};

}  // namespace zq
