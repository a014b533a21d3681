// The rows of the side menu that only developers and admins see.
#pragma once

#include <optional>
#include <string>

#include "core/scope.hpp"

namespace zq {

class Game;
class SideMenuView;
class Ui;

class DeveloperRows {
public:
  DeveloperRows(Game& game, SideMenuView& view);

  void add();

private:
  void addSwitches();
  void addAdTrials();
  void addGrants();
  void addTools();
  void row(std::string label, Callback<> onTap, double fontSize = 26, Duration lock = 300ms);

  void choosePatchChannel();
  void chooseEnvironment();
  /// Nothing deletes the file.
  void storeChoice(const char* file, const std::optional<std::string>& value);
  void showAllTutorials();
  void raiseBondLevels();
  void tryShare();
  void resetData();
  void linkAccount();
  void showOwnedCards();

  Game& game_;
  Ui& ui_;
  SideMenuView& view_;
  Scope scope_;
};

}  // namespace zq
