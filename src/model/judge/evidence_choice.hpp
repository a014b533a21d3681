// The trials' questions that are answered by presenting a piece of evidence.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct EvidenceChoice {
  static EvidenceChoice read(const JsonReader& json);

  std::string evidenceChoiceId;
  std::string question;
  /// The one correct item.
  std::string itemId;
  std::string correctReactionLineId;
  std::string incorrectReactionLineId;
};

struct EvidenceChoices : Catalogue<EvidenceChoices, EvidenceChoice> {
  using Catalogue::Catalogue;

  const EvidenceChoice* findById(std::string_view id) const {
    return findBy(data, &EvidenceChoice::evidenceChoiceId, id);
  }
};

}  // namespace zq
