/*
 * Builds objects from JSON with only character ids; a second step turns those ids into pointers.
 */
#include "model/survey/survey_object.hpp"

#include "model/character.hpp"

namespace zq {

SurveyObject SurveyObject::read(const JsonReader& json) {
  return {.objectId = json["objectId"].text(""),
          .roomId = json["roomId"].text(""),
          .image = json["image"].text(""),
          .charaIds = json["charaIds"].texts(),
          .specialObject = json["specialObject"].text("")};
}

void SurveyObjects::setCharacters(const Characters& characters) {
  for (SurveyObject& object : data) {
    // Assigned rather than appended, so a repeat call replaces the old pointers.
    object.characters = characters.findByCharacterIds(object.charaIds);
  }
}

}  // namespace zq
