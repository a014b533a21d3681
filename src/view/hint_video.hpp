// The video that buys a hint or a free action.
#pragma once

#include "core/scope.hpp"

namespace zq {

class Ui;

inline constexpr const char* HINT_PLACEMENT = "ヒント";

/// A video that ends without its reward is followed by a notice; then nothing is called.
void watchHintVideo(Ui& ui, Scope& owner, Callback<> onReward);

}  // namespace zq
