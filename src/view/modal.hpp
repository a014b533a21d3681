// The game's one modal dialog, above every scene.
#pragma once

#include <vector>

#include "view/popup.hpp"

namespace zq {

/// Texts are shown as given. Without buttons it is a wait message, which only `hide` closes.
struct ModalOptions {
  std::string title;
  std::string message;
  std::vector<std::string> buttonLabels;
  /// Gets the button's number, from 1, once the modal is gone.
  Callback<int> buttonListener;
  Callback<> onShown;
  Callback<> onHidden;
  PopupEffect effect = PopupEffect::fade;
  Vec2 position = CONTENT_CENTER;
  double width = 640;
  double height = 360;
  Color bgColor = DIMMING;
  double paddingX = 40;
  double paddingBottom = 40;
  double buttonWidth = 160;
  double buttonHeight = 70;
  std::optional<double> buttonY;
};

/// At most one is open: asking for another first fades the open one out. Calls made meanwhile take
/// effect in order, so a `hide` always closes the modal that was asked for last.
class Modal {
public:
  /// Makes a dialog's popup in the layer.
  using Builder = std::function<Popup&(View& layer)>;

  explicit Modal(View& layer) : layer_(layer) {}

  /// The callbacks belong to `owner`; the modal itself stays until it is closed. Answers the
  /// popup, or null while another modal has yet to go.
  Popup* show(Scope& owner, ModalOptions options);
  /// A message with the one button "閉じる".
  void showNotice(Scope& owner, std::string message, Callback<> onClosed = {});
  /// "しばらくお待ち下さい...", which only `hide` closes. Answers its number for `hideIfLast`.
  int showWaitMessage(Scope& owner, Callback<> onShown = {});
  /// Opens a dialog of another make. It consumes every key.
  void open(Builder build, Callback<> onHidden = {});

  /// With nothing open it does nothing, and does not complete. Guard `onComplete` by your scope.
  void hide(const PopupTransition& transition = {});
  /// Closes the modal of that number unless another has been asked for since, which took its place.
  void hideIfLast(int number);
  /// What a dialog's button does: closes, then calls back. Only the first answer counts.
  void answer(Callback<> onClosed);

  /// The open modal, also while it fades.
  Popup* instance() const { return instance_; }
  bool isOpen() const { return instance_ != nullptr; }

private:
  /// False while another modal has yet to go.
  bool showAsked(ModalOptions options);
  void openAsked(Builder build, Callback<> onHidden);
  bool deferUntilFree(Callback<> retry);
  void present(Popup& popup, const PopupTransition& transition, Callback<> onHidden,
               KeyStack::Listener keys);
  void finishClosing();

  View& layer_;
  Popup* instance_ = nullptr;
  Scope keys_ = layer_.scope().child();
  bool isClosing_ = false;
  Callback<> onHidden_;
  std::vector<Callback<>> afterClosing_;
  /// How many of those will open another modal.
  int waitingCount_ = 0;
  /// How many modals have been asked for.
  int asked_ = 0;
};

}  // namespace zq
