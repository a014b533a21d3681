// The trial's question that is answered by presenting a piece of evidence.
#pragma once

#include "model/item.hpp"
#include "view/view.hpp"

namespace zq {

/// The player may look at any number of items before presenting one.
class EvidenceChoiceView : public View {
public:
  explicit EvidenceChoiceView(Ui& ui);

  void show(const std::vector<Item>& items, const std::string& question,
            Callback<const Item&> onSelectEvidence);
  void hide();

private:
  void layOutRow(const std::vector<Item>& items);
  void fitRow();
  void confirm(const Item& item);

  TapFilter& filter_ = add<TapFilter>({});
  Image& band_ =
      addImage("image/ui/black.png",
               {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 400, .anchorY = 1});
  Text& question_ = addText("", {.y = 40, .fontSize = 36, .maxWidth = 1200});
  View& row_ = addGroup(0, 190);
  View& confirmations_ = addGroup();
  Callback<const Item&> onSelectEvidence_;
};

}  // namespace zq
