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
  lostOn_ = saved["lostOn"].maybe(
      [](const JsonReader& date) { return fromUnixTime(date.longInteger()); });
  if (!lastLoginDate_ && !lostOn_ && db.isDamaged(TABLE)) {
    // The day of the last bonus is lost, and it may have been today: it is not paid twice.
    lostOn_ = clock.now();
    save();
  }
}

void LoginBonuses::markIfLost(Database& db, const Clock& clock) {
  // Once marked, a later run that still knows of the repair leaves the record as it is.
  if (SavedDocument document(db, TABLE); db.isLost(TABLE) && !document.read().exists()) {
    document.write({{"runningLoginDate", 0}, {"lostOn", toUnixTime(clock.now())}});
  }
}

const LoginBonus* LoginBonuses::getTodayBonus(Time date) {
  // Written so, local days sort as they follow each other.
  const auto dayOf = [this](Time time) { return clock_.format(time, "%Y-%m-%d"); };
  if (!gameManager_.isClubRoomUnlocked()) {
    return nullptr;
  }
  if (const std::optional<Time> lostOn = std::exchange(lostOn_, std::nullopt)) {
    // The day is the login's, as for any other check; one that comes days later pays. The day of
    // the loss stays counted when the clock stands earlier.
    if (dayOf(date) <= dayOf(*lostOn)) {
      lastLoginDate_ = std::max(date, *lostOn);
      save();
      return nullptr;
    }
  }
  // A day before the last bonus day, as on a clock that was set back, pays nothing and moves
  // nothing: setting it forward again would pay once more.
  if (lastLoginDate_ && dayOf(date) <= dayOf(*lastLoginDate_)) {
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
  if (lostOn_) {
    saved["lostOn"] = toUnixTime(*lostOn_);
  }
  document_.write(saved);
}

}  // namespace zq
