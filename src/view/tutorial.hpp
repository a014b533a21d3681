// The tutorial popup.
#pragma once

#include "view/paged_popup.hpp"

namespace zq {

/// Shows the pages of one or more tutorials in a row. Enter turns the pages, and closes the last.
class TutorialView : public PagedPopup {
public:
  struct Request {
    std::vector<std::string> tutorialIds;
    /// Until it has passed, every touch is swallowed; keys reach nobody until the pages have
    /// faded in and take them.
    Duration delay{};
    Callback<> onHidden;
    Callback<const std::string&> onAction;
  };

  explicit TutorialView(Ui& ui, const Options& options = {});

  void show(Request request);
  /// Also calls off a show whose delay is still running.
  void hide();

private:
  void open(const Request& request);
  bool onKey(const KeyEvent& key);

  Scope waiting_ = scope().child();
  Scope fadingIn_ = shown_.child();
  Callback<> onHidden_;
};

}  // namespace zq
