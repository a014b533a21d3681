// The banner that slides down from the top edge for five seconds.
#pragma once

#include "view/view.hpp"

namespace zq {

/// Its parent has its origin at the centre of the screen and is not scaled: the banner is scaled
/// as the scenes are, and shows just below the black band above them.
class NotificationView : public View {
public:
  enum class Kind {
    /// With a button that leads to the club room.
    wide,
    life,
  };

  NotificationView(Ui& ui, Kind kind);

  /// Each message gets its own full five seconds.
  void show(std::string text, Callback<> onAction = {});
  void hide();

private:
  void slideTo(double targetY);

  Text* message_ = nullptr;
  Callback<> onAction_;
  Timer autoHide_;
};

}  // namespace zq
