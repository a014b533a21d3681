// The records of bond events, and the arithmetic of their levels.
#include "model/kizuna_event.hpp"

#include "core/lists.hpp"

namespace zq {
namespace {

SkillCard readCard(const JsonReader& json) {
  return {json["cardId"].text(), json["name"].text(""), json["image"].text("")};
}

Ranking::Rank readRank(const JsonReader& json) {
  return {.rankNum = json["rankNum"].integer(0),
          .userId = json["userId"].text(""),
          .userName = json["userName"].maybeText(),
          .point = json["point"].integer(0),
          .iconCharaId = json["iconCharaId"].maybeText(),
          .isVip = json["isVip"].flag()};
}

// Without a `maxRank` the band is open-ended, so the value stays an optional and gets no default
// number.
RankingReward readBand(const JsonReader& json) {
  return {.minRank = json["minRank"].integer(1),
          .maxRank = json["maxRank"].maybeInteger(),
          .achievementId = json["achievementId"].maybeText(),
          .goods = json["goods"].maybe(Goods::read)};
}

}  // namespace

// Only the key of the story list varies: `BondReward` passes "storyIds" and `Level` passes
// "characterStoryIds". The other four lists have the same key in both.
BondGifts BondGifts::read(const JsonReader& json, std::string_view storiesKey) {
  return {.characterStoryIds = json[storiesKey].texts(),
          .costumeIds = json["costumeIds"].texts(),
          .conversationIds = json["conversationIds"].texts(),
          .stillIds = json["stillIds"].texts(),
          .unlockCharacterIds = json["unlockCharacterIds"].texts()};
}

// Counts ids, not kinds of gift: two costumes and one still make 3. An id that is listed twice
// counts twice.
int BondGifts::count() const {
  return sizeOf(characterStoryIds) + sizeOf(costumeIds) + sizeOf(conversationIds) +
         sizeOf(stillIds) + sizeOf(unlockCharacterIds);
}

BondReward BondReward::read(const JsonReader& json) {
  return {BondGifts::read(json, "storyIds"), json["id"].text()};
}

Goods Goods::read(const JsonReader& json) {
  return {json["rewardTitle"].text(""), json["formUrl"].text("")};
}

// The values are matched by position, the `BondGifts` base first and then the members as they are
// declared. A new or moved member of `Level` has to be moved here too, because neighbours of the
// same type would swap without an error.
Level Level::read(const JsonReader& json) {
  return {BondGifts::read(json, "characterStoryIds"),
          json["level"].integer(),
          json["pointCondition"].integer(),
          json["goods"].maybe(Goods::read),
          json["achievementId"].maybeText(),
          json["rewardTitle"].text(""),
          json["formUrl"].maybeText(),
          json["featuredReward"].flag(),
          json["descriptionUrl"].maybeText()};
}

KizunaGroup KizunaGroup::read(const JsonReader& json) {
  return {.eventGroupId = json["eventGroupId"].text(),
          .name = json["name"].text(""),
          .isDefault = json["isDefault"].flag(),
          .startAt = json["startAt"].maybeText(),
          .endAt = json["endAt"].maybeText(),
          .image1 = json["image1"].text(""),
          .image2 = json["image2"].text("")};
}

Ranking Ranking::read(const JsonReader& json) {
  // A `myRank` object may come without a `rankNum`. That counts as not having taken part, since
  // `readRank` would otherwise turn it into a rank of 0.
  const JsonReader mine = json["myRank"];
  return {.isClosed = json["isClosed"].flag(),
          .ranks = json["ranks"].list(readRank),
          .myRank = mine["rankNum"].exists() ? mine.maybe(readRank) : std::nullopt,
          .joinNum = json["joinNum"].integer(0),
          .myReward = json["myReward"].maybe(BondReward::read)};
}

RankingRewards RankingRewards::read(const JsonReader& json) {
  return {json["eventId"].text(), json["rewards"].list(readBand)};
}

KizunaEvent KizunaEvent::read(const JsonReader& record) {
  // The record wraps the event's own fields in "event", while the player's `sumPoint` lies beside
  // it and is read from the outer object.
  const JsonReader json = record["event"];
  return {.eventId = json["eventId"].text(),
          .eventGroupId = json["eventGroupId"].text(),
          .name = json["name"].text(""),
          .startAt = json["startAt"].maybeText(),
          .endAt = json["endAt"].maybeText(),
          .isClosed = json["isClosed"].flag(),
          .charaId = json["charaId"].text(),
          .thumbnail = json["thumbnail"].text(""),
          .levels = json["levels"].list(Level::read),
          .skillCards = json["skillCards"].list(readCard),
          .point = record["sumPoint"].integer(0)};
}

// Takes the last level whose threshold is reached, so `levels` must be in rising order of
// `pointCondition`. With thresholds of 100 and 300, 250 points give the first level, 300 the
// second, and 99 none. The result points into `levels`.
const Level* KizunaEvent::getLevelAtPoint(int points) const {
  const auto reached =
      selectIf(levels, [&](const Level& level) { return level.pointCondition <= points; });
  return reached.empty() ? nullptr : reached.back();
}

// The 0 for "no level yet" lets `getNextPointCondition` reach level 1 by adding one.
int KizunaEvent::levelNumberAt(int points) const {
  const Level* level = getLevelAtPoint(points);
  return level ? level->level : 0;
}

const Level* KizunaEvent::findByLevel(int number) const {
  return findBy(levels, &Level::level, number);
}

// Finds the level by its number and not by its place in the list.
std::optional<int> KizunaEvent::getPointConditionByLevel(int number) const {
  const Level* level = findByLevel(number);
  return level ? std::optional(level->pointCondition) : std::nullopt;
}

std::optional<int> KizunaEvent::getCurrentPointCondition() const {
  return getPointConditionByLevel(levelNumberAt(point));
}

// Relies on level numbers that run without gaps from 1. After the highest one the lookup finds
// nothing, which is how the top level is recognised.
std::optional<int> KizunaEvent::getNextPointCondition() const {
  return getPointConditionByLevel(levelNumberAt(point) + 1);
}

std::optional<PointStatus> KizunaEvent::getPointStatus() const {
  const std::optional<int> next = getNextPointCondition();
  if (!next) {
    return std::nullopt;
  }
  // Below the first level there is no current threshold, so progress is measured from 0 points.
  const int from = getCurrentPointCondition().value_or(0);
  const int max = *next - from;
  const int current = point - from;
  // With thresholds of 100 and 300 and 250 points, max is 200, current 150, shortage 50 and
  // percent 0.75. The 1.0 keeps the division from being done in integers, and two equal thresholds
  // give 1 instead of a division by zero.
  return PointStatus{max, current, max - current, max > 0 ? 1.0 * current / max : 1};
}

KizunaEvent::Status KizunaEvent::getStatus(const Clock& clock) const {
  // Dates are compared as texts, so the clock's format must sort in the same way as the server's
  // `startAt` and `endAt`. An event still counts as started at the exact moment of `endAt`.
  const std::string now = clock.format(clock.now());
  if (!isStarted(now)) {
    return ST_NOT_STARTED;
  }
  if (!isEnded(now)) {
    return ST_STARTED;
  }
  // `isClosed` matters only once the end has passed; a running event reports ST_STARTED whatever
  // the flag says.
  return isClosed ? ST_CLOSED : ST_ENDED;
}

}  // namespace zq
