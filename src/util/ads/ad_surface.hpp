// Where plugins that live inside the game draw their ads.
#pragma once

#include <string>

#include "core/callback.hpp"
#include "core/geometry.hpp"
#include "core/time.hpp"

namespace zq {

/// An ad that shares the screen with the game is known by a key; areas are on the canvas.
class AdSurface {
public:
  virtual ~AdSurface() = default;

  virtual Size contentSize() const = 0;

  virtual void showInline(const std::string& key, const Box& area, Duration fadeTime) = 0;
  /// An empty rectangle where an ad would be.
  virtual void showPlaceholder(const std::string& key, const Box& area) = 0;
  virtual void hideInline(const std::string& key, Duration fadeTime) = 0;

  virtual void showInterstitial(Callback<> onClosed) = 0;
  /// `onClosed` learns whether the video was watched to its end.
  virtual void showVideo(Callback<bool> onClosed) = 0;
};

}  // namespace zq
