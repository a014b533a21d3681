/*
 * Lays out digit frames from left to right in a group, then shifts that group to centre it.
 */
#include "view/number_image.hpp"

namespace zq {

NumberImage::NumberImage(Ui& ui, const Options& options) : View(ui), options_(options) {
  moveTo(options.x, options.y);
  setScale(options.scale);
  setNumber(options.number);
}

void NumberImage::setNumber(int number) {
  options_.number = number;
  row_.removeChildren();
  const std::string prefix = options_.prefix.empty() ? "" : options_.prefix + "_";
  double left = 0;
  // -120 draws "120"; with the prefix "simple" the frames are "simple_1", "simple_2" and
  // "simple_0".
  for (const char digit : std::to_string(std::abs(long{number}))) {
    left += row_.addFrame(options_.sheetPath, prefix + digit, {.x = left, .anchorX = 0}).width() +
            options_.diffX;
  }
  row_.x = -row_.width() / 2;
}

}  // namespace zq
