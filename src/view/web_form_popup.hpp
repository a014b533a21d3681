// A web page that the mascot presents.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

/// Made for one showing. Its close button only calls `onTapClose`.
class WebFormPopup : public TitledPopup {
public:
  struct Options {
    std::string title;
    /// What the mascot says.
    std::string speech;
    std::string url;
  };

  WebFormPopup(Ui& ui, const Options& options);

  void fadeIn();
  /// Removes the popup, then calls back.
  void fadeOut(Callback<> onHidden);
};

}  // namespace zq
