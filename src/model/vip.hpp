// The VIP statuses that the game server grants, each for one character.
#pragma once

#include "core/joined.hpp"
#include "core/json.hpp"
#include "core/scope.hpp"
#include "core/signal.hpp"

namespace zq {

class Network;
class User;

struct ShopItem {
  static ShopItem read(const JsonReader& json);

  std::string goodName;
  std::string storeUrl;
  /// The watchword that the purchase page asks for.
  std::string secretWord;
};

struct Vip {
  static Vip read(const JsonReader& json);

  std::string vipId;
  std::string name;
  std::string eventId;
  std::string charaId;
  std::vector<ShopItem> shopData;
};

/// Never saved. A load replaces the records, so pointers to them last only until then.
class Vips {
public:
  Vips(Network& network, const User& user, Scheduler& scheduler)
      : network_(network), user_(user), scope_(scheduler) {}

  /// Asks every 500 ms until a reply comes, whoever asked having gone or not. A call while a load
  /// is under way joins it.
  void load();
  bool isLoaded() const { return isLoaded_; }

  const Vip* findById(std::string_view vipId) const;
  const Vip* findByCharaId(std::string_view charaId) const;
  std::vector<const Vip*> getOwnVip() const;
  std::vector<const Vip*> getOwnByCharaId(std::string_view charaId) const;
  bool isInVipRangeOfNextMonth(std::string_view charaId) const;

  Signal<const Vips&> loaded;

private:
  Network& network_;
  const User& user_;
  std::vector<std::string> ownVipIds_;
  std::vector<std::string> candidateVipIds_;
  std::vector<Vip> data_;
  bool isLoaded_ = false;
  Joined<> loading_;
  Scope scope_;
};

}  // namespace zq
