#include "scene/point_campaign.hpp"

#include "model/point_campaign.hpp"
#include "scene/container_scene.hpp"
#include "scene/point_campaign_popups.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

/// It leaves as soon as it has nothing to show, so that it never blocks the screen beneath.
class PointCampaignScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void didShow() override {
    player.pointCampaigns().load(
        visit, [this] { showRunningCampaign(); }, leave_);
  }

  void showRunningCampaign() {
    if (const auto running = player.pointCampaigns().getActiveCampaigns(); running.size() == 1) {
      popups_.showDetail(*running.front(), leave_);
    } else {
      ui.modal.showNotice(visit, tr("現在開催中のイベントはありません"), leave_);
    }
  }

  Callback<> leave_ = [this] { closeOverlay(); };
  PointCampaignPopups popups_{game, container};
};

}  // namespace

void definePointCampaignScene(Game& game) {
  defineScene<PointCampaignScene>(game, POINT_CAMPAIGN_SCENE);
}

}  // namespace zq
