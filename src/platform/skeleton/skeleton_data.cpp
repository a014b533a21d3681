/*
 * Applies animations to poses, blends poses and looks things up by name or index. Bones and slots
 * are matched purely by index and without checks, so poses, timelines and skins must belong to the
 * same skeleton. The lookups answer null for what is not there.
 */
#include "platform/skeleton/skeleton_data.hpp"

namespace zq {

void SkeletonPose::blendTowards(const SkeletonPose& other, double share) {
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    const Bone& goal = other.bones[i];
    bone.position = blend(bone.position, goal.position, share);
    // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
    // becomes 20, so half the way gives 360.
    bone.rotation += std::remainder(goal.rotation - bone.rotation, 360) * share;
    bone.scale = blend(bone.scale, goal.scale, share);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    const Slot& goal = other.slots[i];
    if (goal.attachment) {
      // A slot that was empty starts from the new colour at zero alpha, so only its opacity
      // changes during the fade.
      const Color from = slot.attachment ? slot.color : goal.color.withAlpha(0);
      slot = {blend(from, goal.color, share), goal.attachment};
    } else {
      slot.color.a *= 1 - share;
    }
  }
}

// Rotations and translations are added and scales multiplied, so applying twice without a return
// to the setup pose would pile them up. Colours and attachments replace what was there.
void SkeletonAnimation::apply(SkeletonPose& pose, double time) const {
  for (const auto& timeline : rotations) {
    pose.bones[timeline.target].rotation += timeline.valueAt(time);
  }
  for (const auto& timeline : translations) {
    Vec2& position = pose.bones[timeline.target].position;
    position = position + timeline.valueAt(time);
  }
  for (const auto& timeline : scales) {
    Vec2& scale = pose.bones[timeline.target].scale;
    const Vec2 factor = timeline.valueAt(time);
    scale = {scale.x * factor.x, scale.y * factor.y};
  }
  for (const auto& timeline : colors) {
    pose.slots[timeline.target].color = timeline.valueAt(time);
  }
  for (const auto& timeline : attachments) {
    // Without a key the slot keeps its attachment; a key with an empty value hides it.
    if (const auto* key = timeline.keyAt(time)) {
      pose.slots[timeline.target].attachment = key->value;
    }
  }
}

void SkeletonSkin::add(const SkeletonSkin& other) {
  for (const auto& [key, attachment] : other.attachments) {
    attachments[key] = attachment;
  }
}

const SkeletonAttachment* SkeletonSkin::find(size_t slot, size_t attachment) const {
  const auto found = attachments.find({slot, attachment});
  return found == attachments.end() ? nullptr : &found->second;
}

const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

const SkeletonSkin* SkeletonData::findSkin(const std::string& name) const {
  const auto found = skins.find(name);
  return found == skins.end() ? nullptr : &found->second;
}

}  // namespace zq
