// The veil that labels each control of the questioning screen.
#pragma once

#include "view/view.hpp"

namespace zq {

class ScreenHelp : public View {
public:
  explicit ScreenHelp(Ui& ui);

  void show();
  void hide() { isVisible = false; }

private:
  /// The tap that opens it must not close it.
  Timer opening_;
};

}  // namespace zq
