/*
 * Adds the buttons to the costume exchange and the locker room, which differ only in their frame.
 */
#include "view/club_room/dressed_chara.hpp"

#include "view/button.hpp"

namespace zq {
namespace {

void addLetteredButton(View& parent, const std::string& frame, Vec2 at, Callback<> onTap) {
  // The lettering is a frame of its own on top of the button: "btn_exchange" takes
  // "btn_exchange_ja".
  Button& button = parent.addFrameButton(atlas::CLUB_ROOM, frame,
                                         {.x = at.x, .y = at.y, .scale = 0.9, .onTap = onTap});
  button.setLabelImage(button.addFrame(atlas::CLUB_ROOM, frame + "_ja"));
}

}  // namespace

void addExchangeButton(View& parent, Vec2 position, Callback<> onTap) {
  addLetteredButton(parent, "btn_exchange", position, onTap);
}

void addLockerButton(View& parent, Vec2 position, Callback<> onTap) {
  addLetteredButton(parent, "btn_change_costume", position, onTap);
}

}  // namespace zq
