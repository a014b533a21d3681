#include "model/club_room/birthday.hpp"

#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "extension/read_reply.hpp"
#include "model/achievement.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

constexpr Duration LOAD_RETRY = 1000ms;

Birthday::Milestone readMilestone(const JsonReader& json) {
  return {json["presentNum"].integer(), json["achievementId"].text()};
}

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
    : player_(player), document_(player.db, "birthday"), scope_(player.services.scheduler) {}

void Birthdays::load() {
  if (!std::exchange(isLoading_, true)) {
    fetch();
  }
}

void Birthdays::fetch() {
  const auto retry = [this] { scope_.after(LOAD_RETRY, [this] { fetch(); }); };
  if (!player_.user().isLoggedIn()) {
    retry();
    return;
  }
  player_.services.network.tryGet(scope_, "/birthday", {}, [this, retry](const Reply& reply) {
    auto birthdays =
        readReply(reply, [](const JsonReader& json) { return json["data"].list(Birthday::read); });
    if (birthdays) {
      setData(std::move(*birthdays));
    } else {
      retry();
    }
  });
}

void Birthdays::setData(std::vector<Birthday> birthdays) {
  isLoading_ = false;
  data_ = std::move(birthdays);
  for (const JsonReader& saved : document_.read().items()) {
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
    if (presentNum <= birthday->giftedNum) {
      reached.push_back(achievementId);
    }
  }
  player_.achievements().achieve(scope_, reached);
  return reached;
}

}  // namespace zq
