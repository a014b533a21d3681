// A point campaign's detail and results, wired the same way wherever they open.
#pragma once

#include "core/scope.hpp"

namespace zq {

class Game;
class PointCampaignDetail;
class View;
struct PointCampaign;

class PointCampaignPopups {
public:
  PointCampaignPopups(Game& game, View& parent);

  void showDetail(const PointCampaign& campaign, Callback<> onHidden = {});

private:
  Game& game_;
  View& layer_;
  PointCampaignDetail& detail_;
  Scope loading_;
};

}  // namespace zq
