#include "view/club_room/dressed_chara.hpp"

#include "model/character.hpp"
#include "view/button.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {
namespace {

void addLetteredButton(View& parent, const std::string& frame, Vec2 at, Callback<> onTap) {
  Button& button = parent.addFrameButton(atlas::CLUB_ROOM, frame,
                                         {.x = at.x, .y = at.y, .scale = 0.9, .onTap = onTap});
  button.setLabelImage(button.addFrame(atlas::CLUB_ROOM, frame + "_ja"));
}

}  // namespace

DressedChara::DressedChara(Ui& ui) : View(ui) {
  moveTo(-380, -80);
  setScale(0.7);
}

void DressedChara::show(const Character& chara) {
  clear();
  SpineHelper& spine = ui.charaSpineCache.get(chara, *this);
  spine.setMixedSkin(chara.getMixSkin());
  spine.setAnimation(Character::DEFAULT_ANIMATION, true);
  spine.startAnimation();
  shown_.onCancel([this, &spine, id = chara.charaId] { ui.charaSpineCache.hide(id, spine); });
}

void addExchangeButton(View& parent, Vec2 position, Callback<> onTap) {
  addLetteredButton(parent, "btn_exchange", position, onTap);
}

void addLockerButton(View& parent, Vec2 position, Callback<> onTap) {
  addLetteredButton(parent, "btn_change_costume", position, onTap);
}

}  // namespace zq
