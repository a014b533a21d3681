// One instance of a skeleton: its pose, its skin and the pictures that follow from them.
#pragma once

#include "platform/skeleton/skeleton_data.hpp"

namespace zq {

class Skeleton {
public:
  /// A picture ready to be drawn.
  struct Piece {
    SkeletonAtlas::Region region;
    /// Maps the square from (0, 0) to (1, 1) to the picture's place around the skeleton's origin.
    Transform placement;
    Color color;
    bool isAdditive = false;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }

  void setToSetupPose() { pose = data_->setupPose; }

  /// What the skin lacks comes from the data's skin "default".
  void setSkin(const SkeletonSkin& skin);
  const std::string& skinName() const { return skin_.name; }

  /// Works out the pieces from the pose, the skin and the scale.
  void updateWorldTransform();
  /// Back to front, as of the last `updateWorldTransform`; none before the first.
  const std::vector<Piece>& pieces() const { return pieces_; }

  SkeletonPose pose;
  Vec2 scale{1, 1};

private:
  std::shared_ptr<const SkeletonData> data_;
  SkeletonSkin skin_;
  std::vector<Transform> world_;
  std::vector<Piece> pieces_;
};

}  // namespace zq
