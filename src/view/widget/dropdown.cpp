/*
 * Opens and closes a scrolling list of rows from a button and keeps the value of the applied
 * choice. The members list_ and label_ are initialised by addList and addFace, which read
 * options_, so options_ must stay declared before them; the constructor's body then fills the
 * list. A tap on a row and an element marked as selected both go through apply, which stores the
 * value and sets the label before it calls out.
 */
#include "view/widget/dropdown.hpp"

#include "platform/display/stage.hpp"

namespace zq {

Dropdown::Dropdown(Ui& ui, const Options& options) : View(ui), options_(options) {
  moveTo(options.x, options.y);
  setElements(options.elements);
}

void Dropdown::toggle() {
  list_.isVisible = !list_.isVisible;
}

void Dropdown::close() {
  list_.isVisible = false;
}

void Dropdown::setElements(const std::vector<Element>& elements) {
  list_.deleteAllRows();
  // Deleting the rows leaves the scroll position alone, so the new rows would otherwise appear
  // scrolled as far as the old ones were.
  list_.scrollToIndex(1);
  for (const Element& element : elements) {
    drawRow(list_.insertRow(element.height.value_or(options_.height)), element);
  }
}

void Dropdown::removeElements() {
  list_.deleteAllRows();
  selectedValue_.reset();
  label_.setText(options_.label);
}

/// The list's area keeps input from what lies beneath it, even while the list is closed.
TableView& Dropdown::addList() {
  const double width = options_.listWidth.value_or(options_.width);
  // With a button 60 high the list is 300 high and centred at (60 + 300) / 2 = 180, so its top
  // lies at 30, the button's lower edge.
  const double height = options_.listHeight.value_or(5 * options_.height);
  View& area = addGroup(options_.listX, options_.listY.value_or((options_.height + height) / 2));
  area.clip = area.add<TapFilter>({.width = width, .height = height}).bounds();
  TableView& list =
      area.add<TableView>({.y = 2, .width = width, .height = height, .hideScrollBar = false});
  list.isVisible = false;
  return list;
}

Text& Dropdown::addFace() {
  Rect& button = add<Rect>({.width = options_.width,
                            .height = options_.height,
                            .color = options_.fillColor,
                            .cornerRadius = options_.cornerRadius,
                            .strokeWidth = options_.strokeWidth,
                            .strokeColor = options_.strokeColor});
  button.name = "dropdown";
  button.swallowInput();
  button.touchListener = [this, &button](const Touch& touch) {
    const bool isPress = touch.phase == Touch::Phase::began;
    button.alpha = isPress ? 0.8 : 1;
    if (isPress) {
      // The focus ties the release to this button: a touch that began elsewhere does not toggle
      // the list, nor does one that ends outside the button.
      stage().input().setFocus(button);
    } else if (touch.phase == Touch::Phase::ended && stage().input().hasFocus(button) &&
               button.contentBounds().contains(touch.position)) {
      toggle();
    }
    return true;
  };
  return addText(options_.label, {.fontSize = options_.fontSize,
                                  .width = 0.8 * options_.width,
                                  .align = Align::center,
                                  .color = options_.labelColor});
}

void Dropdown::drawRow(Row& row, const Element& element) {
  const auto [width, height] = row.size;
  row.add<Rect>({row.centerX, row.centerY, width, height, options_.rowColor});
  row.add<Rect>({row.centerX, height - 0.5, width, 1, options_.lineColor});
  row.addText(element.text.value_or(""), {.x = row.centerX,
                                          .y = row.centerY,
                                          .fontSize = element.fontSize,
                                          .width = width - 20,
                                          .align = Align::center,
                                          .color = element.labelColor});
  // The element is captured by copy, because the caller's vector may be gone by the time of the
  // tap.
  row.setOnTap([this, element] {
    apply(element);
    close();
  });
  // If several elements are marked, each is applied in turn and the last one's value stays.
  if (element.selected) {
    apply(element);
  }
}

void Dropdown::apply(const Element& element) {
  // An element with neither value nor text clears the selected value; its action still runs.
  selectedValue_ = element.value ? element.value : element.text;
  if (element.text) {
    label_.setText(*element.text);
    options_.onSelected(element);
  }
  element.action();
}

}  // namespace zq
