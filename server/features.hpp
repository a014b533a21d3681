// The features of the game server, each in a file of its own under features/.
#pragma once

namespace zq::server {

class Api;

// The game's frame.
void addVersions(Api& api);
void addPages(Api& api);

// The account.
void addAccounts(Api& api);
void addHandover(Api& api);
void addAccountLink(Api& api);
void addNotificationSettings(Api& api);

// Coins and rewards.
void addCoins(Api& api);
void addPresents(Api& api);
void addAchievements(Api& api);

// The club room, bonds and campaigns.
void addBirthdays(Api& api);
void addBonds(Api& api);
void addLottery(Api& api);

// Stand-ins for outside services.
void addAds(Api& api);
void addReports(Api& api);
void addPush(Api& api);
void addSocialNetwork(Api& api);

inline void addFeatures(Api& api) {
  addVersions(api);
  addPages(api);

  addAccounts(api);
  addHandover(api);
  addAccountLink(api);
  addNotificationSettings(api);

  addCoins(api);
  addPresents(api);
  addAchievements(api);

  addAds(api);
  addBirthdays(api);
  addBonds(api);
  addLottery(api);

  addReports(api);
  addPush(api);
  addSocialNetwork(api);
}

}  // namespace zq::server
