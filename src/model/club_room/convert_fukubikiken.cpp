/*
 * Takes copies of a costume out of the bag, puts presents in, undresses a character who wears it
 * and saves the result in one go.
 */
#include "model/club_room/convert_fukubikiken.hpp"

#include "core/log.hpp"
#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "model/player_state.hpp"
#include "model/skin_combination.hpp"

namespace zq {

ConvertFukubikiken::ConvertFukubikiken(PlayerState& player)
    : player_(player),
      costumes_(Costumes::load(player.services.files)),
      presents_(Presents::load(player.services.files)) {}

Costumes::List ConvertFukubikiken::exchangeable() const {
  return selectIf(costumes_.data, [this](const Costume& costume) {
    return !costume.ownedFirst && presentFor(costume) &&
           player_.itemBag().costumeBag.howManyNumber(costume.costumeId) > 0;
  });
}

const Present* ConvertFukubikiken::presentFor(const Costume& costume) const {
  return presents_.findByPresentId(costume.presentId);
}

void ConvertFukubikiken::convertCostume(const Costume& costume, int num) {
  require(presentFor(costume) != nullptr, "交換先のプレゼントがありません");
  ItemBag& bag = player_.itemBag();
  // Taking out comes first, so a shortage returns before presents, skins or the save are touched.
  if (const TakeOutResult taken = bag.costumeBag.takeOut(costume.costumeId, num); !taken) {
    return log::warn(taken.shortage, costume.costumeId);
  }
  // `presentNum` is per copy: 2 copies at 3 presents each give 6.
  bag.presentBag.putIn(costume.presentId, costume.presentNum * num);

  Character* wearer = player_.characters().findByCharaId(costume.charaId);
  if (wearer && wearer->getSkinByCostumeType(costume.costumeType) == costume.skin) {
    const auto combinations = SkinCombinations::load(player_.services.files);
    wearer->setSkin(combinations.getDefault().skins.at(static_cast<size_t>(costume.costumeType)),
                    costume.costumeType);
  }
  // Bag and characters are saved in one transaction, so the save cannot hold the presents while
  // the costume is still worn or counted.
  player_.db.transaction([&] {
    bag.save();
    player_.characters().save();
  });
}

}  // namespace zq
