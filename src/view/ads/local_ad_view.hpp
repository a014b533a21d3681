// The ads of the local plugin, on screen.
#pragma once

#include <map>

#include "util/ads/ad_surface.hpp"
#include "view/view.hpp"

namespace zq {

/// Lies above the modal layer, with its origin at the canvas's top-left corner. A full-screen ad
/// covers the others and takes all input. Ads that share the screen with the game lie apart, in
/// `inlineParent`: with the frames of framed ads, under the banners, the side menu and the modal.
class LocalAdView : public View, public AdSurface {
public:
  static constexpr Duration VIDEO_LENGTH = 4s;

  LocalAdView(Ui& ui, View& inlineParent);

  /// Where ads that share the screen with the game go. It shrinks with the scenes.
  View& inlineLayer() const { return inlineLayer_; }

  Size contentSize() const override { return {CONTENT_WIDTH, CONTENT_HEIGHT}; }
  void showInline(const std::string& key, const Box& area, Duration fadeTime) override;
  void showPlaceholder(const std::string& key, const Box& area) override;
  void hideInline(const std::string& key, Duration fadeTime) override;
  void showInterstitial(Callback<> onClosed) override;
  void showVideo(Callback<bool> onClosed) override;

private:
  /// The sponsors take turns.
  Image& addPicture(View& parent, std::string_view format);
  void keepInline(const std::string& key, DisplayObject& ad);
  /// A full-screen ad and its button, which the back key presses too.
  View& addScreen(const std::string& closeLabel, Callback<> onClosed);

  View& inlineLayer_;
  std::map<std::string, Weak<DisplayObject>> inlineAds_;
  size_t turn_ = 0;
};

}  // namespace zq
