/*
 * Draws a row with OFF and ON tabs for each setting and lets the tabs write straight into
 * `settings_`. Closing hides the popup first and then hands over that edited list.
 */
#include "view/notification_setting.hpp"

#include "view/widget/tab_bar.hpp"

namespace zq {

NotificationSettingPopup::NotificationSettingPopup(Ui& ui)
    : TitledPopup(ui,
                  {.title = ui.tr("通知設定"), .hideQuestionIcon = true, .hideInfoIcon = true}) {}

void NotificationSettingPopup::show(List settings, Callback<const List&> onClose) {
  // The tabs keep references into `settings_`, so the old rows go before the list is replaced. The
  // list must not grow or shrink while rows exist.
  tableView.deleteAllRows();
  settings_ = std::move(settings);
  for (NotificationSetting& setting : settings_) {
    // With `setting.on` true, the ON tab starts selected and the OFF tab does not.
    const auto tab = [&setting](const char* label, bool isOn) {
      return Tab{.id = label,
                 .label = label,
                 .onPress = [&setting, isOn] { setting.on = isOn; },
                 .selected = setting.on == isOn,
                 .fontSize = 26};
    };
    Row& row = tableView.insertRow(100);
    row.addPanel("3x3_story_popup2.png", {row.centerX, row.centerY, 960, 100});
    row.addText(tr(setting.key), {.x = 50, .y = row.centerY, .fontSize = 24, .anchorX = 0});
    row.add<RoundedRectTabBar>({.x = row.size.width - 200,
                                .y = row.centerY,
                                .width = 300,
                                .height = 38,
                                .buttons = {tab("OFF", false), tab("ON", true)}});
  }
  onTapClose = [this, onClose] { hide({.onComplete = [this, onClose] { onClose(settings_); }}); };
  Popup::show();
}

}  // namespace zq
