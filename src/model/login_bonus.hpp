// The daily bonus and its cycle of seven days.
#pragma once

#include "core/time.hpp"
#include "model/saved_document.hpp"
#include "model/wallet.hpp"

namespace zq {

class Clock;
class FileLoader;
class GameManager;

struct LoginBonus {
  static constexpr int CYCLE_DAYS = 7;

  static LoginBonus read(const JsonReader& json);

  /// The day of the cycle, from 1.
  int runningLoginDate = 1;
  /// One of its three amounts is set.
  WalletChange reward;
};

/// Missed days do not break the cycle.
class LoginBonuses {
public:
  static constexpr char FILE_PATH[] = "json/login_bonus.json";
  static constexpr char TABLE[] = "login_bonus";

  LoginBonuses(Database& db, FileLoader& files, const Clock& clock, const GameManager& gameManager);

  /// Marks the day of a save's repair that lost the record, as the save is opened, so that the
  /// mark does not wait for the first bonus check of a later run, when the loss is forgotten.
  static void markIfLost(Database& db, const Clock& clock);

  /// Counts the local day of a login and answers its bonus, which the caller pays. Null while the
  /// club room is locked, and when that day or a later one has had its bonus. When the saved day of
  /// the last bonus cannot be read, the first check on or before the day of the loss counts as that
  /// day.
  const LoginBonus* getTodayBonus(Time date);
  void save();

  const std::vector<LoginBonus> bonuses;

private:
  SavedDocument document_;
  const Clock& clock_;
  const GameManager& gameManager_;
  std::optional<Time> lastLoginDate_;
  /// When the record was lost, until a check has counted that day as received.
  std::optional<Time> lostOn_;
  int runningLoginDate_ = 0;
};

}  // namespace zq
