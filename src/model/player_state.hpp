// Everything that exists once per database: the save and the models that live in it.
#pragma once

#include <string>

#include "core/instances.hpp"
#include "util/database.hpp"

namespace zq {

/// What exists once per run and models may use.
struct Services {
  Scheduler& scheduler;
  const class Clock& clock;
  class Random& random;
  class FileLoader& files;
  struct Settings& settings;
  class Analytics& analytics;
  class Translator& translator;
  class System& system;
  class Network& network;
};

/// Makes each model on first use and destroys them in the reverse order. An accessor is defined
/// beside its model:
///
///     Wallet& PlayerState::wallet() {
///       return model<Wallet>(db, services.analytics);
///     }
class PlayerState {
public:
  PlayerState(const Services& services, const Path& documents, std::string dbName);
  PlayerState(const PlayerState&) = delete;

  const Services services;
  Database db;

  // The account.
  class User& user();
  class SocialNetwork& socialNetwork();

  // Wallet, items and rewards.
  class Wallet& wallet();
  class ItemBag& itemBag();
  class ProductItemBag& productItemBag();
  class EventRewardBag& eventRewardBag();
  class LoginBonuses& loginBonuses();
  class Achievements& achievements();
  class Vips& vips();

  // Characters.
  class Characters& characters();
  class CharacterLogs& characterLogs();

  // Story progress.
  const struct Chapters& chapters(const std::string& episodeId);
  /// An empty id stands for the main episode, with a warning.
  class GameProgress& gameProgress(const std::string& episodeId);
  class GameManager& gameManager();
  class EarlyClear& earlyClear();
  /// An episode's dialogue: large, so it is built only once.
  const struct Lines& lines(const std::string& episodeId);

  // The club room.
  class Birthdays& birthdays();
  class JobTimer& jobTimer();
  class ClubRoomSelfAds& clubRoomSelfAds();

  // Bonds and campaigns.
  class KizunaEvents& kizunaEvents();
  class CharaLevelActor& charaLevelActor();
  class PointCampaigns& pointCampaigns();

  // Preferences and tutorials.
  class Preference& preference();
  class Tutorial& tutorial();

private:
  template <class Model, class... Args>
  Model& model(Args&&... args) {
    return modelFor<Model>({}, args...);
  }

  /// One model for each key, such as an episode id. A saved document of the wrong shape loses the
  /// values that its model cannot read, and keeps the rest.
  template <class Model, class... Args>
  Model& modelFor(const std::string& key, Args&&... args) {
    while (true) {
      try {
        return models_.get<Model>(key, args...);
      } catch (const JsonError& error) {
        if (!db.leaveOut(error)) {
          throw;
        }
      }
    }
  }

  Instances models_;
};

}  // namespace zq
