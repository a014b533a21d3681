// How screens load and drive skeletal animations.
#pragma once

#include "core/files.hpp"
#include "platform/skeleton/animation_state.hpp"
#include "platform/skeleton/skeleton_sprite.hpp"

namespace zq {

class BgmManager;
class FileLoader;
class SeManager;
class SpineLoader;

inline constexpr auto EFFECT_SKELETONS = "spine_data/effects";

/// A skeleton with one track. It stands still, and shows nothing, until it is started or posed.
///
/// Stop it before removing what holds it: a skeleton that is removed while it runs is reported.
class SpineHelper : public SkeletonSprite {
public:
  struct LoadOptions {
    std::string dir = EFFECT_SKELETONS;
    std::string skeleton;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
  };

  using TrackListener = Callback<const TrackEntry&>;
  using EventListener = Callback<const TrackEntry&, const SkeletonAnimation::Event&>;

  /// Made by `SpineLoader::load`.
  SpineHelper(Stage& stage, SpineLoader& loader, const LoadOptions& options,
              std::shared_ptr<const SkeletonData> data, Pages pages);

  void startAnimation();
  /// The pose stays.
  void stopAnimation() { frames_.cancel(); }
  /// Stops, empties the track and returns to the setup pose.
  void stopAndClear();
  bool isAnimationStarted() const { return frames_.isPending(); }

  /// These three warn of an animation that the skeleton lacks, and leave the track as it is.
  void setAnimation(const std::string& animation, bool loop);
  /// Does not restart the animation that is playing.
  void changeAnimation(const std::string& animation, bool loop);
  void addAnimation(const std::string& animation, bool loop);
  bool hasAnimation(const std::string& animation) const;
  /// Empty when the track is.
  std::string currentAnimation() const;

  /// There is one listener of each kind and for each event; a new one replaces the old.
  void setOnStart(TrackListener listener) { state_.onStart = std::move(listener); }
  void setOnComplete(TrackListener listener) { state_.onComplete = std::move(listener); }
  void setOnEvent(const std::string& event, EventListener listener);
  /// Events still play their sounds.
  void clearEventListeners();

  /// Wears the skins together, each over those before it.
  void setMixedSkin(const std::vector<std::string>& skinNames);
  void setColor(Color color) { tint = color; }
  void resetColor() { tint = WHITE; }

  /// Takes a still pose, well into the animation, without starting.
  void show();
  void updateWorldTransform();
  void destroy();

  /// Ends in "/".
  const std::string dir;
  const std::string skeletonName;

private:
  const SkeletonAnimation* findOrWarn(const std::string& animation) const;
  void advance(double seconds);
  void handleEvent(const TrackEntry& entry, const SkeletonAnimation::Event& event);

  SpineLoader& loader_;
  AnimationState state_;
  std::map<std::string, EventListener> listeners_;
  Timer frames_;
};

/// Makes skeletons and gives them what they need of the game. Instances of one file share its data.
class SpineLoader {
public:
  SpineLoader(Scheduler& scheduler, const FileLoader& files, BgmManager& bgm, SeManager& se);

  /// Throws an `Error` that names the file when one is missing or malformed.
  SpineHelper& load(Group& parent, SpineHelper::LoadOptions options);

  /// Takes the text of a fault that is worth a non-fatal error report.
  Callback<const std::string&> report;

private:
  friend class SpineHelper;

  std::shared_ptr<const SkeletonData> dataOf(const std::string& path);
  void reportLostGroup(const std::string& skeletonName) const;

  const FileLoader& files_;
  BgmManager& bgm_;
  SeManager& se_;
  Scope scope_;
  /// By the files that they were read from, so that a patch takes effect at the next load.
  std::map<std::pair<Path, Path>, std::weak_ptr<const SkeletonData>> loaded_;
};

}  // namespace zq
