// Asks the player to start the early-clear challenge.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class EarlyClearStartPopup : public TitledPopup {
public:
  struct Request {
    Callback<> onStart;
    /// The popup stays open.
    Callback<> onTapQuestionIcon;
    Callback<> onCancel;
  };

  explicit EarlyClearStartPopup(Ui& ui);

  void show(Request request);

private:
  /// Only the first answer counts.
  void answer(const Callback<>& callback);

  Request request_;
};

}  // namespace zq
