/*
 * Prepares reward rows and settles a win. JudgeActor drops unknown costumes when it is built, and
 * clears and pays after the last section.
 */
#include "model/graded_clear.hpp"

#include "core/log.hpp"
#include "model/costume.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/player_state.hpp"
#include "model/wallet.hpp"
#include "util/database.hpp"

namespace zq {

void dropUnknownCostumes(std::vector<ResultBase>& rows, const Costumes& costumes) {
  for (ResultBase& row : rows) {
    // A reference, so the reset below changes the row itself. The later reward needs no check, as
    // ResultBase::read gives it no costume.
    auto& costumeId = row.first.secretCostumeId;
    if (costumeId && !costumes.findByCostumeId(*costumeId)) {
      log::warn("衣装が存在しません", *costumeId);
      costumeId.reset();
    }
  }
}

void clearAndPay(PlayerState& player, const PartStart& part, const GradeReward& reward) {
  log::print("報酬を受け取ります", reward.grade, reward.money, reward.fukubikiken,
             reward.lifeTicket);
  // The calls inside each save separately; the surrounding transaction ties them together.
  player.db.transaction([&] {
    player.gameProgress(part.episodeId).setIsPartCleared(part.partId);
    player.wallet().earn({.fukubikiken = reward.fukubikiken,
                          .money = reward.money,
                          .lifeTicket = reward.lifeTicket});
    if (reward.secretCostumeId) {
      log::print("衣装を獲得しました", *reward.secretCostumeId);
      player.itemBag().putInCostume(*reward.secretCostumeId, 1);
    }
  });
}

}  // namespace zq
