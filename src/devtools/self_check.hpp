// The start-up mode that plays the whole story without a screen.
#pragma once

#include "model/chapter.hpp"
#include "model/part_start.hpp"
#include "model/player_state.hpp"
#include "util/analytics.hpp"

namespace zq {

class Fukubiki;
class FukubikiBoxes;

/// Plays every investigation, story and questioning through its actor with the right answers, then
/// draws the lottery. It has a player of its own, so the real save and analytics never hear of it.
class SelfCheckMode {
public:
  static constexpr char DB_NAME[] = "test";

  /// Empties the scratch database.
  SelfCheckMode(const Services& services, const Path& documents);
  ~SelfCheckMode();

  /// Throws at the first failed assertion. The lottery goes on later, when the server has answered.
  void run();

  PlayerState& player() { return player_; }

private:
  using PlayPart = void (SelfCheckMode::*)(const PartStart&);

  void runPass(std::string_view partType, PlayPart play);
  void playSurvey(const PartStart& part);
  void playStory(const PartStart& part);
  void playQuestion(const PartStart& part);
  void startLottery();
  void drawLottery();

  Analytics analytics_;
  PlayerState player_;
  std::unique_ptr<FukubikiBoxes> boxes_;
  std::unique_ptr<Fukubiki> lottery_;
  Scope scope_;
};

}  // namespace zq
