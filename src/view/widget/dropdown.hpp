// A select box: a button that opens a list of choices below it.
#pragma once

#include "view/widget/table_view.hpp"

namespace zq {

class Dropdown : public View {
public:
  struct Element {
    /// Without a text, choosing it changes no label and is not announced.
    std::optional<std::string> text;
    std::optional<std::string> value;
    double fontSize = 30;
    Color labelColor = BLACK;
    /// The button's, by default.
    std::optional<double> height;
    /// Applied as soon as its row is drawn.
    bool selected = false;
    Callback<> action;
  };

  struct Options {
    /// The button's centre.
    double x = 0;
    double y = 0;
    double width = 300;
    double height = 60;
    Color fillColor;
    double cornerRadius = 6;
    double strokeWidth = 0;
    Color strokeColor;
    std::string label;
    double fontSize = 24;
    Color labelColor = BLACK;
    /// By default the list is as wide as the button, five times as high, and just below it.
    std::optional<double> listWidth;
    std::optional<double> listHeight;
    std::optional<double> listY;
    double listX = 0;
    Color rowColor;
    Color lineColor = 0.8;
    Callback<const Element&> onSelected;
    std::vector<Element> elements;
  };

  Dropdown(Ui& ui, const Options& options);

  void toggle();
  void close();
  bool isShown() const { return list_.isVisible; }

  /// The label and the selected value stay as they are.
  void setElements(const std::vector<Element>& elements);
  /// Also forgets the choice.
  void removeElements();
  /// The value of the applied choice, or else its text.
  const std::optional<std::string>& selectedValue() const { return selectedValue_; }

private:
  TableView& addList();
  Text& addFace();
  void drawRow(Row& row, const Element& element);
  void apply(const Element& element);

  Options options_;
  TableView& list_ = addList();
  Text& label_ = addFace();
  std::optional<std::string> selectedValue_;
};

}  // namespace zq
