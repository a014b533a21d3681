// The birthdays that the game server announces, and the presents given for them.
#pragma once

#include <map>

#include "core/joined.hpp"
#include "core/signal.hpp"
#include "model/saved_document.hpp"

namespace zq {

class PlayerState;

struct Birthday {
  struct Milestone {
    int presentNum = 0;
    std::string achievementId;
  };

  static Birthday read(const JsonReader& json);
  /// What is saved of it.
  Json toJson() const;

  std::string id;
  /// The souvenir that counts.
  std::string presentId;
  std::string charaId;
  std::string startAt;
  std::string endAt;
  std::vector<Milestone> achievements;
  int giftedNum = 0;
};

/// A birthday counts for as long as the server lists it. Lists are in the server's order.
class Birthdays {
public:
  explicit Birthdays(PlayerState& player);

  /// Tries every second until it succeeds.
  void load();

  const Birthday* findById(std::string_view id) const;
  const Birthday* findByPresentAndChara(std::string_view presentId, std::string_view charaId) const;
  std::vector<const Birthday*> findByCharaIds(const std::vector<std::string>& charaIds) const;

  /// Counts a birthday present, and records and answers the ids of all achievements reached so far.
  /// Any other present changes nothing.
  std::vector<std::string> gift(std::string_view presentId, std::string_view charaId, int count);

  Signal<> loaded;

private:
  void fetch();
  void setData(std::vector<Birthday> birthdays);

  PlayerState& player_;
  SavedDocument document_;
  std::vector<Birthday> data_;
  Joined<> loading_;
  Scope scope_;
};

}  // namespace zq
