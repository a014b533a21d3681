// A panel that shows the game's own ads in turn.
#pragma once

#include "model/club_room/self_ads.hpp"
#include "view/view.hpp"

namespace zq {

/// Hidden until it has an ad.
class SlideShow : public View {
public:
  struct Options {
    Placement panel;
    /// From the panel's centre.
    Placement picture;
    bool hasDots = false;
    Callback<const ClubRoomSelfAd&> onTap;
  };

  SlideShow(Ui& ui, const Options& options);

  /// An empty list changes nothing.
  void setAds(ClubRoomSelfAds::List ads);

private:
  void showNext();

  Options options_;
  ClubRoomSelfAds::List ads_;
  /// From 1; 0 before the first.
  int position_ = 0;
  Timer rotation_;
  NineSlice& panel_ = addPanel("3x3_white_edge.png",
                               {.width = options_.panel.width, .height = options_.panel.height});
  View& slide_ = addGroup();
};

}  // namespace zq
