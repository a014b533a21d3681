// The keys that a phone brings up for a numeric field, drawn in the window.
#pragma once

#include "platform/display/group.hpp"

namespace zq {

class TextField;

/// Docked along the bottom of the screen above everything else, as a phone's own keyboard is.
/// Its digits type into the field, its back key erases the one before the caret and its done key
/// lets go of the keyboard. Its keys are named "number_pad_" and the key.
class NumberPad : public Group {
public:
  NumberPad(Stage& stage, TextField& field);

  static constexpr double HEIGHT = 264;

private:
  void addKey(const std::string& key, const std::string& label, int index);
  void dock();

  TextField& field_;
};

}  // namespace zq
