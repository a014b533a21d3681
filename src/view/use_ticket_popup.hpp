// The question before a part that costs lives.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class User;
class Wallet;

/// It spends nothing itself. While it is up, it follows the lives and the tickets.
class UseTicketPopup : public TitledPopup {
public:
  struct Request {
    /// What the part costs now.
    int lifeToUse = 0;
    /// Speaks of "this part" instead of "the next part".
    bool isPartSelect = false;
    Callback<> onUseLife;
    Callback<> onAddLife;
    Callback<> onCancel;
  };

  UseTicketPopup(Ui& ui, User& user, Wallet& wallet);

  void show(Request request);
  void hide();

private:
  void setLife();
  void answer(const Callback<>& choice);
  bool onKey(const KeyEvent& key);

  User& user_;
  Wallet& wallet_;
  Request request_;
  /// Lasts until the fade-out has ended.
  Scope keys_ = scope().child();

  Text& message_ = fg.addText("", {.y = -140, .fontSize = 30, .maxWidth = 840});
  NineSlice& price_ = fg.addPanel("3x3_bg_price.png", {.y = -50, .width = 220, .height = 80});
  Image& icon_ = fg.addFrame(atlas::COMMON, "icon_life", {.x = -60, .y = -50, .scale = 0.28});
  Text& lives_ = fg.addText("", {.x = 30, .y = -50, .fontSize = 36});
  Button& plus_ = fg.addFrameButton(
      atlas::COMMON, "btn_plus",
      {.x = 150, .y = -50, .scale = 0.3, .onTap = [this] { request_.onAddLife(); }});
  Button& ticket_ = fg.addButton(
      "3x3_bg1.png",
      {.y = 45, .width = 400, .fontSize = 22, .onTap = [this] { request_.onAddLife(); }});
  Button& cancel_ =
      fg.addButton("3x3_btn_cancel.png", {.x = -190,
                                          .y = 160,
                                          .width = 300,
                                          .height = 80,
                                          .label = tr("パート一覧に戻る"),
                                          .onTap = [this] { answer(request_.onCancel); }});
  Button& proceed_ =
      fg.addButton("3x3_btn_ok_pink.png", {.x = 190,
                                           .y = 160,
                                           .width = 300,
                                           .height = 80,
                                           .label = tr("消費して進む"),
                                           .fontSize = 28,
                                           .onTap = [this] { answer(request_.onUseLife); }});
};

}  // namespace zq
