/*
 * Runs a shop screen with tabs over lottery boxes and, in debug mode, a list of presents to buy. A
 * tab press loads a group through options_, and the reply sets group_ and boxes_, then redraws
 * tabs and content. Campaigns arrive separately through setPointCampaigns and can add a button to
 * a box. Everything in content_ is rebuilt when the view changes, while taps on draws, details and
 * purchases leave through options_.
 */
#include "view/club_room/mall.hpp"

#include "config/settings.hpp"
#include "extension/transition.hpp"
#include "model/club_room/fukubiki.hpp"
#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "view/button.hpp"
#include "view/club_room/mall_present_number_selector.hpp"
#include "view/modal.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {

using GROUP = FukubikiBoxes::GROUP;

Mall::Mall(Ui& ui, const Options& options) : View(ui), options_(options) {
  backdrop_.add<TapFilter>({.color = {0, 0.8}});
  backdrop_.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png",
                               {.height = CONTENT_HEIGHT});
  backdrop_.addPanel("3x3_bg_blur_sharp.png", {0, 5, 1030, 500});
}

// Emptying boxes_ also keeps setPointCampaigns from drawing again before the next load, since
// group_ is left as it was.
void Mall::clear() {
  campaigns_ = nullptr;
  boxes_.clear();
  tabs_.removeChildren();
  content_.removeChildren();
}

void Mall::loadFukubiki(const std::string& group) {
  options_.onLoadFukubiki([this, group](const FukubikiBoxes::List& usable) {
    // Set before showTabs, which compares each tab's group with it to choose the selected one.
    group_ = group;
    boxes_ = usable;
    std::erase_if(boxes_, [&](const FukubikiBox* box) { return box->group != group; });
    // Looks at usable and not at boxes_, which by now holds one group only: the birthday tab must
    // show whichever group is open.
    showTabs(std::ranges::any_of(
        usable, [](const FukubikiBox* box) { return box->group == GROUP::BIRTHDAY; }));
    showBoxes();
  });
}

void Mall::setPointCampaigns(const PointCampaigns& campaigns) {
  // Only the address is kept, so the campaigns must live until clear() or the next call. They may
  // come before or after the boxes: showBoxes reads them if they are here already, and otherwise
  // this redraws.
  campaigns_ = &campaigns;
  if (group_ == GROUP::NORMAL && !boxes_.empty()) {
    showBoxes();
  }
}

void Mall::showTabs(bool hasBirthdayBox) {
  const auto tabFor = [this](std::string label, std::string id, std::string group) {
    return Tab{.id = id,
               .label = label,
               .onPress = [this, group] { loadFukubiki(group); },
               .selected = group == group_};
  };
  std::vector<Tab> tabs{tabFor(tr("通常ガチャ"), "通常ふくびき", GROUP::NORMAL),
                        tabFor(tr("イベントガチャ"), "イベントふくびき", GROUP::EVENT)};
  if (hasBirthdayBox) {
    tabs.push_back(tabFor(tr("誕生日ガチャ"), "誕生日ガチャ", GROUP::BIRTHDAY));
  }
  if (ui.settings.isDebug) {
    tabs.push_back(
        {.id = "おみやげ購入", .label = tr("おみやげ購入"), .onPress = [this] { showPresents(); }});
  }
  tabs_.removeChildren();
  tabs_.add<RoundedRectTabBar>(
      {.y = -222, .width = 900, .height = 42, .gapX = 27, .buttons = tabs});
}

void Mall::showBoxes() {
  content_.removeChildren();
  TableView& list = content_.add<TableView>({.y = 30, .width = 1100, .height = 435});
  for (const FukubikiBox* box : boxes_) {
    drawBox(list.insertRow(420), *box);
  }
  // A single box leaves nothing to scroll to, so the list is locked and gets no arrows.
  list.setIsLocked(boxes_.size() < 2);
  if (boxes_.size() >= 2) {
    addScrollArrows(list);
  }
}

void Mall::drawBox(Row& row, const FukubikiBox& box) {
  View& card = row.addGroup(row.centerX, row.centerY);
  card.addPanel("3x3_white_edge.png", {-255, 0, 511, 373});
  card.addFrame(atlas::FUKUBIKI, box.thumbnail, {.x = -255, .scale = 1.04});
  addDrawButton(card, "multiple", Fukubiki::MULTI_DRAW_NUM, -120, box.boxId);
  addDrawButton(card, "single", 1, 5, box.boxId);
  Button& detail = card.addButton(
      "3x3_btn_cancel.png",
      {.x = 280, .y = 130, .width = 210, .label = tr("ふくびき詳細"), .onTap = [this, &box] {
         options_.showFukubikiDetail(box);
       }});
  if (isInCampaign(box)) {
    // Makes room for the second button: the centres go to 168 and 392, 224 apart, which leaves a
    // gap of 14 between buttons 210 wide.
    detail.x -= 112;
    card.addButton("3x3_btn_cancel.png", {.x = 392,
                                          .y = 130,
                                          .width = 210,
                                          .color = colors::yellow,
                                          .label = tr("イベント詳細"),
                                          .labelColor = colors::yellow,
                                          .onTap = options_.showEventDetail});
  }
}

void Mall::addDrawButton(View& parent, const char* kind, int drawNum, double buttonY,
                         const std::string& boxId) {
  // The same ticket count serves the label, the dimming and the tap, so the price shown is the one
  // passed to onTapFukubiki.
  const int tickets = Fukubiki::ticketsFor(drawNum, ui.settings);
  const std::string frame = fmt::format("btn_gacha_{}", kind);
  Button& button = parent.addFrameButton(atlas::CLUB_ROOM, frame + ".png",
                                         {.x = 280, .y = buttonY, .onTap = [=, this] {
                                            options_.onTapFukubiki(drawNum, tickets, boxId);
                                          }});
  View& face = button.addGroup();
  face.addFrame(atlas::CLUB_ROOM, frame + "_ja");
  face.addText(fmt::format("×{}", tickets),
               {.x = 148, .y = -2, .fontSize = 34, .color = colors::yellow});
  button.setLabelImage(face);

  // Dimming changes only the colour. The button still takes taps, so onTapFukubiki can be called
  // with too few tickets.
  const auto dim = [this, &button, tickets] {
    button.setFillColor(options_.wallet.fukubikiken() < tickets ? Color(0.4) : WHITE);
  };
  // Tied to the button's scope, so the connection ends with the button when the boxes are redrawn.
  // The direct call after it sets the first colour, before any change in the wallet.
  options_.wallet.added.connect(button.scope(), dim);
  dim();
}

void Mall::addScrollArrows(TableView& list) {
  const auto addArrow = [this](double arrowY, double degrees) -> Image& {
    Image& arrow = content_.addFrame(atlas::COMMON, "arrow_switching.png",
                                     {.x = 25, .y = arrowY, .scale = 0.9});
    arrow.rotation = degrees;
    fadeInOut(arrow, {.minAlpha = 0.4, .time = 1600ms});
    return arrow;
  };
  Image& up = addArrow(-170, 90);
  Image& down = addArrow(228, -90);
  // The list starts at its top, so only the down arrow shows. Reaching the bottom swaps the two,
  // and reaching another edge swaps them back.
  up.isVisible = false;
  list.limitReached.connect(list.scope(), [&up, &down](ScrollView::Edge edge) {
    up.isVisible = edge == ScrollView::Edge::bottom;
    down.isVisible = !up.isVisible;
  });
}

// False until campaigns have been set; after that, one product with a campaign is enough for the
// whole box.
bool Mall::isInCampaign(const FukubikiBox& box) const {
  return campaigns_ && std::ranges::any_of(box.products, [this](const Product& product) {
           return !campaigns_
                       ->getCampaignsFromTarget(
                           {CampaignTargetId::FUKUBIKI, product.fukubikiProductId})
                       .empty();
         });
}

void Mall::showPresents() {
  // boxes_ still holds the last group here. With group_ cleared, campaigns that arrive now do not
  // make setPointCampaigns replace the presents with those boxes.
  group_.clear();
  content_.removeChildren();
  content_.addText(tr("購入したいおみやげの種類を選んで下さい"), {.y = -160, .fontSize = 26});
  presentList_ = content_.add<TableView>({.y = 60, .width = 1120, .height = 360});
  for (const Present& present : options_.presents.data) {
    // Each row is given a function that draws it, so that reloadPresents can have the rows drawn
    // again with current counts and money without building the list anew.
    presentList_->insertRow(130, [this, &present](Row& row) { drawPresent(row, present); });
  }
}

void Mall::reloadPresents() {
  // Does nothing if the list of presents has not been opened yet.
  if (presentList_) {
    presentList_->reloadData();
  }
}

void Mall::drawPresent(Row& row, const Present& present) {
  View& offer = row.addGroup(row.centerX, row.centerY);
  drawPresentOffer(offer, present,
                   tr("所持数：%s", options_.presentBag.howManyNumber(present.presentId)), 130);
  Button& buy = offer.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 380, .width = 200, .label = tr("これにする"), .onTap = [this, &present] {
         options_.selectPresent(present);
       }});
  // Money equal to the price is enough. Below it, the tap no longer selects the present but offers
  // the way to the shop; this is judged when the row is drawn, so a change in money shows only
  // after reloadPresents.
  if (options_.wallet.money() < present.getPrice()) {
    buy.setLabel(tr("マネー不足"));
    buy.setFillColor(0.5);
    buy.onTap = [this] { offerShop(); };
  }
}

void Mall::offerShop() {
  const auto onAnswer = [this](int button) {
    // Button 2 is the second label, "ショップへ"; any other answer just closes the message.
    if (button == 2) {
      options_.onTapShop();
    }
  };
  ui.modal.show(scope(), {.message = tr("マネーが足りません。マネーはショップでも購入できます。"),
                          .buttonLabels = {tr("閉じる"), tr("ショップへ")},
                          .buttonListener = onAnswer});
}

}  // namespace zq
