/*
 * Announces new characters with their icons, a message, looping effects and a sound. The
 * constructor builds the fixed parts once; `show` replaces the icons and the text and makes the
 * view visible through `alpha`. `hide` and `stop` both end it, but only `hide` calls back.
 */
#include "view/club_room/unlock_club_room_chara.hpp"

#include "model/character.hpp"
#include "util/audio_manager.hpp"
#include "util/spine_helper.hpp"
#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

UnlockRoomChara::UnlockRoomChara(Ui& ui) : View(ui) {
  alpha = 0;
  backdrop_.add<TapFilter>({.color = DIMMING});
  backdrop_.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_1.png",
                               {.height = CONTENT_HEIGHT, .alpha = 0.2});
  for (const char* skeleton : {"effect_afterglow", "effect_kirapachi"}) {
    // The effects are placed at the height of the icons, whose group is a member and so exists
    // already. The pointers are kept to start and stop the animations later.
    effects_.push_back(&ui.spines.load(backdrop_, {.skeleton = skeleton, .y = icons_.y}));
    effects_.back()->setAnimation("special_get_loop", true);
  }
  panel_.addPanel(NEON_PANEL, {.width = 1100, .height = 280});
  panel_.addFrame(atlas::COMMON, "icon_new", {.x = -490, .y = -115});
  panel_.addText(tr("※あとで「部室」から確認できます"), {.y = -6, .fontSize = 22, .color = 0.7});
  panel_.addButton("3x3_btn_ok_pink.png",
                   {.y = 65, .width = 240, .label = tr("OK"), .onTap = [this] { hide(); }});
}

void UnlockRoomChara::show(const std::vector<const Character*>& characters, Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  icons_.removeChildren();
  std::string names;
  // Centres the row: three characters stand at -250, 0 and 250.
  double iconX = -(sizeOf(characters) - 1) * 250 / 2.0;
  for (const Character* character : characters) {
    // Closes one pair of brackets and opens the next between two names; the outer pair comes from
    // the message, so A and B read 『A』『B』.
    names += (names.empty() ? "" : "』『") + character->rewardName.value_or(character->name);
    if (character->icon) {
      icons_.addFrame(atlas::CHARA_ICON, *character->icon, {.x = iconX});
    }
    // Advances even without an icon, so such a character leaves a gap and the rest keep their
    // places.
    iconX += 250;
  }
  message_.setText(tr("部室に『%s』がやってきました！", names));
  for (SpineHelper* effect : effects_) {
    effect->startAnimation();
  }
  ui.se.play("audio/se/kirakira_normal.mp3");
  alpha = 1;
}

void UnlockRoomChara::hide() {
  stop();
  // Comes after `stop`, so that a `show` made from the callback is not undone.
  onHidden_.callOnce();
}

void UnlockRoomChara::stop() {
  alpha = 0;
  for (SpineHelper* effect : effects_) {
    effect->stopAnimation();
  }
}

}  // namespace zq
