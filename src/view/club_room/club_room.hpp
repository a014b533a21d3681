// The controls of the club room's hub.
#pragma once

#include "view/club_room/job_button.hpp"
#include "view/club_room/slide_show.hpp"

namespace zq {

class ClubRoomView : public View {
public:
  struct Options {
    Callback<> onTapMainStory;
    Callback<> onTapMall;
    Callback<> onTapFriendPointBtn;
    Callback<> onTapJournal;
    Callback<> onTapChangeChara;
    Callback<> onTapChangeBg;
    Callback<> onTapProfile;
    Callback<> onTapPresentBox;
    Callback<> onTapPartTimeJob;
    Callback<> onReceiveTimeJobReward;
    /// After the video that shortens the job.
    Callback<> onShortenBtn;
    Callback<const ClubRoomSelfAd&> onTapAd;
  };

  ClubRoomView(Ui& ui, const Options& options);

  /// For when the hub is left.
  void hide();
  void setAds(const ClubRoomSelfAds& ads);
  /// At 0 the badge is hidden.
  void setPresentNum(int number);

  JobButton& jobButton;

private:
  Button& addLabelledButton(const std::string& control, const ButtonOptions& options);
  void addMainStoryButton(const Callback<>& onTap);
  void addPresentBoxButton(const Callback<>& onTap);
  void onShorten();

  SlideShow& mainAds_;
  SlideShow& subAds_;
  Callback<> onShortenBtn_;
  Timer toMainStory_;
  View* badge_ = nullptr;
  Text* badgeNumber_ = nullptr;
};

}  // namespace zq
