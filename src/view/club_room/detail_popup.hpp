// The plain titled popup on which the journal's details stand.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

/// It has no help or info icon, and its close button hides it.
class DetailPopup : public TitledPopup {
public:
  DetailPopup(Ui& ui, Options options) : TitledPopup(ui, withoutIcons(std::move(options))) {
    onTapClose = [this] { hide(); };
  }

private:
  static Options withoutIcons(Options options) {
    options.hideQuestionIcon = options.hideInfoIcon = true;
    return options;
  }
};

}  // namespace zq
