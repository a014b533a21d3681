// The fanfare after a part has been won.
#pragma once

#include "view/view.hpp"

namespace zq {

class SpineHelper;

/// Made hidden. A tap closes it; so does Enter, once the words have come in.
class PartClearAnimation : public View {
public:
  explicit PartClearAnimation(Ui& ui);

  void show(Callback<> onHidden);
  /// Stops at once, without calling back.
  void stop();

private:
  void finish();

  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.5}, .onTap = [this] { finish(); }});
  SpineHelper& words_;
  Callback<> onHidden_;
  Scope shown_ = scope().child();
};

}  // namespace zq
