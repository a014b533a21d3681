// Asks the question of a choice set.
#pragma once

#include "model/item.hpp"
#include "model/survey/choice.hpp"
#include "view/item_list_popup.hpp"
#include "view/survey/item_button.hpp"

namespace zq {

/// The answers are shuffled, and wait a second before they can be tapped.
class ChoicePopup : public View {
public:
  struct ShowOptions {
    Callback<const Choice&> onSelect;
    Callback<> onShown;
    /// Also before `onSelect`.
    Callback<> onHidden;
    /// Whether Escape closes it unanswered. Not where the player could not ask again.
    bool canDismiss = true;
  };

  /// With an evidence list of its own, above its answers.
  ChoicePopup(Ui& ui, const ProductItemBag& itemBag);
  /// With the owner's evidence list, which can then lie above what the owner puts over the popup.
  ChoicePopup(Ui& ui, ItemListPopup& itemList);

  /// `items` are what the evidence button lists.
  void show(const ChoiceSet& choiceSet, std::vector<Item> items, ShowOptions options);
  void hide();

  TapFilter& filter = add<TapFilter>({.color = {0, 0.8}});
  Text& question = addText("", {.y = -170, .fontSize = 28, .width = 860, .align = Align::center});

private:
  void addAnswer(const Choice& choice, double y);
  void select(Choice choice);
  bool onKey(const KeyEvent& key);

  View& answers_ = addGroup();

public:
  Button& itemButton = addItemButton(*this, {-540, -220}, [this] { itemList_.show(items_); });

private:
  ItemListPopup& itemList_;
  ShowOptions options_;
  std::vector<Item> items_;
  /// In the order in which they are shown.
  std::vector<Choice> choices_;
  Scope shown_ = scope().child();
};

}  // namespace zq
