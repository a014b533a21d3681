/*
 * Offers costumes for exchange, each with its character and the present it yields, and converts
 * those that are picked.
 */
#include "scene/club_room/costume_convert.hpp"

#include "model/character.hpp"
#include "model/club_room/convert_fukubikiken.hpp"
#include "scene/container_scene.hpp"
#include "view/club_room/ticket_exchange.hpp"

namespace zq {
namespace {

class CostumeConvertScene : public ContainerScene<CostumeConvertParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void didShow() override { view_.show(offers()); }

  std::vector<TicketExchange::Offer> offers() const {
    std::vector<TicketExchange::Offer> offers;
    for (const Costume* costume : exchange_.exchangeable()) {
      // A costume whose character is unknown is left out of the offers.
      if (const Character* chara = player.characters().findByCharaId(costume->charaId)) {
        offers.push_back({costume, chara, exchange_.presentFor(*costume)});
      }
    }
    return offers;
  }

  // Converts one copy of each costume given, then works out the offers again, as the conversions
  // change what is left to exchange.
  void convert(const Costumes::List& costumes) {
    for (const Costume* costume : costumes) {
      exchange_.convertCostume(*costume, 1);
    }
    view_.reload(offers());
  }

  // Closes the overlay before telling the scene that opened it, which may then refresh what it
  // shows, as the present popup does with its table.
  void leave() {
    game.hideOverlay();
    params.onHidden();
  }

  ConvertFukubikiken exchange_{player};
  TicketExchange& view_ = container.add<TicketExchange>(TicketExchange::Actions{
      .onTapConvert = [this](const Costumes::List& costumes) { convert(costumes); },
      .onHidden = [this] { leave(); }});
};

}  // namespace

void defineCostumeConvertScene(Game& game) {
  defineScene<CostumeConvertScene>(game, COSTUME_CONVERT_SCENE);
}

}  // namespace zq
