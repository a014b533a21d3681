/*
 * Loads the lottery boxes from master data, ties each prize to its costume, background or
 * conversation, and tells which boxes are open by the server's clock. The constructor links the
 * prizes at once, but the server's time arrives later through a callback. Lookups by id need no
 * time; a query for open boxes polls until it is known. Results are pointers into `data`, so they
 * hold only while that list stays unchanged.
 */
#include "model/club_room/fukubiki_box.hpp"

#include "core/dates.hpp"
#include "core/log.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

constexpr Duration LOOK_INTERVAL = 500ms;
constexpr int LOOKS_UNTIL_FAILURE = 10;

Product readProduct(const JsonReader& json) {
  return {json["fukubikiProductId"].text(), json["productType"].text(), json["productId"].text()};
}

// Copies the item into its slot and takes over its rarity. A null item leaves the product as it
// was and answers false, which makes `set` drop the prize.
template <class Item>
bool link(Product& product, std::optional<Item>& slot, const Item* item) {
  if (item) {
    slot = *item;
    product.rarity = item->rarity;
  }
  return item != nullptr;
}

}  // namespace

FukubikiBox FukubikiBox::read(const JsonReader& json) {
  return {.boxId = json["boxId"].text(),
          .title = json["title"].text(""),
          .description = json["description"].text(""),
          .thumbnail = json["thumbnail"].text(""),
          .group = json["group"].text(""),
          .startAt = json["startAt"].maybeText(),
          .expireAt = json["expireAt"].maybeText(),
          .unlockConditionByCharaId = json["unlockConditionByCharaId"].texts(),
          .products = json["products"].list(readProduct)};
}

std::vector<const Product*> FukubikiBox::getProducts(
    std::optional<std::string_view> productType) const {
  return selectIf(products, [&](const Product& product) {
    return !productType || product.productType == *productType;
  });
}

FukubikiBoxes::FukubikiBoxes(const Services& services)
    : data(loadMasterFile(services.files, FILE_PATH)["data"].list(FukubikiBox::read)),
      services_(services),
      scope_(services.scheduler) {
  FileLoader& files = services.files;
  set(Costumes::load(files), Bgs::load(files), Presents::load(files), Conversations::load(files));
  services.network.fetchServerTime(scope_, [this](std::optional<Time> serverTime) {
    if (serverTime) {
      // With the device at 12:05 and the server at 12:00 this is five minutes, so a device time of
      // 12:35 later reads as 12:30. A failed answer leaves it empty, and `look` keeps waiting.
      diffTimeFromServer_ = services_.clock.now() - *serverTime;
    }
  });
}

void FukubikiBoxes::set(const Costumes& costumes, const Bgs& bgs, const Presents& presents,
                        const Conversations& conversations) {
  const auto linkItem = [&](Product& product) {
    const std::string& id = product.productId;
    if (product.productType == "bg") {
      return link(product, product.bg, bgs.findById(id));
    }
    if (product.productType == "conversation") {
      return link(product, product.conversation, conversations.findById(id));
    }
    // What is left must be a costume whose present exists as well; an unknown type ends here too
    // and is dropped.
    const Costume* costume = costumes.findByCostumeId(id);
    const Present* present = costume ? presents.findByPresentId(costume->presentId) : nullptr;
    if (product.productType != "costume" || !present) {
      return false;
    }
    product.present = *present;
    product.presentNum = costume->presentNum;
    return link(product, product.costume, costume);
  };
  for (FukubikiBox& box : data) {
    // The list is taken out first, so the linked prizes can be put back in file order.
    for (Product& product : std::exchange(box.products, {})) {
      if (linkItem(product)) {
        box.products.push_back(std::move(product));
      } else {
        log::warn("ふくびきの景品が存在しません", product.fukubikiProductId);
      }
    }
  }
}

void FukubikiBoxes::look(Scope& scope, const UsableQuery& query, int lookCount) {
  if (diffTimeFromServer_) {
    query.onSuccess(selectIf(std::as_const(data),
                             [&](const FukubikiBox& box) { return isUsable(box, query); }));
    return;
  }
  // Look 1 runs at once, so the timer set by look 10 fires after 10 × 500 ms and reports the
  // failure, unless the time came during that last wait. Counting on past 10 keeps it to one
  // report while the looks continue.
  scope.after(LOOK_INTERVAL, scope_.guard([this, &scope, query, lookCount] {
    if (lookCount == LOOKS_UNTIL_FAILURE && !diffTimeFromServer_) {
      query.onFailure();
    }
    look(scope, query, lookCount + 1);
  }));
}

// Call only once the server's time is known, since the difference is dereferenced unchecked. A box
// without unlock conditions passes the first test, and a query without a group accepts any.
bool FukubikiBoxes::isUsable(const FukubikiBox& box, const UsableQuery& query) const {
  const Clock& clock = services_.clock;
  const auto hasJoined = [&](const std::string& id) { return contains(query.charaIds, id); };
  return std::ranges::all_of(box.unlockConditionByCharaId, hasJoined) &&
         (!query.group || box.group == *query.group) &&
         isInPeriod(clock, clock.now() - *diffTimeFromServer_, box.startAt, box.expireAt);
}

const FukubikiBox* FukubikiBoxes::findById(std::string_view boxId) const {
  return findBy(data, &FukubikiBox::boxId, boxId);
}

const Product* FukubikiBoxes::findByProducts(std::string_view fukubikiProductId) const {
  for (const FukubikiBox& box : data) {
    if (const Product* product =
            findBy(box.products, &Product::fukubikiProductId, fukubikiProductId)) {
      return product;
    }
  }
  return nullptr;
}

}  // namespace zq
