// The run's dealings with the game server: validation, login, products, lives and account links.
#pragma once

#include <string>

#include "core/file_fault.hpp"
#include "core/scope.hpp"

namespace zq {

class Game;
class User;

class Session {
public:
  /// Validates the patch before each scene from now on.
  explicit Session(Game& game);

  /// Logs in and loads the products, each until it succeeds. The launch address is opened after
  /// the login. A resume refills the free lives from now on. The player is told of a save or of
  /// server data that cannot be opened.
  void start(std::string launchUrl, std::optional<FileFault> serverFault = {});
  /// Checks the session and refreshes the cards on a resume, uploads the save on a suspend and
  /// opens the account addresses that arrive. Installed last, so that a resume reaches these after
  /// the listeners that the start installed before.
  void listenToTheSystem();

private:
  void validateBeforeScene();
  void showBlockingNotice(const std::string& errorCode);
  void retryUnlessBlocked(const std::string& errorCode, Callback<> attempt);

  /// Tells the player once when the save or the server's data cannot be opened, when the save lost
  /// its account or cannot be written.
  void watchTheSave(const std::optional<FileFault>& serverFault);
  void tellTheLostAccount();
  void logIn();
  void onLoggedIn();
  void loadProducts();
  void onSuspend();
  void onResume();

  void openUrl(const std::string& address);
  void linkAccount(const std::string& vkrUserId, const std::string& vkrUserToken);
  void transferCoins(const std::string& vkrUserId, const std::string& vkrUserToken);
  void tell(const std::string& message);

  Game& game_;
  User& user_;
  std::string launchUrl_;
  Scope scope_;
};

}  // namespace zq
