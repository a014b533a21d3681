// The allocator's part in the game's memory. Pictures are large and come and go; a screen's views,
// texts and skeletons are many small blocks, most of them freed together when the screen changes.
#pragma once

namespace zq {

/// Gives each large block pages of its own, handed back to the system when it is freed. By default
/// the allocator raises this threshold after the first large free, and pictures then land in heaps
/// that fragment and never shrink.
void keepLargeBlocksApart();

/// Hands back to the system the free pages inside the heaps. What a screen leaves behind is free
/// but resident, pinned by small blocks that live on above it, and the next screen's large blocks
/// are new pages beside it. About a millisecond, at most some ten on a large heap.
void giveBackFreePages();

}  // namespace zq
