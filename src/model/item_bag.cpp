/*
 * Holds the player's presents, costumes and backgrounds in three bags, plus a temporary bag of
 * counts by kind, and saves all four as one document. The constructor loads everything and then
 * merges the temporary counts into the bags. ItemBag's own methods for putting in and taking out
 * save after each change.
 */
#include "model/item_bag.hpp"

#include <nlohmann/json.hpp>

#include "model/player_state.hpp"

namespace zq {

// These macros define the conversions that save uses for the package lists. The field names become
// the JSON keys that the constructor reads, so renaming a field changes the saved format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PresentPackage, presentId, number)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CostumePackage, costumeId, number, point)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BgPackage, bgId, number)

namespace {

// Loading and saving share this table, so their keys agree. A kind missing here would be neither
// loaded nor saved.
constexpr std::pair<ItemBag::Kind, const char*> KIND_KEYS[] = {{ItemBag::Kind::present, "present"},
                                                               {ItemBag::Kind::costume, "costume"},
                                                               {ItemBag::Kind::bg, "bg"}};

}  // namespace

// True for an empty list.
bool CostumeBag::checkIsOwn(const std::vector<std::string>& costumeIds) const {
  return std::ranges::all_of(costumeIds, [this](const std::string& id) { return isOwn(id); });
}

// The pointer leads into the packages vector, so adding or removing a package can invalidate it.
CostumePackage* CostumeBag::findByCostumeId(std::string_view id) {
  return findBy(packages, &CostumePackage::costumeId, id);
}

const CostumePackage* CostumeBag::findByCostumeId(std::string_view id) const {
  return findBy(packages, &CostumePackage::costumeId, id);
}

ItemBag& PlayerState::itemBag() {
  return model<ItemBag>(db);
}

ItemBag::ItemBag(Database& db) : document_(db, "item_bag") {
  const JsonReader saved = document_.read();
  presentBag.packages = saved["presentBag"]["packages"].list([](const JsonReader& json) {
    return PresentPackage{json["presentId"].text(), readCount(json["number"])};
  });
  costumeBag.packages = saved["costumeBag"]["packages"].list([](const JsonReader& json) {
    return CostumePackage{json["costumeId"].text(), readCount(json["number"]),
                          readCount(json["point"])};
  });
  bgBag.packages = saved["bgBag"]["packages"].list([](const JsonReader& json) {
    return BgPackage{json["bgId"].text(), readCount(json["number"])};
  });
  for (const auto& [kind, key] : KIND_KEYS) {
    for (const auto& [id, count] : saved["temporaryBag"][key].members()) {
      temporaryBag_[kind][id] = readCount(count);
    }
  }
  // Must come after the bags are loaded, since the assignments above would overwrite goods moved
  // in earlier.
  addProductBag();
}

void ItemBag::putInPresent(const std::string& presentId, int count) {
  presentBag.putIn(presentId, count);
  save();
}

void ItemBag::putInCostume(const std::string& costumeId, int count) {
  costumeBag.putIn(costumeId, count);
  save();
}

void ItemBag::putInBg(const std::string& bgId, int count) {
  bgBag.putIn(bgId, count);
  save();
}

TakeOutResult ItemBag::takeOutPresents(std::string_view presentId, int count) {
  // With 2 owned, asking for 3 takes none and returns the message; asking for 2 also removes the
  // package.
  TakeOutResult result = presentBag.takeOut(presentId, count);
  save();
  return result;
}

void ItemBag::addTemporaryBag(Kind kind, const std::string& id, int count) {
  // A missing id starts at 0, so putting aside 1 and then 2 gives 3.
  temporaryBag_[kind][id] += count;
  save();
}

void ItemBag::addProductBag() {
  const auto moveInto = [this](auto& bag, Kind kind) {
    for (const auto& [id, count] : temporaryBag_[kind]) {
      bag.putIn(id, count);
    }
  };
  moveInto(bgBag, Kind::bg);
  moveInto(costumeBag, Kind::costume);
  moveInto(presentBag, Kind::present);
  // Emptied before the save, so one write holds the goods in the bags and no longer in the
  // temporary bag. Otherwise the next run would add them again.
  clearTemporaryBag();
  save();
}

void ItemBag::save() {
  Json json;
  json["presentBag"]["packages"] = presentBag.packages;
  json["costumeBag"]["packages"] = costumeBag.packages;
  json["bgBag"]["packages"] = bgBag.packages;
  for (const auto& [kind, key] : KIND_KEYS) {
    json["temporaryBag"][key] = temporaryBag_[kind];
  }
  document_.write(json);
}

}  // namespace zq
