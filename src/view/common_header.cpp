#include "view/common_header.hpp"

#include "util/audio_manager.hpp"

namespace zq {
namespace {

constexpr double BAR_Y = -324;
/// What each of the help and explanation buttons adds to the plate, and moves the counters left by.
constexpr double INFO_BUTTON_ROOM = 60;
/// The round buttons drawn at the size of the counters' plus icons, so that each stands clear of
/// the plus beside it within its room.
constexpr double INFO_BUTTON_SCALE = 0.7;
constexpr double BULLETIN_WIDTH = 800;
/// Between the end of one copy of the bulletin and the start of the next.
constexpr double BULLETIN_GAP = 80;

Duration timeToScroll(double distance) {
  constexpr double UNITS_PER_SECOND = 100;
  return Duration(std::lround(1000 * distance / UNITS_PER_SECOND));
}

}  // namespace

CounterArea::CounterArea(Ui& ui, const char* icon, double boxWidth, double x) : View(ui) {
  const double boxRight = 25 + boxWidth;
  const double plusX = boxRight + 21;
  moveTo(x, BAR_Y);
  addFrame(atlas::COMMON, icon, {.scale = 0.24});
  add<Rect>({.x = 25,
             .width = boxWidth,
             .height = 36,
             .color = Color::rgb(93, 20, 85).withAlpha(0.4),
             .anchorX = 0});
  value_ = &addText(
      "--", {.x = boxRight - 4, .y = -4, .fontSize = 24, .maxWidth = boxWidth - 6, .anchorX = 1});
  plus_ = &addFrame(atlas::COMMON, "btn_plus", {.x = plusX, .scale = 0.24});
  tapArea_ = &add<Rect>(
      {.x = -20, .width = plusX + 40, .height = 100, .color = TRANSPARENT, .anchorX = 0});
  tapArea_->name = std::string(icon) + "_area";
  tapArea_->setOnTap([this] {
    this->ui.se.play("audio/se/push.mp3");
    onTap();
  });
}

void CounterArea::setValue(std::optional<int> value) {
  isVisible = value.has_value();
  value_->setText(value ? std::to_string(*value) : "--");
}

void CounterArea::hideButton() {
  plus_->isVisible = false;
  tapArea_->isVisible = false;
}

CommonHeader::CommonHeader(Ui& ui, const Options& options)
    : View(ui),
      extraWidth_(INFO_BUTTON_ROOM * (options.showInfoArea + options.showTutorial)),
      plate_(addPanel("3x3_bg_with_line_neon_red.png", {.x = CONTENT_WIDTH / 2 + 15,
                                                        .y = BAR_Y,
                                                        .width = 1075 + extraWidth_,
                                                        .height = 80,
                                                        .anchorX = 1})),
      lifeArea(add<CounterArea>("icon_life", 50, 430 - extraWidth_)),
      fukubikikenArea(add<CounterArea>("icon_ticket", 80, 230 - extraWidth_)),
      moneyArea(add<CounterArea>("icon_money", 100, 20 - extraWidth_)),
      coinArea(add<CounterArea>("icon_vantorcoin", 120, -210 - extraWidth_)) {
  fukubikikenArea.isVisible = moneyArea.isVisible = coinArea.isVisible = false;
  if (options.showInfoArea) {
    addInfoButton("btn_help", 530, [this] { onTapInfoArea(); });
  }
  if (options.showTutorial) {
    addInfoButton("btn_explanation", options.showInfoArea ? 470 : 530,
                  [this] { onTapTutorialArea(); });
  }
  // The menu is easier to hit than its button is large: an area over the button takes the whole
  // touch, so the button itself neither zooms nor sounds.
  const Button& menu = addPositionedButton(atlas::COMMON, "btn_menu", {.y = BAR_Y});
  Rect& menuArea =
      add<Rect>({.x = menu.x, .y = BAR_Y, .width = 100, .height = 100, .color = TRANSPARENT});
  menuArea.name = "menu_area";
  menuArea.touchListener = [](const Touch&) { return true; };
  menuArea.setOnTap([this] { onTapMenu(); });
}

void CommonHeader::addInfoButton(const char* frame, double rightEdge, Callback<> onTap) {
  Button& button =
      addPositionedButton(atlas::COMMON, frame,
                          {.y = BAR_Y, .scale = INFO_BUTTON_SCALE, .onTap = [onTap] { onTap(); }});
  button.x = rightEdge - button.bounds().width / 2;
}

void CommonHeader::updateAllArea(const Counts& counts) {
  lifeArea.setValue(counts.life);
  fukubikikenArea.setValue(counts.fukubikiken);
  moneyArea.setValue(counts.money);
  coinArea.setValue(counts.coin);
}

void CommonHeader::setDescription(std::string description) {
  description_.remove();
  description_ = addGroup(40, -268);
  description_->add<Rect>({.width = 1160,
                           .height = 34,
                           .color = Color::rgb(226, 209, 40).withAlpha(0.95),
                           .cornerRadius = 6});
  description_->addText(std::move(description),
                        {.x = -560, .fontSize = 20, .color = 0.1, .anchorX = 0});
}

void CommonHeader::show(std::string bbText) {
  hide();
  bbText_ = std::move(bbText);
  bulletin_ = addGroup(160, BAR_Y);
  bulletin_->clip = Box{-BULLETIN_WIDTH / 2, -20, BULLETIN_WIDTH, 40};
  startPass();
}

void CommonHeader::startPass() {
  if (bbText_.empty()) {
    // A timer in place of an invisible pass lets a still screen sleep.
    bulletin_->scope().after(timeToScroll(BULLETIN_GAP), [this] { startPass(); });
    return;
  }
  Text& copy = bulletin_->addText(
      bbText_,
      {.x = BULLETIN_WIDTH / 2, .fontSize = 25, .color = Color::rgb(236, 94, 42), .anchorX = 0});
  const double way = copy.width() + BULLETIN_WIDTH;
  copy.animate(
      {.x = copy.x - way, .time = timeToScroll(way), .onComplete = [&copy] { copy.removeSelf(); }});
  bulletin_->scope().after(timeToScroll(copy.width() + BULLETIN_GAP), [this] { startPass(); });
}

}  // namespace zq
