// A number drawn with the digit frames of an atlas.
#pragma once

#include "view/view.hpp"

namespace zq {

/// Centred on its origin. A minus sign is not shown.
class NumberImage : public View {
public:
  struct Options {
    int number = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    /// Added between two digits.
    double diffX = 0;
    /// "simple" picks the plain digits.
    std::string prefix;
    std::string sheetPath = atlas::NUMBER;
  };

  NumberImage(Ui& ui, const Options& options);

  void setNumber(int number);
  int number() const { return options_.number; }

private:
  Options options_;
  View& row_ = addGroup();
};

}  // namespace zq
