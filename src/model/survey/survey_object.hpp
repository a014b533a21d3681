// The things and people that stand in the rooms.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Character;
class Characters;

struct SurveyObject {
  static SurveyObject read(const JsonReader& json);

  /// An arrow sways to draw the eye.
  bool isArrow() const { return specialObject == "矢印"; }

  std::string objectId;
  std::string roomId;
  /// A frame of the room's atlas.
  std::string image;
  std::vector<std::string> charaIds;
  std::string specialObject;
  /// Empty until `setCharacters`.
  std::vector<const Character*> characters;
};

struct SurveyObjects : Catalogue<SurveyObjects, SurveyObject> {
  using Catalogue::Catalogue;

  const SurveyObject* findByObjectId(std::string_view id) const {
    return findBy(data, &SurveyObject::objectId, id);
  }
  void setCharacters(const Characters& characters);
};

}  // namespace zq
