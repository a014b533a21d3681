// Offers to reveal the critical cards for a video.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class KakushinCard : public TitledPopup {
public:
  /// `onAccept` is called as the popup starts to hide.
  KakushinCard(Ui& ui, Callback<> onAccept);
};

}  // namespace zq
