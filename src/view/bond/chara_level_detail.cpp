/*
 * Lays out the fixed parts of the page once and refills the rest for each event. setKizunaEvent
 * rebuilds the background and eventParts_ and ends by filling in the points, which
 * reloadKizunaEventPoint can later refresh alone. The rank comes separately through setRanking.
 * hide empties what belongs to the event, so setKizunaEvent has to run again before the page is
 * next shown.
 */
#include "view/bond/chara_level_detail.hpp"

#include "view/bond/level_row.hpp"
#include "view/progress_bar.hpp"

namespace zq {
namespace {

// What differs between the default group and the others; setKizunaEvent picks one by isDefault.
struct Look {
  const char* presentButton;
  const char* rankingFrame;
  const char* meter;
  const char* pointsTitle;
  const char* rankTitle;
};

constexpr Look PERMANENT{"btn_ties_present_b", "3x3_btn_ok_blue.png",
                         "image/ui/meter/meter_ties_blue.png", "集めた絆ポイント",
                         "絆キャラランキング"};
constexpr Look LIMITED{"btn_ties_present_p", "3x3_btn_ok_pink.png", "image/ui/meter/meter_ties.png",
                       "集めたイベント絆ポイント", "イベントランキング"};

// One name serves twice: btn_reward is the button itself and btn_reward_ja its lettering, so the
// club room atlas needs both frames.
void addLetteredButton(View& parent, const std::string& frame, Callback<> onTap) {
  Button& button = parent.addPositionedButton(atlas::CLUB_ROOM, frame, {.onTap = onTap});
  button.setLabelImage(button.addFrame(atlas::CLUB_ROOM, frame + "_ja"));
}

}  // namespace

CharaLevelDetail::CharaLevelDetail(Ui& ui, const Options& options) : View(ui), options_(options) {
  isVisible = false;
  chara_.x = -450;
  addFixedParts();
  arrow_.addPositioned(atlas::COMMON, "arrows_yellow");
}

void CharaLevelDetail::addFixedParts() {
  fixed_.addPanel("3x3_bg_price.png", {-60, -142, 300, 56});
  fixed_.addPanel("3x3_bg_price.png", {280, -142, 170, 56});
  fixed_.addText("位", {388, -136, 24});
  fixed_.addFrame(atlas::COMMON, "line_thick", {.x = 110, .y = -18, .width = 660});
  addLetteredButton(fixed_, "btn_reward", options_.onTapRewardBtn);
  addLetteredButton(fixed_, "btn_how_to_play", options_.onTapHowToPlayBtn);

  // Lifts the whole block by 100 from the places that the atlas gives its frames.
  View& raised = fixed_.addGroup(0, -100);
  const Image& sources = raised.addPositioned(atlas::CLUB_ROOM, "bg_how_to_get_present");
  raised.addText("プレゼントはここでGET",
                 {.x = sources.x, .y = sources.y - 75, .fontSize = 22, .color = colors::yellow});
  raised.addPositionedButton(atlas::CLUB_ROOM, "btn_gacha_square_ja",
                             {.onTap = options_.onTapGachaBtn});
  raised.addPositionedButton(atlas::CLUB_ROOM, "btn_exchange_square_ja",
                             {.onTap = options_.onTapExchangeBtn});
}

void CharaLevelDetail::show() {
  isVisible = true;
  // The bounce repeats without end, so a second show has to stop the old one and start again from
  // 0, or the arrow would swing from wherever it stood.
  arrow_.cancelAnimations();
  arrow_.y = 0;
  arrow_.animate({.y = -15, .time = 500ms, .easing = inOutQuad, .repeat = pingPong});
}

void CharaLevelDetail::hide() {
  background_.removeChildren();
  eventParts_.removeChildren();
  medal_.removeChildren();
  // "--" means that no ranking has been set yet, whereas setRanking writes "―" for a player
  // without a rank.
  rank_.setText("--");
  arrow_.cancelAnimations();
  chara_.clear();
  isVisible = false;
}

void CharaLevelDetail::setKizunaEvent(const KizunaEvent& event, const KizunaGroup& group,
                                      const Character& chara) {
  // Cleared here as well as in hide, so one event can follow another while the page stays up.
  background_.removeChildren();
  if (group.isDefault) {
    background_.addImage("image/bg/main_living.jpg",
                         {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  } else {
    addEventBackdrop(background_);
  }
  chara_.show(chara);

  const Look& look = group.isDefault ? PERMANENT : LIMITED;
  title_.setText(event.name);
  pointsTitle_.setText(look.pointsTitle);
  rankTitle_.setText(look.rankTitle);

  eventParts_.removeChildren();
  addLetteredButton(eventParts_.addGroup(-20, -128), look.presentButton, options_.onTapPresent);
  // The bar belongs to eventParts_ and goes when that is emptied; bar_ is only a weak handle to
  // it.
  bar_ = eventParts_.add<ProgressBar>({.sheet = look.meter, .x = -60, .y = -55, .width = 300});
  eventParts_.addButton(look.rankingFrame, {.x = 280,
                                            .y = -70,
                                            .width = 180,
                                            .height = 45,
                                            .label = "ランキング表示",
                                            .fontSize = 20,
                                            .onTap = options_.onTapRanking});
  if (!event.skillCards.empty()) {
    Button& cards = eventParts_.addButton(
        "3x3_btn_plain_red.png",
        {.x = -520, .y = 155, .width = 180, .height = 92, .onTap = options_.onTapSkillCard});
    cards.setLabelImage(cards.addFrame(atlas::CLUB_ROOM, "btn_connection_ja"));
  }
  eventParts_.addImage("image/self_ad/" + group.image2, {400, 58, 254, 100});
  // Comes after the bar is made, since it also sets the bar's progress.
  reloadKizunaEventPoint(event);
}

void CharaLevelDetail::reloadKizunaEventPoint(const KizunaEvent& event) {
  // Without a status there is no next level to announce: the line is blanked and the bar set to 1,
  // which is full. With a shortage of 120 the line ends in "120pt".
  const auto status = event.getPointStatus();
  points_.setText(fmt::format("{}  pt", event.point));
  nextLevel_.setText(status ? fmt::format("レベルアップまであと {}pt", status->shortage) : "");
  // Empty before the first event and after hide, when only the texts are updated.
  if (bar_) {
    bar_->setProgress(status ? status->percent : 1);
  }
}

void CharaLevelDetail::setRanking(const std::optional<Ranking::Rank>& myRank) {
  // A missing rank and a rankNum of 0 or less are shown alike.
  const int rank = myRank ? myRank->rankNum : 0;
  rank_.setText(rank > 0 ? std::to_string(rank) : "―");
  medal_.removeChildren();
  addMedal(medal_, rank, {.scale = 0.6});
}

}  // namespace zq
