// The hidden prompt that opens the debug mode.
#pragma once

#include "platform/widget/text_field.hpp"
#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

/// Removes itself when it is closed or its code is accepted.
class AccessCodeInput : public View {
public:
  // `accept` decides whether a code is right. It is copied into the button's handler because it is
  // asked again at each tap, long after the constructor has returned.
  AccessCodeInput(Ui& ui, std::function<bool(const std::string&)> accept) : View(ui) {
    fitToScreen();
    add<TapFilter>({.color = DIMMING});
    // The handler of the second button reads this field by reference, which holds because the
    // field is a child of this same view.
    auto& field = add<TextField>({.y = -280, .width = 400, .height = 50, .isSecure = true});
    addButton(
        "3x3_btn_cancel.png",
        {.x = -150, .y = -180, .width = 180, .height = 80, .label = "閉じる", .onTap = [this] {
           removeSelf();
         }});
    addButton("3x3_btn_ok_pink.png", {.x = 130,
                                      .y = -180,
                                      .width = 180,
                                      .height = 80,
                                      .label = "決定",
                                      .onTap = [this, &field, accept] {
                                        // A refused code changes nothing: the prompt stays open
                                        // with its text, ready for another try.
                                        if (accept(field.text())) {
                                          removeSelf();
                                        }
                                      }});
    // Lets the player type at once, without tapping the field first.
    field.focus();
  }
};

}  // namespace zq
