/*
 * Draws prizes for tickets and keeps them as an unconfirmed batch until the player commits. `draw`
 * pays and fills `temporary_`, `retry` replaces a first batch without further payment, and
 * `restore` announces a batch that the constructor read from the save. `selectProductOrPresent`
 * then marks single results, and `commit` moves them into the bag or the log and empties the
 * batch. Each new batch is saved at once, so a restart does not lose prizes that were paid for.
 */
#include "model/club_room/fukubiki.hpp"

#include "config/settings.hpp"
#include "core/json_writing.hpp"
#include "core/log.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "model/character_log.hpp"
#include "model/item_bag.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"

namespace zq {
namespace {

/// The lowest rolls are the rarest.
int rollRarity(Random& random) {
  const auto [common, rare, rarest] = Fukubiki::rarityToPercent;
  const int roll = random.roll();
  // The shares are stacked from the bottom: with 5 for rarest and 20 for rare, rolls up to 5 give
  // 3, rolls from 6 to 25 give 2, and the rest give 1.
  if (roll <= rarest) {
    return 3;
  }
  return roll <= rarest + rare ? 2 : 1;
}

}  // namespace

Json Fukubiki::Result::toJson() const {
  // The selection is not saved, so a restored result is undecided again.
  return {{"fukubikiProductId", product->fukubikiProductId}};
}

int Fukubiki::ticketsFor(int drawNum, const Settings& settings) {
  // A multiple draw costs one draw less than it gives, whatever `drawNum` above 1 is passed.
  return settings.ticketNumPerDraw * (drawNum == 1 ? 1 : MULTI_DRAW_NUM - 1);
}

Fukubiki::Fukubiki(PlayerState& player, const FukubikiBoxes& boxes)
    : player_(player),
      boxes_(boxes),
      document_(player.db, "fukubiki"),
      scope_(player.services.scheduler) {
  for (const JsonReader& entry : document_.read()["temporary"].items()) {
    const std::string id = entry["fukubikiProductId"].text("");
    if (const Product* product = boxes.findByProducts(id)) {
      temporary_.push_back({product});
    } else {
      log::warn("未確定の景品が存在しません", id);
    }
  }
}

void Fukubiki::draw(const std::string& boxId, bool isDrawOne) {
  // `fillBatch` clears the list, so drawing over an open batch would destroy prizes already paid
  // for.
  require(temporary_.empty(), "the last batch has not been confirmed");
  const FukubikiBox* box = boxes_.findById(boxId);
  if (!box || box->products.empty()) {
    log::warn("該当する衣装・背景が検索できませんでした", boxId);
    emptyBox.emit();
    return;
  }

  const int drawNum = isDrawOne ? 1 : MULTI_DRAW_NUM;
  Wallet& wallet = player_.wallet();
  ticketsBefore_ = wallet.fukubikiken();
  batch_.boxId = boxId;
  // Payment and batch are stored together, so the save cannot show one without the other.
  player_.db.transaction([&] {
    if (!wallet.add({.fukubikiken = -ticketsFor(drawNum, player_.services.settings)}).isError) {
      fillBatch(drawNum);
    }
  });
  // The list was empty on entry and a box with products fills it, so empty here means that the
  // payment failed.
  if (temporary_.empty()) {
    ticketShortage.emit();
  } else {
    announce(Phase::first);
  }
}

void Fukubiki::retry() {
  // A restored batch has no box id to draw from, and a second one has used up its retry. After a
  // commit `drawItems` is empty, which stops a late call.
  if (batch_.phase == Phase::first && !batch_.drawItems.empty()) {
    // The size is read before `fillBatch` clears the list, so the new batch is as large as the old
    // one.
    player_.db.transaction([this] { fillBatch(sizeOf(temporary_)); });
    announce(Phase::second);
  }
}

void Fukubiki::restore() {
  // The tickets were paid before the restart, so the price is added back for the action log: a
  // wallet of 4 after a draw that cost 1 gives 5.
  ticketsBefore_ =
      player_.wallet().fukubikiken() + ticketsFor(sizeOf(temporary_), player_.services.settings);
  batch_.boxId.clear();
  announce(Phase::restore);
}

const Product& Fukubiki::drawOne(const FukubikiBox& box) {
  Random& random = player_.services.random;
  const int rolled = rollRarity(random);
  // A box without that rarity gives its nearest, the lower of two.
  const auto distance = [&](const Product& product) {
    // Pairs compare by distance first, then by rarity: for a roll of 2 in a box with only 1 and 3,
    // (1, 1) beats (1, 3) and rarity 1 is taken.
    return std::pair(std::abs(product.rarity - rolled), product.rarity);
  };
  const int rarity = std::ranges::min_element(box.products, {}, distance)->rarity;
  if (rarity != rolled) {
    log::print("該当する衣装・背景が検索できませんでした", box.boxId, rolled);
  }
  const Products choices =
      selectIf(box.products, [&](const Product& product) { return product.rarity == rarity; });
  return *random.pick(choices);
}

void Fukubiki::fillBatch(int drawNum) {
  temporary_.clear();
  for (int i = 0; i < drawNum; ++i) {
    const Product& product = drawOne(*boxes_.findById(batch_.boxId));
    temporary_.push_back({&product});
    if (pointCampaigns_) {
      pointCampaigns_->addTemporary({CampaignTargetId::FUKUBIKI, product.fukubikiProductId});
    }
  }
  save();
}

void Fukubiki::announce(Phase phase) {
  batch_.phase = phase;
  batch_.drawItems.clear();
  for (const Result& result : temporary_) {
    batch_.drawItems.push_back(result.product);
  }
  // Listeners get a copy, so a `commit` or `retry` during the signal does not change the batch
  // they are reading.
  drawn.emit(Batch(batch_));
}

void Fukubiki::selectProductOrPresent(std::string_view fukubikiProductId, Selection selected) {
  Result* result = findIf(temporary_, [&](const Result& candidate) {
    // A batch can hold one product twice. Skipping decided results lets each call settle the next
    // copy.
    return candidate.product->fukubikiProductId == fukubikiProductId && !candidate.selected;
  });
  if (result) {
    result->selected = selected;
  }
}

bool Fukubiki::isOwnTemporary(std::string_view fukubikiProductId) const {
  return std::ranges::any_of(temporary_, [&](const Result& result) {
    return result.product->fukubikiProductId == fukubikiProductId &&
           result.selected == Selection::product;
  });
}

PointCampaigns::Gains Fukubiki::commit() {
  if (temporary_.empty()) {
    return {};
  }
  Products converted;
  PointCampaigns::Gains gains;
  player_.db.transaction([&] {
    for (const auto& [product, selected] : std::exchange(temporary_, {})) {
      // An undecided result, or one whose product has no present, is granted as the product
      // itself.
      if (selected == Selection::present && product->present) {
        player_.itemBag().putInPresent(product->present->presentId, product->presentNum);
        converted.push_back(product);
      } else {
        grant(*product);
      }
    }
    // `temporary_` is already empty here, so this clears the saved batch in the same transaction
    // that hands out the prizes.
    save();
    if (pointCampaigns_) {
      gains = pointCampaigns_->addPoint();
    }
  });
  // The log reads `batch_.drawItems`, so it must be posted before the batch is reset.
  postActionLog(gains);
  batch_ = {};
  if (!converted.empty()) {
    convertedToPresents.emit(converted);
  }
  return gains;
}

void Fukubiki::grant(const Product& product) {
  if (product.bg) {
    player_.itemBag().putInBg(product.productId, 1);
  } else if (product.costume) {
    player_.itemBag().putInCostume(product.productId, 1);
  } else {
    // What is neither background nor costume must have a conversation, since the pointer is used
    // unchecked.
    player_.characterLogs().addClubRoomLine(product.conversation->getMainChara(),
                                            product.productId);
  }
}

void Fukubiki::postActionLog(const PointCampaigns::Gains& gains) {
  Json before{{"fukubikiNum", ticketsBefore_}, {"campaignPoints", Json::object()}};
  Json after{{"fukubikiNum", player_.wallet().fukubikiken()}, {"campaignPoints", Json::object()}};
  // Every campaign that the commit credited, a campaign the server no longer lists too.
  for (const auto& [id, gain] : gains) {
    // The gains give only the new total, so the old one is worked back: a total of 50 after 20
    // points was 30.
    before["campaignPoints"][id] = gain.total - gain.point;
    after["campaignPoints"][id] = gain.total;
  }
  for (const Product* product : batch_.drawItems) {
    after["getItemIds"].push_back(product->productId);
  }
  const std::string& userId = player_.user().id();
  const Json action{{"userId", userId.empty() ? Json(0) : idAsSent(userId)},
                    {"before", before},
                    {"after", after}};
  player_.services.network.tryPost(
      scope_, "/actionLogs", {{"action", encodeJson(action)}},
      [](const Reply& reply) { log::print("actionLogs", reply.status); });
}

void Fukubiki::save() {
  document_.write({{"temporary", toJsonList(temporary_)}});
}

}  // namespace zq
