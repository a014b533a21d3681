/*
 * Loads the VIP records and two lists of ids from the server, then answers lookups from memory.
 * The id lists hold no records themselves, so each lookup joins them with the loaded data. Until
 * loaded is emitted for the first time, lookups find nothing.
 */
#include "model/vip.hpp"

#include "core/lists.hpp"
#include "model/player_state.hpp"
#include "model/server_load.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr Duration RETRY_DELAY = 500ms;

std::string readVipId(const JsonReader& json) {
  return json["vipId"].text();
}

}  // namespace

Vips& PlayerState::vips() {
  return model<Vips>(services.network, user(), services.scheduler);
}

ShopItem ShopItem::read(const JsonReader& json) {
  return {json["goodName"].text(""), json["storeUrl"].text(""), json["secretWord"].text("")};
}

Vip Vip::read(const JsonReader& json) {
  return {readVipId(json), json["name"].text(""), json["eventId"].text(""),
          json["charaId"].text(""), json["shopData"].list(ShopItem::read)};
}

void Vips::load() {
  if (!loading_.join()) {
    return;
  }
  // The three lists are read completely before any is stored, so the ids and the records come from
  // the same reply.
  const auto read = [](const JsonReader& reply) {
    return std::tuple(reply["ownVips"].list(readVipId), reply["candidateVips"].list(readVipId),
                      reply["vipData"].list(Vip::read));
  };
  const auto take = [this](auto lists) {
    std::tie(ownVipIds_, candidateVipIds_, data_) = std::move(lists);
    isLoaded_ = true;
    // The load is ended before loaded is emitted, so a listener may start the next one.
    loading_.end();
    loaded.emit(*this);
  };
  loadUntilRead(scope_, network_, user_, {.path = "/vips", .retryDelay = RETRY_DELAY}, read, take);
}

const Vip* Vips::findById(std::string_view vipId) const {
  return findBy(data_, &Vip::vipId, vipId);
}

const Vip* Vips::findByCharaId(std::string_view charaId) const {
  return findBy(data_, &Vip::charaId, charaId);
}

std::vector<const Vip*> Vips::getOwnVip() const {
  std::vector<const Vip*> owned;
  for (const std::string& id : ownVipIds_) {
    // An owned id without a record is skipped, so the result can be shorter than ownVipIds_ and
    // holds no null.
    if (const Vip* vip = findById(id)) {
      owned.push_back(vip);
    }
  }
  return owned;
}

std::vector<const Vip*> Vips::getOwnByCharaId(std::string_view charaId) const {
  auto owned = getOwnVip();
  std::erase_if(owned, [&](const Vip* vip) { return vip->charaId != charaId; });
  return owned;
}

bool Vips::isInVipRangeOfNextMonth(std::string_view charaId) const {
  const Vip* vip = findByCharaId(charaId);
  // Only the first record of the character is looked at, and a character without one gives false.
  return vip && contains(candidateVipIds_, vip->vipId);
}

}  // namespace zq
