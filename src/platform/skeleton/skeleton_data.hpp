// What the files of a skeleton hold. It never changes, and every instance shares it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_atlas.hpp"
#include "platform/skeleton/timeline.hpp"

namespace zq {

/// Where the bones stand and what the slots show at one moment.
struct SkeletonPose {
  /// Relative to the bone's parent.
  struct Bone {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
  };

  struct Slot {
    Color color;
    /// An index into the slot's `attachmentNames`; nothing shows without one.
    std::optional<size_t> attachment;
  };

  /// Moves a share of the way to another pose of the same skeleton. A slot that is empty in one of
  /// the two fades; any other takes the new attachment at once.
  void blendTowards(const SkeletonPose& other, double share);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
};

struct SkeletonAnimation {
  struct Event {
    double time = 0;
    std::string name;
  };

  /// Turns the setup pose into the pose at that time.
  void apply(SkeletonPose& pose, double time) const;

  std::string name;
  /// In seconds, like every time here.
  double duration = 0;
  std::vector<Timeline<double>> rotations;
  std::vector<Timeline<Vec2>> translations;
  std::vector<Timeline<Vec2>> scales;
  std::vector<Timeline<Color>> colors;
  std::vector<Timeline<std::optional<size_t>>> attachments;
  std::vector<Event> events;
};

/// A picture fixed to a slot's bone.
struct SkeletonAttachment {
  SkeletonAtlas::Region region;
  /// Maps the square from (0, 0) to (1, 1) to the picture's place on the bone.
  Transform placement;
};

/// The pictures behind the slots' attachment names.
struct SkeletonSkin {
  /// Takes over the other's pictures, which replace those of the same slot and name.
  void add(const SkeletonSkin& other);
  const SkeletonAttachment* find(size_t slot, size_t attachment) const;

  std::string name;
  std::map<std::pair<size_t, size_t>, SkeletonAttachment> attachments;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    /// Always comes before its children.
    std::optional<size_t> parent;
  };

  struct Slot {
    std::string name;
    size_t bone = 0;
    bool isAdditive = false;
    std::vector<std::string> attachmentNames;
  };

  /// Answers a file's contents, or nothing when there is no such file.
  using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

  /// Reads `path` + ".atlas" and `path` + ".json" (see docs/skeletons.md). Throws an `Error` that
  /// names the file when one is missing or malformed.
  static std::shared_ptr<const SkeletonData> load(const std::string& path, const ReadFile& read);

  const SkeletonAnimation* findAnimation(const std::string& name) const;
  const SkeletonSkin* findSkin(const std::string& name) const;

  std::vector<std::string> pages;
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  SkeletonPose setupPose;
  std::map<std::string, SkeletonSkin> skins;
  std::map<std::string, SkeletonAnimation> animations;
};

}  // namespace zq
