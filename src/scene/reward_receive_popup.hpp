// The overlay that announces rewards, one page each. It grants nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct RewardReceivePopupParams {
  static RewardReceivePopupParams fromTexts(const SceneTexts& texts) {
    return {textList(texts, "charaStoryIds"), textList(texts, "costumeIds"),
            textList(texts, "conversationIds"), textList(texts, "stillIds")};
  }

  std::vector<std::string> charaStoryIds;
  std::vector<std::string> costumeIds;
  std::vector<std::string> conversationIds;
  std::vector<std::string> stillIds;
  /// The type of each: "fanbook" or "achievement".
  std::optional<std::vector<std::string>> earlyBonuses;
  /// The way back from the journal or the locker room, should the player leave for them.
  Callback<> onBack;
  /// Runs once the overlay has hidden, whatever hid it.
  Callback<> onComplete;
};

inline constexpr SceneId<RewardReceivePopupParams> REWARD_RECEIVE_POPUP_SCENE{
    "scene.reward_receive_popup"};

void defineRewardReceivePopupScene(class Game& game);

}  // namespace zq
