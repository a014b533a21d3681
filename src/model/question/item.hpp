// The evidence that may be consulted during each questioning.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct QuestionItemList {
  static QuestionItemList read(const JsonReader& json) {
    return {json["partId"].text(), json["itemIds"].texts()};
  }

  std::string partId;
  std::vector<std::string> itemIds;
};

struct QuestionItems : Catalogue<QuestionItems, QuestionItemList> {
  using Catalogue::Catalogue;

  const QuestionItemList* findByPartId(std::string_view id) const {
    return findBy(data, &QuestionItemList::partId, id);
  }
};

}  // namespace zq
