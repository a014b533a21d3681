/*
 * Reads the talks, logs those owned from the start and picks one at random for the two characters
 * on stage. `setCharacterLog` must come before `getRandomOne`, which asks the log and the VIP list
 * what may be heard.
 */
#include "model/club_room/conversation.hpp"

#include "core/random.hpp"
#include "model/character_log.hpp"

namespace zq {

Conversation Conversation::read(const JsonReader& json) {
  // `getMainChara` takes the first id unchecked, so a talk without one must not get past this
  // point.
  if (json["charaIds"].items().empty()) {
    json["charaIds"].refuse("names nobody");
  }
  return {.id = json["id"].text(),
          .title = json["title"].text(""),
          .lineId = json["lineId"].text(""),
          .rarity = json["rarity"].integer(1),
          .charaIds = json["charaIds"].texts(),
          .ownedFirst = json["ownedFirst"].flag(),
          .vipId = json["vipId"].maybeText()};
}

const Conversation* Conversations::findById(std::string_view id) const {
  return findBy(data, &Conversation::id, id);
}

Conversations::List Conversations::findByCharaId(std::string_view charaId) const {
  return selectIf(data, [&](const Conversation& talk) { return talk.getMainChara() == charaId; });
}

void Conversations::grantOwnedFirst(CharacterLogs& logs) const {
  for (const Conversation* talk : getOwnedFirst()) {
    // `addClubRoomLine` writes the save even when the id is already there, so asking first spares
    // those writes.
    if (!logs.isOwnClubRoomLine(talk->getMainChara(), talk->id)) {
      logs.addClubRoomLine(talk->getMainChara(), talk->id);
    }
  }
}

const Conversation* Conversations::getRandomOne(std::string_view charaIdA,
                                                std::string_view charaIdB, Random& random) const {
  require(characterLogs_ != nullptr, "the character log has not been given");
  // Further members do not rule a talk out: one held by A, B and C fits the pair A and B.
  List choices = selectIf(data, [&](const Conversation& talk) {
    return contains(talk.charaIds, charaIdA) && contains(talk.charaIds, charaIdB) && isUsable(talk);
  });
  if (choices.empty()) {
    choices = selectIf(data, [&](const Conversation& talk) {
      const bool isOnStage = talk.getMainChara() == charaIdA || talk.getMainChara() == charaIdB;
      return talk.charaIds.size() == 1 && isOnStage && isUsable(talk);
    });
  }
  return choices.empty() ? nullptr : random.pick(choices);
}

bool Conversations::isUsable(const Conversation& talk) const {
  // An unset `vipId` equals no owned id, so such a talk depends on the log alone.
  return characterLogs_->isOwnClubRoomLine(talk.getMainChara(), talk.id) ||
         contains(ownVipIds_, talk.vipId);
}

}  // namespace zq
