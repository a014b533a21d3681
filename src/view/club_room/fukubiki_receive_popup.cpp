/*
 * Presents the products of one batch, one after another, on a full-screen scene. The constructor
 * builds the scene and shows the first product; each tap on next_ goes through take(), which
 * reports the choice and either shows the following product or removes the view and commits. When
 * a retry is allowed, a second button opens a confirming popup over the results. index_ holds the
 * place in the batch, which must not be empty, since the constructor already reads its first
 * product.
 */
#include "view/club_room/fukubiki_receive_popup.hpp"

#include "model/character.hpp"
#include "view/club_room/costume_parts.hpp"
#include "view/titled_popup.hpp"

namespace zq {
namespace {

constexpr double PICTURE_Y = -140;

}  // namespace

FukubikiReceivePopup::FukubikiReceivePopup(Ui& ui, const Options& options)
    : EffectView(ui), options_(options) {
  addScenery();
  next_ = &addButton("3x3_btn_ok_pink.png", {.y = 205, .width = 260, .height = 80, .fontSize = 26});
  if (options.canRetry) {
    Button& retry = addFrameButton(atlas::CLUB_ROOM, "btn_yellow.png",
                                   {.x = 400,
                                    .y = 205,
                                    .label = tr("引き直しチャンス!"),
                                    .labelColor = colors::yellow,
                                    .labelX = 26,
                                    .onTap = [this] { confirmRetry(); }});
    retry.addFrame(atlas::CLUB_ROOM, "icon_ad.png", {.x = -116});
  }
  // next_ must exist by now, because this gives it its label and handler. The white flash is added
  // afterwards so that it lies over the finished first result and fades to reveal it.
  showProduct();
  Rect& flash = add<Rect>({.color = WHITE});
  flash.animate({.alpha = 0, .time = 1000ms});
}

// The order of the calls is the order of the layers: one glitter goes behind the picture and the
// other in front of it. picture_ and caption_ are empty groups that drawProduct refills, so the
// scenery is built once and stays from product to product.
void FukubikiReceivePopup::addScenery() {
  const auto addGlitter = [this](const char* skeleton) {
    SpineHelper& effect = borrow(skeleton);
    addGroup(0, PICTURE_Y).insert(effect);
    playLoop(effect, "special_get_loop");
  };
  add<TapFilter>({.color = {0, 0.8}});
  addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png", {.height = CONTENT_HEIGHT});
  addGlitter("effect_afterglow");
  picture_ = &addGroup(0, PICTURE_Y);
  addGlitter("effect_kirapachi");
  addFrame(atlas::CLUB_ROOM, "bg_purple.png", {.y = 90});
  caption_ = &addGroup(0, 90);
  stars_ = &borrow("effect_rarity_star");
}

void FukubikiReceivePopup::showProduct() {
  const Product& product = *options_.fukubikiProducts.at(index_);
  // Asked anew for each product, so a choice reported for an earlier one can count: a second copy
  // in the same batch may by then be owned.
  const bool isOwned = options_.isOwned(product);
  drawProduct(product);
  playStars(product.rarity);
  if (!isOwned) {
    caption_->addFrame(atlas::COMMON, "icon_new", {-430, -56});
  }
  // Only a costume already owned is passed on as a present; an owned background or conversation is
  // still reported as a product.
  const bool becomesPresent = isOwned && product.costume;
  const bool isLast = index_ + 1 == options_.fukubikiProducts.size();
  // In a batch of 10 the last index is 9, as 9 + 1 == 10. The button then reads "完了", unless the
  // costume turns into a present, which keeps "次へ".
  next_->setLabel(tr(isLast && !becomesPresent ? "完了" : "次へ"));
  next_->onTap = [this, becomesPresent] {
    take(becomesPresent ? Fukubiki::Selection::present : Fukubiki::Selection::product);
  };
}

void FukubikiReceivePopup::drawProduct(const Product& product) {
  picture_->removeChildren();
  caption_->removeChildren();
  Text& message = caption_->addText("", {.fontSize = 32, .maxWidth = 760});
  if (const auto& costume = product.costume) {
    message.setText(tr("%sを手に入れました", costume->name));
    addCostumeIcon(*picture_, costume->costumeType, {.scale = 1.5});
    if (const Character* wearer = options_.characters.findByCharaId(costume->charaId)) {
      // The icon is placed from the text's left edge, so the message must have been set before its
      // bounds are read.
      addDeformedIcon(*caption_, *wearer, {.x = message.bounds().x - 50, .scale = 0.3});
    }
  } else if (product.bg) {
    message.setText(tr("背景『%s』を手に入れました", product.bg->name));
    picture_->addImage(product.bg->imagePath(), {.width = 450, .height = 202});
  } else {
    const std::string& title = product.conversation->title;
    message.setText(tr("セリフ『%s』をてにいれました", title.empty() ? tr("仮タイトル") : title));
    picture_->addFrame(atlas::COMMON, "icon_fanbook.png", {.scale = 0.4});
  }
}

void FukubikiReceivePopup::playStars(int rarity) {
  playOnce(*stars_, fmt::format("rarity{}_first", rarity));
  // A quick tap can bring up the next product within the second before the loop starts. Without
  // the cancel, the previous rarity's loop would then replace the new stars.
  starLoop_.cancel();
  starLoop_ = scope().after(
      1000ms, [this, rarity] { playLoop(*stars_, fmt::format("rarity{}_loop", rarity)); });
}

void FukubikiReceivePopup::take(Fukubiki::Selection selection) {
  // Reported before index_ moves on, so that the choice goes with the product on screen.
  options_.onSelectProductOrPresent(*options_.fukubikiProducts[index_], selection);
  if (++index_ < options_.fukubikiProducts.size()) {
    showProduct();
  } else {
    removeSelf();
    options_.onCommit();
  }
}

void FukubikiReceivePopup::confirmRetry() {
  auto& offer = add<TitledPopup>({.title = tr("ラッキーチャンス！"),
                                  .panelWidth = 960,
                                  .panelHeight = 510,
                                  .hideClose = true,
                                  .hideQuestionIcon = true,
                                  .hideTableView = true,
                                  .hideInfoIcon = true});
  // The popup is removed only when its hiding has completed. The handlers refer to offer, which is
  // a child of this view and outlasts this method.
  const auto dismiss = [&offer] { offer.hide({.onComplete = [&offer] { offer.removeSelf(); }}); };
  // Accepting calls onTapRetry without take(), so the product on screen is neither reported nor
  // committed by this tap.
  const auto accept = [this, dismiss] {
    dismiss();
    options_.onTapRetry();
  };
  View& page = offer.fg;
  page.addFrame(atlas::COMMON, "effect_light2.png", {0, -110, 240, 240});
  page.addFrame(atlas::CLUB_ROOM, "icon_ad.png", {.y = -110, .scale = 2});
  page.addMarkedText({.text = tr("いまだけ、*ＣＭ*を見ると*ふくびきを引き直せます*！"),
                      .left = -345,
                      .top = 15,
                      .fontSize = 30,
                      .color1 = colors::yellow});
  // The note that all ten are drawn again is left out for a single draw.
  if (options_.fukubikiProducts.size() > 1) {
    page.addMarkedText({.text = tr("※10回連続ふくびきは、10種*全て引き直し*になります"),
                        .left = -275,
                        .top = 68,
                        .fontSize = 22,
                        .color1 = colors::yellow});
  }
  page.addButton("3x3_btn_cancel.png",
                 {.x = -150, .y = 155, .width = 240, .label = tr("やめでおく"), .onTap = dismiss});
  page.addButton("3x3_btn_ok_pink.png",
                 {.x = 150, .y = 155, .width = 240, .label = tr("CMを見る！"), .onTap = accept});
  offer.show();
}

}  // namespace zq
