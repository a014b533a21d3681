// The overlay of the running point campaign.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> POINT_CAMPAIGN_SCENE{"scene.point_campaign"};

void definePointCampaignScene(class Game& game);

}  // namespace zq
