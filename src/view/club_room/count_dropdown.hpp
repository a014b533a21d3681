// The select box in which a number of souvenirs is picked.
#pragma once

#include "view/widget/dropdown.hpp"

namespace zq {

class CountDropdown : public Dropdown {
public:
  CountDropdown(Ui& ui, Vec2 place, Callback<int> onPick)
      : Dropdown(ui, {.x = place.x,
                      .y = place.y,
                      .width = 240,
                      .height = 52,
                      .label = ui.tr("▼ 個数を選択"),
                      .listHeight = 208}),
        onPick_(std::move(onPick)) {}

  /// Offers 1 to `max`, and forgets what was picked.
  void setCounts(int max, std::optional<int> preselected = {}) {
    close();
    removeElements();
    std::vector<Element> counts;
    for (int count = 1; count <= max; ++count) {
      counts.push_back({.text = tr("%d個", count),
                        .value = std::to_string(count),
                        .fontSize = 26,
                        .selected = count == preselected,
                        .action = [this, count] { onPick_(count); }});
    }
    setElements(counts);
  }

  /// 0 while none is picked.
  int count() const { return parseInteger(selectedValue().value_or("")).value_or(0); }

private:
  Callback<int> onPick_;
};

}  // namespace zq
