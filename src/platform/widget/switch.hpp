// An on/off switch.
#pragma once

#include "platform/display/group.hpp"

namespace zq {

class Switch : public Group {
public:
  struct Options {
    double x = 0;
    double y = 0;
    bool isOn = false;
    /// Hears the new state after a tap.
    Callback<bool> onChange;
  };

  Switch(Stage& stage, const Options& options);

  bool isOn() const { return isOn_; }
  void setOn(bool isOn, Duration time = {});

private:
  bool isOn_ = false;
  DisplayObject& track_;
  DisplayObject& knob_;
};

}  // namespace zq
