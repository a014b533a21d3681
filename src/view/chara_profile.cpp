/*
 * Shows one character's card with an animated figure borrowed from the character cache. `shown_`
 * spans one showing: cancelling it gives the skeleton back and ends the key listener, and both
 * `show` and `hide` do so.
 */
#include "view/chara_profile.hpp"

#include "model/character.hpp"
#include "model/skin_combination.hpp"
#include "view/button.hpp"
#include "view/chara_spine_cache.hpp"
#include "view/popup.hpp"

namespace zq {

CharaProfile::CharaProfile(Ui& ui) : View(ui) {
  alpha = 0;
  card_.add<TapFilter>({.color = DIMMING});
  card_.addPositioned(atlas::CLUB_ROOM, "bg_chara_profile");
  figure_.setScale(0.6);
  addButton(
      "3x3_btn_ok_pink.png",
      {.x = 525, .y = 203, .height = 80, .label = tr("閉じる"), .fontSize = 28, .onTap = [this] {
         hide();
       }});
}

// Uses `fields_`, so that group must be declared before the texts that are initialised through
// this method.
Text& CharaProfile::addField(const char* label, Vec2 labelAt, const Text::Options& value) {
  fields_.addText(tr(label), {.x = labelAt.x, .y = labelAt.y, .fontSize = 24, .anchorX = 0});
  return fields_.addText("", value);
}

void CharaProfile::show(const Character& chara, Callback<> onHidden) {
  // Returns the previous skeleton before the next one is fetched, so showing the same character
  // again can reuse it. The fade of a recent `hide` is stopped too, or it would work against the
  // fade-in.
  shown_.cancel();
  cancelAnimations();
  animate({.alpha = 1, .time = 200ms});
  card_.alpha = 1;
  isShown_ = true;
  onHidden_ = std::move(onHidden);

  SpineHelper& spine = ui.charaSpineCache.get(chara, figure_);
  spine.setMixedSkin(SkinCombinations::load(ui.files).findOrDefault(chara.profileSkinId).skins);
  spine.setAnimation(chara.profileAnimationId, true);
  spine.show();
  // The id is copied, as this runs later and shouldn't depend on `chara` still being there.
  shown_.onCancel([this, &spine, id = chara.charaId] { ui.charaSpineCache.hide(id, spine); });

  const auto fillIn = [](Text& field, const std::string& value, const char* unknown) {
    field.setText(value.empty() ? unknown : value);
  };
  name_.setText(chara.name);
  fillIn(age_, chara.age, "??歳");
  fillIn(birthday_, chara.birthday, "？月？日");
  fillIn(height_, chara.height, "???cm");
  fillIn(profile_, chara.profile, "ーーー");

  ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) {
    if (key.isPressOf("enter")) {
      hide();
    }
    return key.isPressOf("enter");
  });
}

void CharaProfile::hide() {
  // Clearing the flag first makes a second tap during the fade harmless. `onHidden_` comes last,
  // so a `show` called from it isn't undone by the rest of this method.
  if (std::exchange(isShown_, false)) {
    shown_.cancel();
    animate({.alpha = 0, .time = 300ms});
    onHidden_.callOnce();
  }
}

}  // namespace zq
