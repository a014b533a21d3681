// The question cards of each questioning.
#pragma once

#include "model/catalogue.hpp"
#include "model/question/card.hpp"

namespace zq {

// Ties a part to its cards in file order; QuestionActor shuffles them when it deals.
struct CardDeck {
  static CardDeck read(const JsonReader& json) {
    return {json["partId"].text(), json["cards"].list(Card::read)};
  }

  std::string partId;
  std::vector<Card> cards;
};

struct CardDecks : Catalogue<CardDecks, CardDeck> {
  using Catalogue::Catalogue;

  // Null when the part has no deck. The pointer leads into data, so it must not outlive the
  // catalogue.
  const CardDeck* findByPartId(std::string_view id) const {
    return findBy(data, &CardDeck::partId, id);
  }
};

}  // namespace zq
