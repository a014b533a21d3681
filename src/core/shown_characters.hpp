// How a character shows, as Unicode's own properties tell: as a mark on the one before it, or not
// at all.
#pragma once

namespace zq {

/// A combining mark (general category Mn or Me): drawn on the character before it.
bool isCombiningMark(char32_t c);
/// Whether the character draws nothing of its own: a space, a control, a format character, a
/// default-ignorable one (the Hangul fillers among them), the blank braille pattern, or a combining
/// mark, which draws only on another.
bool showsNothing(char32_t c);

}  // namespace zq
