// Free lives, which refill every day, and SP lives, which come from tickets.
#include "core/log.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"

namespace zq {

namespace {

constexpr int DEBUG_LIVES = 100;

}  // namespace

void User::readLives() {
  const JsonReader saved = document_.read();
  // A save without a timestamp reads as the Unix epoch, so the next isRefillDue finds a refill
  // due. It is set before setLife, which saves at once.
  freeLifeRecoveryTimestamp_ = fromUnixTime(saved["freeLifeRecoveryTimestamp"].longInteger(0));
  areLivesRead_ = true;
  setLife(readCount(saved["freeLife"]), readCount(saved["paidLife"]));
}

void User::setLife(int freeLife, int paidLife) {
  freeLife_ = freeLife;
  paidLife_ = paidLife;
  save();
  lifeSet.emit();
}

// Only free lives are capped, and nothing stops a count from falling below zero, so callers that
// pass negative amounts check the total first.
void User::addLife(int freeLife, int paidLife) {
  setLife(std::min(freeLife_ + freeLife, FREE_LIFE_MAX), paidLife_ + paidLife);
}

void User::useLifeByAction(std::optional<int> lifeToUse, const Outcome<>& outcome) {
  if (!lifeToUse || *lifeToUse < 0) {
    outcome.onFailure("invalid_life_action");
  } else if (*lifeToUse > getTotalLife()) {
    outcome.onFailure("life_shortage");
  } else {
    // Free lives go first and SP lives cover the rest. With 2 free and 3 SP lives, using 4 gives
    // fromFree 2 and addLife(-2, -2), which leaves 0 and 1.
    const int fromFree = std::min(*lifeToUse, freeLife_);
    addLife(-fromFree, fromFree - *lifeToUse);
    outcome.onSuccess();
  }
}

void User::recoverFreeLife(RefillOptions options) {
  network_.fetchServerTime(scope_, [this, options](std::optional<Time> serverTime) {
    // Without a server time nothing is refilled, not even with force.
    if (!serverTime || !(isRefillDue(*serverTime) || options.force)) {
      return;
    }
    // Set before addLife, whose save must already hold the new time.
    freeLifeRecoveryTimestamp_ = *serverTime;
    addLife(FREE_LIFE_MAX, 0);
    log::print("無料ライフを回復しました");
    if (!options.suppress) {
      freeLifeRecovered.emit();
    }
  });
}

bool User::isRefillDue(Time serverTime) const {
  // Local date texts sort as the moments that they name.
  const Clock& clock = services_.clock;
  const std::string last = clock.format(freeLifeRecoveryTimestamp_);
  const std::string now = clock.format(serverTime);
  return std::ranges::any_of(LIFE_RECOVERY_HMS_LIST, [&](std::string_view hms) {
    // Suppose a refill at 04:00:00. A last refill at 03:00 today is due at 05:00, as it lies
    // before today's mark. At 02:00 today's mark is still ahead, but a last refill at 03:00
    // yesterday lies before yesterday's mark and is due.
    const std::string today = clock.format(serverTime, "%Y-%m-%d ").append(hms);
    const std::string yesterday = clock.format(serverTime - 24h, "%Y-%m-%d ").append(hms);
    const bool isDue = (last < today && today < now) || last < yesterday;
    log::print("無料ライフ回復判定", last, today, now, yesterday, isDue);
    return isDue;
  });
}

bool User::isRefillMinute() const {
  const std::string minute = services_.clock.format(services_.clock.now(), "%H:%M:00");
  return std::ranges::count(LIFE_RECOVERY_HMS_LIST, minute) > 0;
}

void User::recoverPaidLife(LifeSource by, const Outcome<>& outcome) {
  WalletResult payment;
  // The ticket and the life change in one transaction, so that neither is saved without the other.
  // A refused payment adds no life.
  player_.db.transaction([&] {
    if (by == LifeSource::ticket) {
      payment = player_.wallet().add({.lifeTicket = -1});
    }
    if (!payment.isError) {
      addLife(0, by == LifeSource::ticket ? 1 : DEBUG_LIVES);
    }
  });
  if (payment.isError) {
    outcome.onFailure(payment.errorCode);
  } else {
    outcome.onSuccess();
  }
}

}  // namespace zq
