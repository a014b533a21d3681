// The cast: master data joined with what the player has changed.
#pragma once

#include <array>

#include "model/costume.hpp"
#include "model/saved_document.hpp"

namespace zq {

/// Gives tips on the questioning screen and presents the ads that nobody else can yet.
inline constexpr const char* GUIDE_CHARA_ID = "ホロ";

struct Character {
  static constexpr char DEFAULT_ANIMATION[] = "ノーマル";

  /// Without what is saved.
  static Character read(const JsonReader& json);

  bool isFavoritePresent(std::string_view presentId) const;
  /// Changes memory only; `Characters::save` makes it last.
  void setSkin(std::string skin, CostumeType costumeType);
  /// Hair, body, accessory.
  std::vector<std::string> getMixSkin() const { return {currentSkins.begin(), currentSkins.end()}; }
  const std::string& getSkinByCostumeType(CostumeType costumeType) const;

  std::string charaId;
  std::string name;
  std::string age;
  std::string birthday;
  std::string height;
  /// Stands in for the name in reward rows.
  std::optional<std::string> rewardName;
  /// Under "spine_data/characters/".
  std::string skeleton;
  std::vector<std::string> favoritePresents;
  std::string profile;
  /// A frame of the icon atlas; with "_deformed" after it, the small icon.
  std::optional<std::string> icon;
  /// Red, green and blue, 0 to 255.
  std::array<int, 3> color{255, 255, 255};
  std::string defaultAnimation = DEFAULT_ANIMATION;
  std::string profileSkinId;
  std::string profileAnimationId;
  /// The skin combination worn while being purified.
  std::string jokaSkinId;
  bool isShownList = false;

  // Saved.
  std::array<std::string, 3> currentSkins;
  bool isIntroduced = false;
  bool isDiscoveredFavorite = false;

  /// The bond level as last heard from the game server. Not saved.
  int level = 0;
};

/// Every screen shares these records for the whole run. Lists are in master order.
class Characters {
public:
  static constexpr char FILE_PATH[] = "json/characters.json";

  using List = std::vector<const Character*>;

  Characters(Database& db, FileLoader& files);

  Character* findByCharaId(std::string_view charaId);
  const Character* findByCharaId(std::string_view charaId) const;
  /// In the order of the ids; an id without a character is skipped.
  List findByCharacterIds(const std::vector<std::string>& charaIds) const;
  /// Those who have an icon.
  List getCanUseProfile() const;
  List getCharasInList() const;
  List findIntroducedCharacters() const;
  void save();

  std::vector<Character> data;

private:
  SavedDocument document_;
};

}  // namespace zq
