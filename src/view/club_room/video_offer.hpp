// The rewarded videos of the club room.
#pragma once

#include <string>

#include "core/scope.hpp"

namespace zq {

class Ui;

/// Plays one. When it brings no reward the player is told so, unless there was no video and
/// `onNoFill` is given.
void playRewardedVideo(Ui& ui, Scope& owner, const std::string& placement, Callback<> onReward,
                       Callback<> onNoFill = {});

}  // namespace zq
