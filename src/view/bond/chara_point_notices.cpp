/*
 * Tells of changed bond points with a balloon that leaves on a timer or a popup that waits for the
 * player. Both refill content_ at each show, line up the characters with addIcons, and empty
 * content_ once they are out of sight, before calling back through callOnce.
 */
#include "view/bond/chara_point_notices.hpp"

#include "core/lists.hpp"
#include "model/character.hpp"
#include "util/audio_manager.hpp"

namespace zq {
namespace {

constexpr double HIDDEN_X = -900;
constexpr double SHOWN_X = -510;
constexpr Duration SLIDE_TIME = 500ms;
// Starts when the balloon has arrived: 500 ms in, 3500 ms of rest and 500 ms out make up the whole
// stay.
constexpr Duration STAY_TIME = 3500ms;

/// A centred row. Without a pitch the icons stand 5 apart.
void addIcons(View& parent, const CharacterList& charas, double y, double scale,
              std::optional<double> pitch = {}) {
  // Places are counted around 0: three characters stand at -1, 0 and 1, two at -0.5 and 0.5, which
  // a pitch of 160 turns into -80 and 80.
  for (double place = (1 - sizeOf(charas)) / 2.0; const Character* chara : charas) {
    if (chara->icon) {
      Image& icon = parent.addFrame(atlas::CHARA_ICON, *chara->icon, {.y = y, .scale = scale});
      icon.x = place * pitch.value_or(icon.bounds().width + 5);
    }
    // Also counts a character without an icon, who leaves a gap in the row.
    ++place;
  }
}

class PointEffect : public EffectView {
public:
  PointEffect(Ui& ui, bool isUp) : EffectView(ui) {
    playOnce(borrow("arrow"), isUp ? "friend_pt_up" : "friend_pt_down");
    if (isUp) {
      playOnce(borrow("effect_kirapachi"), "friend_pt_up");
    }
  }
};

}  // namespace

CharaPointNotification::CharaPointNotification(Ui& ui) : View(ui) {
  moveTo(HIDDEN_X, -180);
}

void CharaPointNotification::show(const Notice& notice) {
  if (!notice.se.empty()) {
    ui.se.play(notice.se);
  }
  // The newest notice's callback replaces one that is still waiting.
  onHidden_ = notice.onHidden;
  balloon_.tint = notice.color;
  content_.removeChildren();
  addIcons(content_, notice.charas, -22, 0.2);
  if (!notice.icon.empty()) {
    content_.addFrame(atlas::COMMON, notice.icon, {.x = -90, .scale = 0.3});
  }
  content_.addText(
      notice.message,
      {.x = notice.icon.empty() ? 0.0 : 50, .y = notice.charas.empty() ? 0.0 : 18, .fontSize = 18});

  // Without this the timer of an earlier notice would send the new one away too soon. The slide
  // starts from wherever the balloon is at that moment.
  stay_.cancel();
  cancelAnimations();
  animate({.x = SHOWN_X, .time = SLIDE_TIME});
  stay_ = scope().after(SLIDE_TIME + STAY_TIME, [this] { hide(); });
}

void CharaPointNotification::hide() {
  stay_.cancel();
  cancelAnimations();
  animate({.x = HIDDEN_X, .time = SLIDE_TIME, .onComplete = [this] {
             content_.removeChildren();
             onHidden_.callOnce();
           }});
}

CharaPointUpPopup::CharaPointUpPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 940, .panelHeight = 540, .hideClose = true}) {
  fg.addText("キズナポイント変動！", {.y = -240, .fontSize = 33});
  fg.addPanel("3x3_story_popup.png", {0, -100, 800, 160});
  fg.addButton("3x3_btn_cancel.png",
               {.y = 140, .width = 220, .label = "OK", .onTap = [this] { hide(); }});
  // The group was made before the constructor's panel and button and would otherwise lie beneath
  // them.
  content_.toFront();
}

void CharaPointUpPopup::show(const CharacterList& charas, int point, Callback<> onComplete) {
  onComplete_ = std::move(onComplete);
  content_.removeChildren();
  addIcons(content_, charas, -100, 0.65, 160);
  // Only a gain needs its sign added: 20 becomes "+20", while -20 brings its own. Zero gets no
  // sign and the downward arrow.
  MarkerText& message = content_.addMarkedText(
      {.text = fmt::format("会話でキズナポイントが{}{}変動しました", point > 0 ? "+" : "", point),
       .top = 40,
       .fontSize = 24,
       .color1 = Color::rgb(211, 61, 169)});
  // Centres the text by its measured width: one 300 wide starts at -150.
  message.x = -message.width() / 2;
  content_.add<PointEffect>(point > 0);
  Popup::show();
  listenToKeys([this](const KeyEvent& key) {
    if (key.isPressOf("enter") || key.isPressOf("escape")) {
      hide();
    }
    return key.isDown;
  });
}

void CharaPointUpPopup::hide() {
  // The contents stay until the popup has gone, so it does not fade out empty.
  Popup::hide({.onComplete = [this] {
    content_.removeChildren();
    onComplete_.callOnce();
  }});
}

}  // namespace zq
