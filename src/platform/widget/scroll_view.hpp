// A window on content that is dragged, flung or turned with the wheel.
#pragma once

#include <deque>

#include "core/signal.hpp"
#include "platform/display/group.hpp"

namespace zq {

/// Its x and y are its centre. What scrolls goes into `content()`, whose origin is the top-left
/// corner; the content position is 0 at the start and negative further on.
class ScrollView : public Group {
public:
  /// How far a touch moves before it is a drag.
  static constexpr double DRAG_THRESHOLD = 10;

  enum class Edge { top, bottom, left, right };

  struct Options {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Color backgroundColor = TRANSPARENT;
    bool hideScrollBar = false;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
  };

  ScrollView(Stage& stage, const Options& options);

  /// The nearest scroll view that holds the object, or null.
  static ScrollView* around(const DisplayObject& object);
  static bool isDrag(const Touch& touch);

  Group& content() const { return content_; }
  Vec2 getContentPosition() const { return content_.position(); }
  /// Until these are set, the content reaches as far as its children do.
  void setScrollWidth(double width) { scrollWidth_ = width; }
  void setScrollHeight(double height) { scrollHeight_ = height; }

  /// The position may lie beyond the content. Without a time it moves, and calls back, at once.
  void scrollToPosition(Vec2 position, Duration time = {}, Callback<> onComplete = {});
  /// A locked view moves only by `scrollToPosition`.
  void setIsLocked(bool isLocked) { isLocked_ = isLocked; }
  /// Takes over a touch that began on something inside. That touch no longer taps.
  void takeFocus(const Touch& touch);

  void collectHits(Vec2 point, std::vector<DisplayObject*>& hits) override;

  /// The player has scrolled against an end: once for each drag, fling or turn of the wheel.
  Signal<Edge> limitReached;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  struct Sample {
    Duration time;
    Vec2 position;
  };

  Vec2 furthestPosition() const;
  Vec2 clamped(Vec2 position) const;
  Vec2 alongFreeAxes(Vec2 way) const;
  bool onTouch(const Touch& touch);
  bool onDrag(const Touch& touch);
  bool onWheel(const Wheel& wheel);
  void followFinger(Vec2 finger);
  Vec2 fingerVelocity() const;
  void startCoasting(Vec2 velocity);
  void coast(Duration elapsed);
  void stopMoving();
  void announceLimit(Vec2 position);
  void flashScrollBar();

  Options options_;
  Group& frame_;
  Group& content_;
  /// Holds the touch during a drag, and fades the scroll bar.
  Group& grip_;
  std::optional<double> scrollWidth_;
  std::optional<double> scrollHeight_;
  bool isLocked_ = false;
  bool isLimitAnnounced_ = false;
  std::deque<Sample> samples_;
  Vec2 velocity_;
  Timer coasting_;
  Timer gliding_;
  Vec2 glideTarget_;
};

}  // namespace zq
