// The tiles of a big picture as pixels: cut from the whole, or decoded from its file a row at a
// time, so that a frame that draws a corner of an atlas never holds the rest of it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/bitmap.hpp"
#include "platform/display/tile_grid.hpp"

namespace zq {

/// The pixels of parts of a picture, each an area as `TileGrid::held` gives it: a pixel beyond the
/// picture's edge repeats the edge.
std::vector<Bitmap> cutParts(const Bitmap& picture, const std::vector<TileGrid::Area>& areas);

/// Is given each row of a picture in turn, from the top.
using RowTaker = std::function<void(int y, const Pixel* row)>;

/// Reads a picture file a row at a time up to `lastRow`, so that the whole is never held: a PNG in
/// eight-bit RGBA without interlacing, as the game's atlases are, or a JPEG, as its backgrounds
/// are. False for any other file, or one not of the given size.
bool decodeRows(const Path& path, Size size, int lastRow, const RowTaker& take);

/// The same parts of a picture file, read a row at a time up to the last row that they need.
/// Nothing when `decodeRows` cannot read it: then the whole is to be decoded.
std::optional<std::vector<Bitmap>> decodeParts(const Path& path, Size size,
                                               const std::vector<TileGrid::Area>& areas);

}  // namespace zq
