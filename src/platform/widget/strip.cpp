/*
 * Cuts pieces out of a row of square frames and adds them to a draw list. Both public ways of
 * drawing end in `drawPart`, which can also take a fraction of a frame.
 */
#include "platform/widget/strip.hpp"

namespace zq {

void Strip::drawFrame(DrawList& list, int index, const Box& box, const Transform& world,
                      const Color& color) const {
  drawPart(list, index, index + 1, box, world, color);
}

void Strip::drawBar(DrawList& list, int first, const Box& box, const Transform& world,
                    const Color& color) const {
  // A bar 30 wide with frames of 40 gives each end 15, a share of 0.375: the right end then shows
  // frames 2.625 to 3, and the middle has no width left.
  const double end = std::min(side(), box.width / 2);
  const double share = end / side();
  drawPart(list, first, first + share, {box.x, box.y, end, box.height}, world, color);
  drawFrame(list, first + 1, {box.x + end, box.y, box.width - 2 * end, box.height}, world, color);
  drawPart(list, first + 3 - share, first + 3, {box.right() - end, box.y, end, box.height}, world,
           color);
}

void Strip::drawPart(DrawList& list, double from, double to, const Box& box, const Transform& world,
                     const Color& color) const {
  if (!picture_ || box.isEmpty()) {
    return;
  }
  // Half a pixel in, or filtering would blend the neighbouring frames into the seams.
  const Box& all = picture_.source;
  // With frames of 40, frame 1 is read from 40.5 to 79.5.
  const Box source{all.x + from * all.height + 0.5, all.y, (to - from) * all.height - 1,
                   all.height};
  list.addImage(picture_.texture, source, box, world, color);
}

}  // namespace zq
