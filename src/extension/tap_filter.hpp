// The rectangle that backdrops and input blockers are made of.
#pragma once

#include "platform/display/shapes.hpp"

namespace zq {

/// Swallows taps and touches until `enableTap`. `onTap` hears every tap either way.
class TapFilter : public Rect {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = CONTENT_WIDTH;
    double height = CONTENT_HEIGHT;
    Color color = TRANSPARENT;
    Callback<> onTap;
  };

  TapFilter(Stage& stage, const Options& options);

  /// Lets input through to what lies beneath.
  void enableTap() { setBlocking(false); }
  void disableTap() { setBlocking(true); }

private:
  void setBlocking(bool isBlocking);

  Callback<> onTap_;
};

}  // namespace zq
