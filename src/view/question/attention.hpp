// The last warning before the answer sheet opens.
#pragma once

#include "view/popup.hpp"

namespace zq {

class Attention : public Popup {
public:
  Attention(Ui& ui, Callback<> onTapGoToAnswer);
};

}  // namespace zq
