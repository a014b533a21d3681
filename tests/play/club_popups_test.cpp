// Two popups of the club room played alone: the order of what they do when they end.
#include "model/chara_level_actor.hpp"
#include "model/character.hpp"
#include "model/club_room/present.hpp"
#include "model/item_bag.hpp"
#include "model/kizuna_event.hpp"
#include "support/driver.hpp"
#include "view/club_room/present_select_popup.hpp"
#include "view/club_room/ticket_exchange.hpp"

namespace zq {
namespace {

/// Whether a text of the view reads so, shown or not.
bool holdsText(const DisplayObject& object, const std::string& wanted) {
  // The text has to match in full. An object that is no match is still searched as a group below.
  if (const auto* shown = dynamic_cast<const Text*>(&object); shown && shown->text() == wanted) {
    return true;
  }
  const auto* group = dynamic_cast<const Group*>(&object);
  // An object that isn't a group ends its branch with false, and the search stops at the first
  // child that holds the text.
  return group && std::ranges::any_of(group->children(),
                                      [&](const auto& child) { return holdsText(*child, wanted); });
}

TEST_F(Play, AnExchangeShowsItsResultAndLocksItsButtonBeforeItsDriverExchanges) {
  View& root = startBlank();
  const Costumes costumes = Costumes::load(game().files);
  const Presents presents = Presents::load(game().files);
  std::vector<TicketExchange::Offer> offers;
  for (const char* id : {"アカリ_body_festive", "アカリ_hair_festive"}) {
    const Costume& costume = *costumes.findByCostumeId(id);
    // The offers point into costumes, so costumes has to stay alive for as long as they are used,
    // up to the reload at the end.
    offers.push_back({&costume, player().characters().findByCharaId(costume.charaId),
                      presents.findByPresentId(costume.presentId)});
  }
  std::vector<std::string> seen;
  // The callback is built before add returns, so it captures this variable by reference and reads
  // it when the exchange is tapped, by which time it is set.
  TicketExchange* exchange = nullptr;
  exchange = &root.add<TicketExchange>(
      TicketExchange::Actions{.onTapConvert = [&](const Costumes::List& taken) {
        // The newest child is the result popup if it has been added by now. The line reads as
        // costumes taken, result shown, button still tappable, so "2 true false" proves the order.
        const auto* result = dynamic_cast<const Popup*>(exchange->children().back().get());
        seen.push_back(fmt::format("{} {} {}", taken.size(), result && result->isShown(),
                                   canTap(text("変換する"))));
      }});
  exchange->show(offers);
  wait(300ms);
  tap(frame("icon_check_list").nth(0));
  tap(frame("icon_check_list").nth(1));
  tap(text("変換する"));
  waitFor(text("本当に変更しても"));
  tap(text("変換する"));
  wait(300ms);
  EXPECT_THAT(seen, testing::ElementsAre("2 true false"));
  EXPECT_TRUE(sees(text("以下のプレゼントを手に入れました。")));
  exchange->reload(offers);
  EXPECT_FALSE(sees(frame("icon_clear"))) << "the list comes back without ticks";
}

TEST_F(Play, ThePresentPopupClearsItsPointsBeforeItSaysItIsHidden) {
  View& root = startBlank();
  const KizunaEvents& events = player().kizunaEvents().load();
  // The bonds load in the background, and the default event looked up below comes from them.
  waitUntil([&] { return events.isLoaded(); }, "the bonds");
  player().itemBag().putInPresent("金平糖", 3);
  auto& popup = root.add<PresentSelectPopup>();
  std::vector<bool> cleared;
  popup.show({.character = player().characters().findByCharaId("アカリ"),
              .presentBag = &player().itemBag().presentBag,
              .charaLevelActor = &player().charaLevelActor(),
              .kizunaEvent = events.findDefaultEventOfChara("アカリ"),
              .onHidden = [&] { cleared.push_back(holdsText(popup, "獲得キズナpt：0(+0)")); }});
  wait(300ms);
  tap(frame("btn_small_plus"));
  EXPECT_FALSE(sees(text("獲得キズナpt：0(+0)")));
  popup.hide();
  wait(300ms);
  EXPECT_THAT(cleared, testing::ElementsAre(true));
}

}  // namespace
}  // namespace zq
