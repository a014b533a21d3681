/*
 * Holds the chosen pair and background in memory and saves both together at each accepted change.
 */
#include "model/club_room/club_room_actor.hpp"

#include "core/json_writing.hpp"
#include "model/club_room/bg.hpp"

namespace zq {

ClubRoomActor::ClubRoomActor(Database& db) : document_(db, "club_room") {
  const JsonReader saved = document_.read();
  const JsonReader ids = saved["roomCharacterIds"];
  roomCharacterIds_ = {ids["left"].maybeText(), ids["right"].maybeText()};
  roomBgId_ = saved["roomBgId"].text(Bg::DEFAULT_BG_ID);
}

ClubRoomActor::Pair ClubRoomActor::getClubRoomCharacterIds() const {
  // The defaults are filled in only here, so a side without a choice stays unset in memory and in
  // the save.
  return {roomCharacterIds_[POS_LEFT].value_or("アカリ"),
          roomCharacterIds_[POS_RIGHT].value_or("ソウマ")};
}

bool ClubRoomActor::setRoomCharaId(const std::string& charaId, Side side) {
  if (roomCharacterIds_[side == POS_LEFT ? POS_RIGHT : POS_LEFT] == charaId) {
    return false;
  }
  roomCharacterIds_[side] = charaId;
  save();
  return true;
}

// `setRoomCharaId` cannot swap in two steps: with A left and B right, putting B on the left is
// refused at once. This sets both without that check.
void ClubRoomActor::setRoomCharaIds(const Pair& charaIds) {
  roomCharacterIds_ = {charaIds[POS_LEFT], charaIds[POS_RIGHT]};
  save();
}

void ClubRoomActor::setRoomBgId(std::string bgId) {
  roomBgId_ = std::move(bgId);
  save();
}

void ClubRoomActor::save() {
  Json ids = Json::object();
  putIfSet(ids, "left", roomCharacterIds_[POS_LEFT]);
  putIfSet(ids, "right", roomCharacterIds_[POS_RIGHT]);
  document_.write({{"roomCharacterIds", ids}, {"roomBgId", roomBgId_}});
}

}  // namespace zq
