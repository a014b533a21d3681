#include "platform/display/picture_parts.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace zq {
namespace {

using Area = TileGrid::Area;

/// Fills the parts from the picture's rows, given in order.
class Parts {
public:
  Parts(int width, int height, const std::vector<Area>& areas)
      : width_(width), height_(height), areas_(areas) {
    for (const Area& area : areas) {
      parts_.emplace_back(area.width, area.height);
      lastRow_ = std::max(lastRow_, std::min(area.bottom(), height) - 1);
    }
  }

  /// The last row that a part needs.
  int lastRow() const { return lastRow_; }

  void take(int y, const Pixel* row) {
    for (size_t i = 0; i < areas_.size(); ++i) {
      const Area& area = areas_[i];
      // The rows of the part that show this row of the picture: its own, and the border's
      // beyond the first and the last row.
      const int first = y == 0 ? 0 : y - area.y;
      const int last = y == height_ - 1 ? area.height - 1 : y - area.y;
      for (int into = std::max(first, 0); into <= std::min(last, area.height - 1); ++into) {
        copyRow(area, row, &parts_[i].at(0, into));
      }
    }
  }

  std::vector<Bitmap> take() { return std::move(parts_); }

private:
  void copyRow(const Area& area, const Pixel* row, Pixel* into) const {
    const int first = std::clamp(area.x, 0, width_);
    const int end = std::clamp(area.right(), 0, width_);
    for (int x = area.x; x < first; ++x) {
      *into++ = row[0];
    }
    std::memcpy(into, row + first, static_cast<size_t>(end - first) * sizeof(Pixel));
    into += end - first;
    for (int x = end; x < area.right(); ++x) {
      *into++ = row[width_ - 1];
    }
  }

  int width_;
  int height_;
  std::vector<Area> areas_;
  std::vector<Bitmap> parts_;
  int lastRow_ = -1;
};

struct Reading {
  std::string_view bytes;
  size_t at = 0;
};

void readBytes(png_structp png, png_bytep into, size_t count) {
  auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
  if (reading.bytes.size() - reading.at < count) {
    png_error(png, "cut short");
  }
  std::memcpy(into, reading.bytes.data() + reading.at, count);
  reading.at += count;
}

/// Hands the rows over up to `lastRow`; false when libpng gave up on the file. Nothing here may
/// need a destructor, as libpng leaves by a long jump.
bool readRows(png_structp png, png_infop info, Size size, int lastRow, const RowTaker& take,
              std::vector<Pixel>& row) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_read_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA ||
      png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || width != size.width ||
      height != size.height) {
    return false;
  }
  row.resize(width);
  for (int y = 0; y <= std::min(lastRow, height - 1); ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
    take(y, row.data());
  }
  return true;
}

bool decodePngRows(std::string_view bytes, Size size, int lastRow, const RowTaker& take) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
                                           [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Reading reading{bytes};
  std::vector<Pixel> row;
  bool isRead = false;
  if (info) {
    png_set_read_fn(png, &reading, readBytes);
    isRead = readRows(png, info, size, lastRow, take, row);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return isRead;
}

/// libjpeg's report of a broken file, which leaves by a long jump rather than ending the program.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf leave;
};

/// The JPEG counterpart of `readRows`: nothing here may need a destructor either.
bool readJpegRows(jpeg_decompress_struct& info, std::string_view bytes, Size size, int lastRow,
                  const RowTaker& take, std::vector<Pixel>& row) {
  if (setjmp(reinterpret_cast<JpegErrors*>(info.err)->leave)) {
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (static_cast<double>(info.image_width) != size.width ||
      static_cast<double>(info.image_height) != size.height) {
    return false;
  }
  // Opaque, with the alpha byte filled in by the decoder.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  row.resize(info.output_width);
  auto* into = reinterpret_cast<JSAMPROW>(row.data());
  for (int y = 0; y <= std::min(lastRow, static_cast<int>(info.output_height) - 1); ++y) {
    jpeg_read_scanlines(&info, &into, 1);
    // A file cut short or damaged is only warned of, and its rows made up.
    if (info.err->num_warnings > 0) {
      return false;
    }
    take(y, row.data());
  }
  return true;
}

bool decodeJpegRows(std::string_view bytes, Size size, int lastRow, const RowTaker& take) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr failed) {
    std::longjmp(reinterpret_cast<JpegErrors*>(failed->err)->leave, 1);
  };
  errors.manager.output_message = [](j_common_ptr) {};
  std::vector<Pixel> row;
  const bool isRead = readJpegRows(info, bytes, size, lastRow, take, row);
  jpeg_destroy_decompress(&info);
  return isRead;
}

}  // namespace

std::vector<Bitmap> cutParts(const Bitmap& picture, const std::vector<Area>& areas) {
  Parts parts(picture.width, picture.height, areas);
  for (int y = 0; y <= parts.lastRow(); ++y) {
    parts.take(y, picture.pixels.data() + static_cast<size_t>(y) * picture.width);
  }
  return parts.take();
}

bool decodeRows(const Path& path, Size size, int lastRow, const RowTaker& take) {
  const auto file = readFile(path);
  if (!file) {
    return false;
  }
  if (file->starts_with("\x89PNG")) {
    return decodePngRows(*file, size, lastRow, take);
  }
  return file->starts_with("\xFF\xD8") && decodeJpegRows(*file, size, lastRow, take);
}

std::optional<std::vector<Bitmap>> decodeParts(const Path& path, Size size,
                                               const std::vector<Area>& areas) {
  Parts parts(static_cast<int>(size.width), static_cast<int>(size.height), areas);
  const bool isRead = decodeRows(path, size, parts.lastRow(),
                                 [&parts](int y, const Pixel* row) { parts.take(y, row); });
  return isRead ? std::optional(parts.take()) : std::nullopt;
}

}  // namespace zq
