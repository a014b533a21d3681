// The tiles of a big picture as pixels: cut from the whole, or decoded from its file a row at a
// time, so that a frame that draws a corner of an atlas never holds the rest of it.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/bitmap.hpp"
#include "platform/display/tile_grid.hpp"

namespace zq {

/// The pixels of parts of a picture, each an area as `TileGrid::held` gives it: a pixel beyond the
/// picture's edge repeats the edge.
std::vector<Bitmap> cutParts(const Bitmap& picture, const std::vector<TileGrid::Area>& areas);

/// The same parts of a PNG file, read a row at a time up to the last row that they need. Nothing
/// when the file is not eight-bit RGBA without interlacing, as the game's atlases are, or is not
/// of the given size: then the whole is to be decoded.
std::optional<std::vector<Bitmap>> decodeParts(const Path& path, Size size,
                                               const std::vector<TileGrid::Area>& areas);

}  // namespace zq
