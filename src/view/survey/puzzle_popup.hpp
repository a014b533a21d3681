// What the investigation's two puzzles share.
#pragma once

#include "core/log.hpp"
#include "view/item_list_popup.hpp"

namespace zq {

/// A panel with a way to the evidence. Closing it, or Escape, leaves the puzzle unanswered.
class PuzzlePopup : public CommonPopup {
public:
  void hide();

protected:
  PuzzlePopup(Ui& ui, const ProductItemBag& itemBag, const std::string& bgSheet, Vec2 itemButtonAt);

  /// `answerRight` is what Enter does for developers.
  void open(std::vector<Item> items, Callback<> answerRight);
  /// Warns when the picture is missing.
  void addPicture(const std::string& path, const Placement& placement);
  /// The evidence list has opened over the puzzle, or closed.
  virtual void setCovered(bool) {}

  /// Hands the answer over once; a popup shown without a listener says so.
  template <class Listener, class... Values>
  static void handOver(Listener& onInput, const Values&... values) {
    if (!onInput) {
      log::print("onInput リスナーを設定してください");
    }
    onInput.callOnce(values...);
  }

  View& controls_ = fg.addGroup();
  /// What belongs to one puzzle.
  View& puzzleArea_ = fg.addGroup();

private:
  ItemListPopup& itemList_;
  std::vector<Item> items_;
};

}  // namespace zq
