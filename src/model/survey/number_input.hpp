// The investigations' puzzles that are answered with a number.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct NumberInput {
  static NumberInput read(const JsonReader& json);

  std::string numberInputId;
  std::string description;
  double answer = 0;
  std::string successLineId;
  std::string failureLineId;
  /// A picture under image/item/.
  std::optional<std::string> image;
};

struct NumberInputs : Catalogue<NumberInputs, NumberInput> {
  using Catalogue::Catalogue;

  const NumberInput* findById(std::string_view id) const {
    return findBy(data, &NumberInput::numberInputId, id);
  }
};

}  // namespace zq
