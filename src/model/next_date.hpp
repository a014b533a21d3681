// Who is left after each chapter.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct NextDate {
  static NextDate read(const JsonReader& json) {
    return {.chapterId = json["chapterId"].text(),
            .message = json["message"].text(""),
            .targetCharas = json["targetCharas"].texts(),
            .suspects = json["suspects"].texts(),
            .shownCharas = json["shownCharas"].texts()};
  }

  std::string chapterId;
  std::string message;
  /// Those who leave the survivors on this day.
  std::vector<std::string> targetCharas;
  /// The survivors before this day.
  std::vector<std::string> suspects;
  /// Everybody on the screen, in display order.
  std::vector<std::string> shownCharas;
};

struct NextDates : Catalogue<NextDates, NextDate> {
  using Catalogue::Catalogue;

  const NextDate* findByChapterId(std::string_view id) const {
    return findBy(data, &NextDate::chapterId, id);
  }
};

}  // namespace zq
