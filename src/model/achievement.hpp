// Titles that the game server records for a player.
#pragma once

#include <map>

#include "core/joined.hpp"
#include "core/signal.hpp"
#include "extension/outcome.hpp"
#include "model/saved_flags.hpp"

namespace zq {

class Network;
class User;

struct Achievement {
  /// From a history: an achievement with the date on which it was won.
  static Achievement read(const JsonReader& history);

  std::string id;
  std::string icon;
  std::string name;
  std::string description;
  /// One to three stars.
  int level = 1;
  std::string charaId;
  std::optional<std::string> achievedDate;
};

class Achievements {
public:
  using List = std::vector<Achievement>;

  struct LoadOptions {
    /// By default the player.
    std::optional<std::string> targetUserId;
    bool noRetry = false;
    Callback<const List&> onSuccess;
    /// Only with `noRetry`; otherwise the load is asked again until it arrives.
    Callback<> onFailure;
  };

  Achievements(Database& db, Scheduler& scheduler, Network& network, const User& user);

  /// The callbacks belong to `scope`; the load does not.
  void load(Scope& scope, const LoadOptions& options);
  const Achievement* findById(std::string_view id) const;

  /// Succeeds with those that are new. An id stays pending, across runs, until the server has
  /// confirmed it.
  void achieve(Scope& scope, const std::vector<std::string>& ids,
               const Outcome<const List&>& outcome = {});
  /// Sends the pending ids again.
  void recover();

  /// The list loaded last, and whose it is.
  List data;
  std::string dataUserId;
  Signal<const Achievements&> loaded;

private:
  void request(const LoadOptions& options);

  /// The loads asked for again until they arrive, by whose list they load ("" for the player's).
  std::map<std::string, Joined<const List&>> retrying_;

  SavedFlags temporaryBag_;
  Network& network_;
  const User& user_;
  Scope scope_;
};

}  // namespace zq
