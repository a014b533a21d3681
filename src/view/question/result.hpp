// Tells the player that the answer was wrong.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class AnswerFailurePopup : public TitledPopup {
public:
  explicit AnswerFailurePopup(Ui& ui);

  void show(Callback<> onHidden);

private:
  void dismiss();

  Callback<> onHidden_;
};

}  // namespace zq
