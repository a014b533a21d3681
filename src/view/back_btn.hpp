// The on-screen back button.
#pragma once

#include "view/view.hpp"

namespace zq {

class BackBtn : public View {
public:
  struct Options {
    double y = -314;
    /// A scene without a way back of its own passes its `confirmBack`.
    Callback<> onRelease;
  };

  BackBtn(Ui& ui, const Options& options);

  Callback<> onRelease;
};

}  // namespace zq
