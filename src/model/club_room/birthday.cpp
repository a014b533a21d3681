/*
 * Fetches the birthdays from the server, lays the saved gift counts over them and counts further
 * gifts. `load` starts a fetch, `setData` takes the answer and emits `loaded`, and until then the
 * lookups find nothing and `gift` has no effect. The save holds only counts, keyed by birthday id.
 */
#include "model/club_room/birthday.hpp"

#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "model/achievement.hpp"
#include "model/player_state.hpp"
#include "model/server_load.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr Duration LOAD_RETRY = 1000ms;

Birthday::Milestone readMilestone(const JsonReader& json) {
  return {json["presentNum"].integer(), json["achievementId"].text()};
}

// The capture copies the views, not their text, so the predicate must be used while the caller's
// strings live.
auto isFor(std::string_view presentId, std::string_view charaId) {
  return [=](const Birthday& birthday) {
    return birthday.presentId == presentId && birthday.charaId == charaId;
  };
}

}  // namespace

Birthday Birthday::read(const JsonReader& json) {
  return {.id = json["id"].text(),
          .presentId = json["presentId"].text(),
          .charaId = json["charaId"].text(),
          .startAt = json["startAt"].text(""),
          .endAt = json["endAt"].text(""),
          .achievements = json["achievements"].list(readMilestone)};
}

Json Birthday::toJson() const {
  return {{"id", id}, {"giftedNum", giftedNum}};
}

Birthdays& PlayerState::birthdays() {
  return model<Birthdays>(*this);
}

Birthdays::Birthdays(PlayerState& player)
    : player_(player),
      document_(player.db, "birthday", DocumentKind::list),
      scope_(player.services.scheduler) {}

void Birthdays::load() {
  if (loading_.join()) {
    fetch();
  }
}

void Birthdays::fetch() {
  loadUntilRead(
      scope_, player_.services.network, player_.user(),
      {.path = "/birthday", .isAuthorized = false, .retryDelay = LOAD_RETRY},
      [](const JsonReader& json) { return json["data"].list(Birthday::read); },
      [this](std::vector<Birthday> birthdays) { setData(std::move(birthdays)); });
}

void Birthdays::setData(std::vector<Birthday> birthdays) {
  loading_.end();
  // The old list is replaced, so pointers that the lookups gave before a reload must not be kept.
  data_ = std::move(birthdays);
  for (const JsonReader& saved : document_.read().items()) {
    // Counts start at 0 and are filled in by id. A saved count whose birthday is not in the list
    // is passed over, and the next `gift` writes the save without it.
    if (Birthday* birthday = findBy(data_, &Birthday::id, saved["id"].text(""))) {
      birthday->giftedNum = saved["giftedNum"].integer(0);
    }
  }
  loaded.emit();
}

const Birthday* Birthdays::findById(std::string_view id) const {
  return findBy(data_, &Birthday::id, id);
}

const Birthday* Birthdays::findByPresentAndChara(std::string_view presentId,
                                                 std::string_view charaId) const {
  return findIf(data_, isFor(presentId, charaId));
}

std::vector<const Birthday*> Birthdays::findByCharaIds(
    const std::vector<std::string>& charaIds) const {
  return selectIf(data_,
                  [&](const Birthday& birthday) { return contains(charaIds, birthday.charaId); });
}

std::vector<std::string> Birthdays::gift(std::string_view presentId, std::string_view charaId,
                                         int count) {
  Birthday* birthday = findIf(data_, isFor(presentId, charaId));
  if (!birthday) {
    return {};
  }
  birthday->giftedNum += count;
  document_.write(toJsonList(data_));
  std::vector<std::string> reached;
  for (const auto& [presentNum, achievementId] : birthday->achievements) {
    // Milestones passed by earlier gifts are included again: with milestones at 1, 5 and 10 and 3
    // already given, a gift of 4 makes 7 and answers those at 1 and 5.
    if (presentNum <= birthday->giftedNum) {
      reached.push_back(achievementId);
    }
  }
  player_.achievements().achieve(scope_, reached);
  return reached;
}

}  // namespace zq
