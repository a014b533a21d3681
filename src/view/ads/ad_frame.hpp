// The frame around an interstitial that does not fill the screen.
#pragma once

#include "view/line_small.hpp"

namespace zq {

/// Fades in at once. A character talks in its left half; the right half is left to the ad.
class AdFrame : public View {
public:
  struct Buttons {
    /// Until the line has been read.
    double closeAlpha = 1;
    bool hideShop = false;
    Callback<> onClose;
    Callback<> onShop;
  };

  AdFrame(Ui& ui, const Characters& characters, const Line& line, const Buttons& buttons);

  /// Fades out in 200 ms and removes itself; once only.
  void dismiss();

private:
  SmallLineView& addWindow(const Characters& characters);

  SmallLineView& lineView_;
  Scope open_ = scope().child();
  bool isDismissed_ = false;
};

}  // namespace zq
