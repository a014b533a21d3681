// The on-screen back button.
#pragma once

#include "view/view.hpp"

namespace zq {

class BackBtn : public View {
public:
  struct Options {
    double y = -314;
    /// By default it asks, then goes back to the previous scene, or home when there is none.
    Callback<> onRelease;
  };

  BackBtn(Ui& ui, const Options& options);

  Callback<> onRelease;

private:
  void confirmBack();
};

}  // namespace zq
