// What all popups share: two layers and the transitions between hidden and shown.
#pragma once

#include "extension/key_stack.hpp"
#include "view/view.hpp"

namespace zq {

inline constexpr const char* NEON_PANEL = "3x3_bg_with_line_neon.png";
inline constexpr Color DIMMING{0, 0.8};

enum class PopupEffect {
  fade,
  /// For showing.
  fromTop,
  /// For showing: the panel comes in from the left.
  slideLeft,
  /// For hiding.
  zoomOut,
};

struct PopupTransition {
  PopupEffect effect = PopupEffect::fade;
  Callback<> onComplete;
};

/// Made hidden. A hidden popup stays in its parent for reuse and takes no touches.
class Popup : public View {
public:
  explicit Popup(Ui& ui, Color bgColor = DIMMING);

  /// Showing again drops a hide that is under way, with its completion.
  void show(const PopupTransition& transition = {});
  void hide(const PopupTransition& transition = {});
  /// From the start of `show` to the start of `hide`.
  bool isShown() const { return isShown_; }

  /// Takes keys from now until the popup starts to hide. Call it at each showing.
  void listenToKeys(KeyStack::Listener listener);

  /// The dimming layer, which swallows every touch.
  View& bg = addGroup();
  /// The panel and everything on it.
  View& fg = addGroup();

protected:
  /// Cancelled when the popup starts to hide.
  Scope shown_ = scope().child();

private:
  bool isShown_ = false;
};

}  // namespace zq
