#include "model/vip.hpp"

#include "core/lists.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr Duration RETRY_DELAY = 500ms;

std::string readVipId(const JsonReader& json) {
  return json["vipId"].text();
}

}  // namespace

Vips& PlayerState::vips() {
  return model<Vips>(services.network, user());
}

ShopItem ShopItem::read(const JsonReader& json) {
  return {json["goodName"].text(""), json["storeUrl"].text(""), json["secretWord"].text("")};
}

Vip Vip::read(const JsonReader& json) {
  return {readVipId(json), json["name"].text(""), json["eventId"].text(""),
          json["charaId"].text(""), json["shopData"].list(ShopItem::read)};
}

void Vips::load(Scope& scope) {
  const auto retry = [this, &scope] { scope.after(RETRY_DELAY, [this, &scope] { load(scope); }); };
  if (!user_.isLoggedIn()) {
    retry();
    return;
  }
  network_.tryGet(scope, "/vips", user_.authorize(), [this, retry](const Reply& reply) {
    if (reply.isOk() && accept(reply.json())) {
      loaded.emit(*this);
    } else {
      retry();
    }
  });
}

bool Vips::accept(const JsonReader& reply) {
  try {
    if (reply.isRecord()) {
      setData(reply);
    }
    return reply.isRecord();
  } catch (const JsonError&) {
    return false;
  }
}

void Vips::setData(const JsonReader& reply) {
  std::tie(ownVipIds_, candidateVipIds_, data_) =
      std::tuple(reply["ownVips"].list(readVipId), reply["candidateVips"].list(readVipId),
                 reply["vipData"].list(Vip::read));
  isLoaded_ = true;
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
  return vip && contains(candidateVipIds_, vip->vipId);
}

}  // namespace zq
