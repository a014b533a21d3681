// The menu that slides in from the right edge, and the kinds of rows in it.
#pragma once

#include "view/button.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

/// Its parent's origin is the canvas's top-left corner. Add the rows, then `show`; hiding removes
/// them.
class SideMenuView : public View {
public:
  struct ButtonRow {
    std::string label;
    Callback<> onTap;
    double fontSize = 26;
    Duration invalidTime = 300ms;
  };

  struct SwitchRow {
    std::string title;
    bool isOn = false;
    Callback<bool> onChange;
    std::string offLabel = "false";
    std::string onLabel = "true";
  };

  /// Volumes run from 0 to 1.
  struct VolumeRow {
    std::string title;
    double volume = 1;
    Callback<double> onChange;
    Callback<double> onRelease;
  };

  explicit SideMenuView(Ui& ui);

  void removeRows() { list_->deleteAllRows(); }
  void addButtonRow(const ButtonRow& button, double height = 100);
  void addSwitchRow(const SwitchRow& toggle);
  void addVolumeRow(const VolumeRow& slider);

  void show();
  void hide();

private:
  void followScreen();
  double edge() const;

  View* area_ = nullptr;
  TableView* list_ = nullptr;
  bool isOpen_ = false;
};

}  // namespace zq
