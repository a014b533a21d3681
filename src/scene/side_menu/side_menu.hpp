// What the rows of the side menu are and do.
#pragma once

#include "scene/side_menu/developer_rows.hpp"

namespace zq {

/// The rows are decided anew at every opening.
class SideMenu {
public:
  explicit SideMenu(Game& game);

  void show();
  void hide();

private:
  void addPlayerRows();
  void addVolumeRows();
  void showNews();
  void showUserInfo();
  void askForAccessCode();
  void editNotifications();
  void showOtherApps();
  void deleteCache();

  Game& game_;
  Ui& ui_;
  SideMenuView& view_;
  DeveloperRows developerRows_;
  Scope scope_;
};

}  // namespace zq
