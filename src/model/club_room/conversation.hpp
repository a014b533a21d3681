// The short talks that the club members on stage hold when they are tapped.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

class CharacterLogs;
class Random;

struct Conversation {
  static Conversation read(const JsonReader& json);

  /// In whose log it is recorded.
  const std::string& getMainChara() const { return charaIds.front(); }

  std::string id;
  /// Empty for none.
  std::string title;
  /// A line of the main episode.
  std::string lineId;
  int rarity = 1;
  /// Never empty.
  std::vector<std::string> charaIds;
  bool ownedFirst = false;
  /// The owner of this VIP may hear it without owning it.
  std::optional<std::string> vipId;
};

/// Every list is in file order.
class Conversations : public Catalogue<Conversations, Conversation> {
public:
  static constexpr char FILE_PATH[] = "json/club_member_conversations.json";

  using Catalogue::Catalogue;
  using List = std::vector<const Conversation*>;

  const Conversation* findById(std::string_view id) const;
  /// By their main character.
  List findByCharaId(std::string_view charaId) const;
  List getOwnedFirst() const { return selectIf(data, &Conversation::ownedFirst); }
  /// Logs those that are owned from the start.
  void grantOwnedFirst(CharacterLogs& logs) const;

  void setCharacterLog(CharacterLogs& logs) { characterLogs_ = &logs; }
  void setOwnVips(std::vector<std::string> vipIds) { ownVipIds_ = std::move(vipIds); }
  /// A usable talk between the two, else a monologue of either, else null. It needs the log.
  const Conversation* getRandomOne(std::string_view charaIdA, std::string_view charaIdB,
                                   Random& random) const;

private:
  bool isUsable(const Conversation& talk) const;

  CharacterLogs* characterLogs_ = nullptr;
  std::vector<std::string> ownVipIds_;
};

}  // namespace zq
