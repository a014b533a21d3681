// A change of a display object over time.
#pragma once

#include <optional>
#include <string>

#include "core/callback.hpp"
#include "core/geometry.hpp"
#include "core/time.hpp"
#include "platform/display/easing.hpp"

namespace zq {

class DisplayObject;

enum class Repeat {
  never,
  /// Each run starts again from the first values.
  restart,
  /// Every second run goes back.
  pingPong,
};
inline constexpr Repeat restart = Repeat::restart;
inline constexpr Repeat pingPong = Repeat::pingPong;

/// What is not named stays as it is. The start values are read when the delay has passed.
struct Transition {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> alpha;
  /// Both scales at once.
  std::optional<double> scale;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  Duration time = 500ms;
  Duration delay{};
  Easing easing = linear;
  Repeat repeat = Repeat::never;
  /// The number of runs of a repeating transition; without end when absent.
  std::optional<int> iterations;
  std::string tag;
  Callback<> onStart;
  /// Hears the eased progress on every frame, for animating any other value.
  Callback<double> onUpdate;
  Callback<> onComplete;
};

/// A transition under way.
class RunningTransition {
public:
  RunningTransition(DisplayObject& target, Transition transition);

  /// True once the last run has ended.
  bool advance(Duration elapsed);
  void complete() const { transition_.onComplete(); }

private:
  struct Track {
    double* value;
    double from;
    double to;
  };

  void start();

  DisplayObject& target_;
  Transition transition_;
  Duration elapsed_;
  bool isStarted_ = false;
  std::vector<Track> tracks_;
};

}  // namespace zq
