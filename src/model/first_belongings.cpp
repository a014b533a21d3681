/*
 * Gives the starting members, costumes and conversations in one transaction. Each costume is
 * checked against the bag first, and the member list ignores names it already holds, so a repeated
 * run adds no duplicates.
 */
#include "model/first_belongings.hpp"

#include "model/club_room/conversation.hpp"
#include "model/costume.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

void unlockStartingMembers(PlayerState& player) {
  player.gameManager().setUnlockFriendCharas({"アカリ", "ソウマ", "レイカ", "ゴウ", "ミミ",
                                              "シオン", "テツ", "コハル", "ユズ", "スダチ", "ナギ",
                                              "リツ", "チヅル", "クロベ", "ホロ"});
}

void grantFirstCostumes(PlayerState& player) {
  const auto costumes = Costumes::load(player.services.files);
  ItemBag& bag = player.itemBag();
  for (const Costume* costume : costumes.getOwnedFirstCostumes()) {
    // Without this test another copy would be put in at each start.
    if (!bag.costumeBag.isOwn(costume->costumeId)) {
      bag.costumeBag.putIn(costume->costumeId, 1);
    }
  }
  // Saved once after the loop, not for each costume.
  bag.save();
}

}  // namespace

void grantFirstBelongings(PlayerState& player) {
  // Groups the saves of all three steps, so that they are kept together.
  player.db.transaction([&] {
    unlockStartingMembers(player);
    grantFirstCostumes(player);
    Conversations::load(player.services.files).grantOwnedFirst(player.characterLogs());
  });
}

}  // namespace zq
