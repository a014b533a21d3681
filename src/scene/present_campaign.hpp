// The overlay of the giveaways.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> PRESENT_CAMPAIGN_SCENE{"scene.present_campaign"};

void definePresentCampaignScene(class Game& game);

}  // namespace zq
