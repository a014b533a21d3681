// The popup that stamps today's daily bonus.
#pragma once

#include "model/login_bonus.hpp"
#include "view/popup.hpp"

namespace zq {

struct Character;

/// It pays nothing itself. Everything on it is made anew for each showing.
class LoginBonusPopup : public View {
public:
  struct Request {
    std::vector<LoginBonus> bonuses;
    LoginBonus todayBonus;
    const Character* leftChara = nullptr;
    const Character* rightChara = nullptr;
    Callback<> onHidden;
    /// The place to pay the money a second time.
    Callback<> onSuccessRewardedVideo;
  };

  explicit LoginBonusPopup(Ui& ui) : View(ui) {}

  void show(Request request);
  void hide();

private:
  void addCharacter(const Character* chara, double x);
  void addCell(const LoginBonus& bonus, double x);
  void stampToday(View& cell);
  void markNext(View& cell);
  void addButtons();
  void rewardConfirmPopup();
  void watchVideo();

  Request request_;
  Weak<View> content_;
};

}  // namespace zq
