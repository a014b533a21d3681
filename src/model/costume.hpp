// Costumes: one skin of one character, with the levels that costume points reach.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

/// The slot that a costume is worn in, in the order of a skin list.
enum class CostumeType { hair, body, accessory };

inline constexpr CostumeType COSTUME_TYPES[] = {CostumeType::hair, CostumeType::body,
                                                CostumeType::accessory};

/// "髪", "体" or "アクセサリー"
const char* nameOf(CostumeType type);

struct CostumeLevel {
  static CostumeLevel read(const JsonReader& json);

  int level = 0;
  int pointCondition = 0;
  /// The bond story that the level unlocks.
  std::optional<std::string> characterStoryId;
};

struct Costume {
  static Costume read(const JsonReader& json);

  /// The level that the points reach; level 0 below the first.
  CostumeLevel getCostumeLevel(int point) const;
  const CostumeLevel* getCostumeLevelByLevel(int level) const;
  const CostumeLevel* getNextLevel(int point) const;
  const CostumeLevel* getMaxLevel() const { return levels.empty() ? nullptr : &levels.back(); }
  /// Whether any level unlocks a story.
  bool isRewards() const;

  std::string costumeId;
  std::string name;
  CostumeType costumeType = CostumeType::body;
  std::string charaId;
  std::string skin;
  int rarity = 1;
  /// What one copy is exchanged for.
  std::string presentId;
  int presentNum = 0;
  /// Granted at start-up and never exchanged.
  bool ownedFirst = false;
  std::vector<CostumeLevel> levels;
};

/// Every list is in catalogue order.
class Costumes : public Catalogue<Costumes, Costume> {
public:
  static constexpr char FILE_PATH[] = "json/costumes.json";

  using Catalogue::Catalogue;
  using List = std::vector<const Costume*>;

  const Costume* findByCostumeId(std::string_view id) const;
  List findByCostumeIds(const std::vector<std::string>& ids) const;
  List getList(std::string_view charaId, const std::vector<std::string>& ids) const;
  /// Of one character, or of all.
  List getOwnedFirstCostumes(std::optional<std::string_view> charaId = {}) const;
  List getAllByCharaId(std::string_view charaId) const;
  List getCostumeWithStoryByCharaId(std::string_view charaId) const;
};

}  // namespace zq
