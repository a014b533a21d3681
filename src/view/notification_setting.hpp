// The popup that switches each kind of notification on or off.
#pragma once

#include "model/user.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class NotificationSettingPopup : public TitledPopup {
public:
  using List = std::vector<NotificationSetting>;

  explicit NotificationSettingPopup(Ui& ui);

  /// `onClose` gets the edited list once the popup has hidden.
  void show(List settings, Callback<const List&> onClose);

private:
  List settings_;
};

}  // namespace zq
