// The prompt before a CM: watch it, go to the shop, or read about removing ads.
#pragma once

#include "view/common_popup.hpp"

namespace zq {

class TutorialView;

/// Its owner sets the two buttons' `onTap` before showing it.
class CmPopup : public CommonPopup {
public:
  struct Options {
    bool hideClose = false;
  };

  CmPopup(Ui& ui, const Options& options);

  /// `onHidden` runs at the start of every `hide` until the next `show`.
  void show(Callback<> onHidden = {}, PopupEffect effect = PopupEffect::fade);
  void hide(PopupEffect effect = PopupEffect::fade);

  Button& buttonRight;
  Button& buttonLeft;

private:
  TutorialView& help_;
  Callback<> onHidden_;
};

}  // namespace zq
