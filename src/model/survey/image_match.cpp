/*
 * Reads one picture puzzle from JSON; the order of its images is the right answer, which the
 * player's order must equal exactly.
 */
#include "model/survey/image_match.hpp"

namespace zq {

ImageMatch ImageMatch::read(const JsonReader& json) {
  return {.imageMatchId = json["imageMatchId"].text(),
          .images = json["images"].texts(),
          .bgImage = json["bgImage"].maybeText(),
          .description = json["description"].text(""),
          .successLineId = json["successLineId"].text(""),
          .failureLineId = json["failureLineId"].text("")};
}

}  // namespace zq
