/*
 * Plays the title animation that fits the question's type, then removes itself before it tells the
 * caller.
 */
#include "view/judge/gimmick_start_anim.hpp"

namespace zq {

void GimmickStartAnim::show(Type type, Callback<> onComplete) {
  add<TapFilter>({});
  playOnce(borrow("thrust"), type == Type::evidence ? "title_evidence" : "title_choice",
           [this, onComplete] {
             removeSelf();
             onComplete();
           });
}

}  // namespace zq
