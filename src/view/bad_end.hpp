// The card that covers a part after a fatal choice.
#pragma once

#include "view/view.hpp"

namespace zq {

/// Made hidden. A tap closes it, but only once its words have appeared.
class BadEndView : public View {
public:
  explicit BadEndView(Ui& ui);

  /// `onHideStart` is called at the tap, `onComplete` when the card has gone.
  void show(Callback<> onHideStart, Callback<> onComplete = {});
  void hide();

private:
  TapFilter& touchLayer_ = add<TapFilter>({});
  View& picture_ = addGroup();
  Image& background_ = picture_.addImage("image/ui/bg/bg_blue.jpg",
                                         {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  Text& words_ = picture_.addText("BAD END", {.fontSize = 80});
  bool canTap_ = false;
  Callback<> onHideStart_;
  Callback<> onComplete_;
};

}  // namespace zq
