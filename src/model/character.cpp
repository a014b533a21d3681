/*
 * Joins each character of the master file with that character's saved row and writes the saved
 * part back. The constructor first builds a record from master data, then `readState` lays the
 * three skins and two flags over it. Lookups and filters afterwards hand out pointers into `data`,
 * so adding or removing records there can leave those pointers dangling. `save` turns the whole
 * list into rows through `writeState`, which must use the same keys as `readState`.
 */
#include "model/character.hpp"

#include "core/json_writing.hpp"
#include "model/player_state.hpp"
#include "model/skin_combination.hpp"

namespace zq {
namespace {

/// In the order of `CostumeType`. "hear" is how saves spell the hair slot.
constexpr std::array SLOT_KEYS{"hear", "body", "accessory"};

// Each slot falls back by itself: a row that names only "body" keeps that body and takes the hair
// and accessory from `defaults`.
void readState(Character& character, const JsonReader& json, const SkinCombination& defaults) {
  for (size_t slot = 0; slot < SLOT_KEYS.size(); ++slot) {
    character.currentSkins[slot] = json["currentSkins"][SLOT_KEYS[slot]].text(defaults.skins[slot]);
  }
  character.isIntroduced = json["isIntroduced"].flag();
  character.isDiscoveredFavorite = json["isDiscoveredFavorite"].flag();
}

/// The keys stand in the order that saves give them: id, skins, then the flags that are set.
OrderedJson writeState(const Character& character) {
  OrderedJson row{{"charaId", character.charaId}};
  for (size_t slot = 0; slot < SLOT_KEYS.size(); ++slot) {
    row["currentSkins"][SLOT_KEYS[slot]] = character.currentSkins[slot];
  }
  // A false flag is left out instead of written; on the next read its absence means false again.
  if (character.isIntroduced) {
    row["isIntroduced"] = true;
  }
  if (character.isDiscoveredFavorite) {
    row["isDiscoveredFavorite"] = true;
  }
  return row;
}

}  // namespace

Character Character::read(const JsonReader& json) {
  Character character{
      .charaId = json["charaId"].text(),
      .name = json["name"].text(),
      .age = json["age"].text(""),
      .birthday = json["birthday"].text(""),
      .height = json["height"].text(""),
      .rewardName = json["rewardName"].maybeText(),
      .skeleton = json["skeleton"].text(),
      .favoritePresents = json["favoritePresents"].texts(),
      .profile = json["profile"].text(""),
      .icon = json["icon"].maybeText(),
      .profileSkinId = json["profileSkinId"].text(SkinCombinations::DEFAULT_ID),
      .profileAnimationId = json["profileAnimationId"].text(Character::DEFAULT_ANIMATION),
      .jokaSkinId = json["jokaSkinId"].text(SkinCombinations::DEFAULT_ID),
      .isShownList = json["isShownList"].flag()};
  // Anything but exactly three numbers leaves the white that the field starts with, so [10, 20]
  // gives 255, 255, 255 and not a half-filled colour.
  if (const auto color = json["color"].integers(); color.size() == character.color.size()) {
    std::ranges::copy(color, character.color.begin());
  }
  return character;
}

bool Character::isFavoritePresent(std::string_view presentId) const {
  return contains(favoritePresents, presentId);
}

void Character::setSkin(std::string skin, CostumeType costumeType) {
  // The enum value is the index, so `CostumeType` and `SLOT_KEYS` must keep one order, or a skin
  // would be saved under another slot's key.
  currentSkins[static_cast<size_t>(costumeType)] = std::move(skin);
}

const std::string& Character::getSkinByCostumeType(CostumeType costumeType) const {
  return currentSkins[static_cast<size_t>(costumeType)];
}

Characters& PlayerState::characters() {
  return model<Characters>(db, services.files);
}

Characters::Characters(Database& db, FileLoader& files)
    : document_(db, "characters", DocumentKind::list) {
  const auto combinations = SkinCombinations::load(files);
  const auto rows = document_.read().items();
  for (const JsonReader& master : loadMasterFile(files, FILE_PATH)["data"].items()) {
    Character& character = data.emplace_back(Character::read(master));
    // The search runs from master to save, so a row whose id the master file lacks is matched by
    // nobody, and the next `save` drops it because it writes `data` alone.
    const JsonReader* row = findIf(rows, [&](const JsonReader& saved) {
      return saved["charaId"].maybeText() == character.charaId;
    });
    // A saved row wins whole: a flag that it lacks is false, whatever the master data says.
    readState(character, row ? *row : master, combinations.getDefault());
  }
}

Character* Characters::findByCharaId(std::string_view charaId) {
  return findBy(data, &Character::charaId, charaId);
}

const Character* Characters::findByCharaId(std::string_view charaId) const {
  return findBy(data, &Character::charaId, charaId);
}

Characters::List Characters::findByCharacterIds(const std::vector<std::string>& charaIds) const {
  List found;
  // An id given twice yields the same pointer twice.
  for (const std::string& id : charaIds) {
    if (const Character* character = findByCharaId(id)) {
      found.push_back(character);
    }
  }
  return found;
}

Characters::List Characters::getCanUseProfile() const {
  return selectIf(data, &Character::icon);
}

Characters::List Characters::getCharasInList() const {
  return selectIf(data, &Character::isShownList);
}

Characters::List Characters::findIntroducedCharacters() const {
  return selectIf(data, &Character::isIntroduced);
}

void Characters::save() {
  OrderedJson rows = OrderedJson::array();
  std::ranges::transform(data, std::back_inserter(rows), writeState);
  document_.writeInOrder(rows);
}

}  // namespace zq
