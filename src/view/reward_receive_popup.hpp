// One reward at a time: a headline, a picture, stars, and the way to where it can be used.
#pragma once

#include "view/button.hpp"

namespace zq {

class SpineHelper;

struct RewardPage {
  std::string headline;
  std::string subMessage;
  std::string contentLabel;
  /// Draws the picture around the origin.
  Callback<View&> drawPicture;
  /// A frame of the character icons, shown beside the headline.
  std::optional<std::string> charaIcon;
  bool isNew = false;
  std::optional<int> rarity;
  bool playsSound = false;
  bool hasConfetti = false;
  /// Hears whether further pages are waiting.
  Callback<bool> onTapContent;
};

class ReceivePopup : public View {
public:
  explicit ReceivePopup(Ui& ui);

  /// `onComplete` runs when the last page is closed.
  void show(std::vector<RewardPage> pages, Callback<> onComplete);
  void next();
  void hide();

private:
  SpineHelper& addEffect(const char* skeleton, double y);
  void showPage(const RewardPage& page);
  void showStarAnim(int rarity);

  std::vector<RewardPage> queue_;
  Callback<> onComplete_;
  Timer starLoop_;

  View& backdrop_ = addGroup();
  SpineHelper& afterglow_ = addEffect("effect_afterglow", -130);
  View& picture_ = addGroup(0, -130);
  SpineHelper& sparkle_ = addEffect("effect_kirapachi", -130);
  NineSlice& panel_ =
      addPanel("3x3_bg_with_line_neon.png", {.y = 90, .width = 1060, .height = 130});
  Text& headline_ = addText("", {.y = 76, .fontSize = 30, .maxWidth = 820});
  Text& subMessage_ = addText("", {.y = 120, .fontSize = 20, .color = 0.7});
  View& charaIcon_ = addGroup();
  Image& newMark_ = addFrame(atlas::COMMON, "icon_new", {-490, 36});
  SpineHelper& stars_ = addEffect("effect_rarity_star", -12);
  SpineHelper& confetti_ = addEffect("effect_confetti", 0);
  Button& close_ =
      addButton("3x3_btn_cancel.png",
                {.x = -170, .y = 205, .width = 260, .height = 80, .fontSize = 26, .onTap = [this] {
                   next();
                 }});
  Button& content_ = addButton("3x3_btn_ok_pink.png",
                               {.x = 170, .y = 205, .width = 260, .height = 80, .fontSize = 26});
};

}  // namespace zq
