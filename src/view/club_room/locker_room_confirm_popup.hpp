// Asks whether to put on a costume that was just won.
#pragma once

#include "model/costume.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class LockerRoomConfirmPopup : public DetailPopup {
public:
  explicit LockerRoomConfirmPopup(Ui& ui);

  /// Either answer then hides the popup.
  void show(const Costume& costume, Callback<> onWear, Callback<> onCancel);

private:
  View& content_ = fg.addGroup();
};

}  // namespace zq
