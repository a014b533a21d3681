/*
 * Turns a pose into drawable pieces in two steps: bones get their world transforms, then visible
 * slots look up their pictures in the skin. A change to the pose, scale or skin shows only after
 * the next `updateWorldTransform`.
 */
#include "platform/skeleton/skeleton.hpp"

namespace zq {

// `pose` is declared before `data_`, so it is copied before the pointer is moved away.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pose(data->setupPose), data_(std::move(data)), world_(pose.bones.size()) {
  setSkin({});
}

void Skeleton::setSkin(const SkeletonSkin& skin) {
  const SkeletonSkin* base = data_->findSkin("default");
  skin_ = base ? *base : SkeletonSkin{};
  skin_.add(skin);
  skin_.name = skin.name;
}

void Skeleton::updateWorldTransform() {
  const Transform origin = Transform::of({}, 0, scale);
  // Parents precede their children, so a parent's transform is already the new one here.
  for (size_t i = 0; i < world_.size(); ++i) {
    const SkeletonPose::Bone& bone = pose.bones[i];
    const auto parent = data_->bones[i].parent;
    world_[i] = (parent ? world_[*parent] : origin) *
                Transform::of(bone.position, bone.rotation, bone.scale);
  }

  pieces_.clear();
  for (size_t i = 0; i < pose.slots.size(); ++i) {
    const auto& [color, attachment] = pose.slots[i];
    const SkeletonAttachment* shown = attachment ? skin_.find(i, *attachment) : nullptr;
    if (shown && color.a > 0) {
      const SkeletonData::Slot& slot = data_->slots[i];
      pieces_.push_back(
          {shown->region, world_[slot.bone] * shown->placement, color, slot.isAdditive});
    }
  }
}

}  // namespace zq
