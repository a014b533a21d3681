#include "model/login_bonus.hpp"

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "model/catalogue.hpp"
#include "model/game_manager.hpp"
#include "model/player_state.hpp"

namespace zq {

LoginBonuses& PlayerState::loginBonuses() {
  return model<LoginBonuses>(db, services.files, services.clock, gameManager());
}

LoginBonus LoginBonus::read(const JsonReader& json) {
  return {json["runningLoginDate"].integer(),
          {.fukubikiken = json["fukubikiken"].integer(0),
           .money = json["money"].integer(0),
           .lifeTicket = json["lifeTicket"].integer(0)}};
}

LoginBonuses::LoginBonuses(Database& db, FileLoader& files, const Clock& clock,
                           const GameManager& gameManager)
    : bonuses(loadMasterFile(files, FILE_PATH)["data"].list(LoginBonus::read)),
      document_(db, TABLE),
      clock_(clock),
      gameManager_(gameManager) {
  const JsonReader saved = document_.read();
  lastLoginDate_ = saved["lastLoginDate"].maybe(
      [](const JsonReader& date) { return fromUnixTime(date.longInteger()); });
  runningLoginDate_ = saved["runningLoginDate"].integer(0);
  if (!lastLoginDate_ && db.isDamaged(TABLE)) {
    // The day of the last bonus is lost, and it may have been today: it is not paid twice.
    lastLoginDate_ = clock.now();
    save();
  }
}

const LoginBonus* LoginBonuses::getTodayBonus(Time date) {
  const auto dayOf = [this](Time time) { return clock_.format(time, "%Y-%m-%d"); };
  if (!gameManager_.isClubRoomUnlocked() ||
      (lastLoginDate_ && dayOf(*lastLoginDate_) == dayOf(date))) {
    return nullptr;
  }
  runningLoginDate_ = lastLoginDate_ ? runningLoginDate_ + 1 : 1;
  lastLoginDate_ = date;
  save();
  return findBy(bonuses, &LoginBonus::runningLoginDate,
                (runningLoginDate_ - 1) % LoginBonus::CYCLE_DAYS + 1);
}

void LoginBonuses::save() {
  Json saved{{"runningLoginDate", runningLoginDate_}};
  if (lastLoginDate_) {
    saved["lastLoginDate"] = toUnixTime(*lastLoginDate_);
  }
  document_.write(saved);
}

}  // namespace zq
