// A campaign's results page, with confetti and music of its own.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

/// Made for one showing: closing it removes it and gives the music back.
class PointCampaignResult : public EffectView {
public:
  PointCampaignResult(Ui& ui, const std::string& resultUrl);

private:
  void celebrate();
};

}  // namespace zq
