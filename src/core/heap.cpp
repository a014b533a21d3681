/*
 * Tunes glibc's malloc for the whole process through its own extensions.
 */
#include "core/heap.hpp"

#include <malloc.h>

namespace zq {

void keepLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void giveBackFreePages() {
  malloc_trim(0);
}

}  // namespace zq
