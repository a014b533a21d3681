// The episodes that the developer's tools go through.
#pragma once

#include "model/episode.hpp"

namespace zq {

inline constexpr const char* SHIPPED_EPISODES[] = {MAIN_EPISODE, "after_normal_end"};

}  // namespace zq
