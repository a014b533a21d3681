/*
 * Reads two fonts through FreeType and answers for character widths and glyph pictures from
 * caches. A picture is rasterised when it is first asked for at a pixel size, packed into the
 * newest atlas page by reserve, and remembered with its page, its place there and its offset from
 * the pen. beginFrame drops pictures and pages together once there are too many. Widths do not
 * depend on the pixel size and stay cached as long as the object lives.
 */
#include "platform/text/fonts.hpp"

#include <fcntl.h>
#include <ft2build.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "core/error.hpp"
#include "core/log.hpp"
#include "core/text.hpp"

namespace zq {
namespace {

constexpr int PAGE_SIDE = 1024;
// Tested between frames, so a single frame may go past it rather than lose glyphs it has already
// handed out.
constexpr size_t MAX_PAGES = 3;
/// Clear pixels around a glyph, so that filtering does not pick up its neighbours.
constexpr int MARGIN = 1;
constexpr Pixel CLEAR_WHITE{255, 255, 255, 0};

/// A font file, read piece by piece as FreeType asks. Given a path, FreeType would map the whole
/// file, and each page of it that a glyph's lookup touches would stay in the process's memory.
/// A glyph takes a few small reads close together, so each read takes a little more for the next.
struct FontFile {
  static constexpr unsigned long AHEAD = 512;

  // FreeType's read callback. A count of zero is a seek, where a nonzero result means failure;
  // otherwise the result is the number of bytes delivered.
  static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                            unsigned long count) {
    if (count == 0) {
      return offset > stream->size ? 1 : 0;
    }
    auto& file = *static_cast<FontFile*>(stream->descriptor.pointer);
    if (count > AHEAD) {
      return file.readAt(offset, buffer, count);
    }
    // After a read at 1000 the buffer holds 1000 to 1511: 10 bytes at 1200 come from it, while 10
    // bytes at 1505 would end at 1515 and refill it from 1505.
    if (offset < file.aheadAt || offset + count > file.aheadAt + file.aheadSize) {
      file.aheadAt = offset;
      file.aheadSize = file.readAt(offset, file.ahead.data(), AHEAD);
    }
    // Near the end of the file the buffer is filled only in part, so the copy stops at what was
    // really read.
    const unsigned long end = std::min(offset + count, file.aheadAt + file.aheadSize);
    const unsigned long taken = end > offset ? end - offset : 0;
    std::copy_n(file.ahead.begin() + static_cast<long>(offset - file.aheadAt), taken, buffer);
    return taken;
  }

  static void close(FT_Stream stream) {
    ::close(static_cast<FontFile*>(stream->descriptor.pointer)->descriptor);
  }

  // pread takes its own offset, so the file position that open leaves at the end does not matter.
  // A failed read counts as no bytes.
  unsigned long readAt(unsigned long offset, unsigned char* buffer, unsigned long count) const {
    const ssize_t read = pread(descriptor, buffer, count, static_cast<off_t>(offset));
    return read < 0 ? 0 : static_cast<unsigned long>(read);
  }

  FT_StreamRec stream{};
  int descriptor = -1;
  std::array<unsigned char, AHEAD> ahead{};
  unsigned long aheadAt = 0;
  unsigned long aheadSize = 0;
};

// The character fills the low 32 bits, the font takes bit 32 and the size starts at bit 33. One
// bit is enough for two fonts; a third would run into the size.
std::uint64_t keyOf(Font font, char32_t character, std::uint64_t pixelSize = 0) {
  return pixelSize << 33 | static_cast<std::uint64_t>(font) << 32 | character;
}

}  // namespace

struct Fonts::Faces {
  Faces() { require(FT_Init_FreeType(&library) == 0, "cannot start FreeType"); }
  // Runs before the members are destroyed, so the files are still there when FreeType closes their
  // streams.
  ~Faces() { FT_Done_FreeType(library); }

  void open(Font font, const Path& path) {
    FontFile& file = files[static_cast<size_t>(font)];
    file.descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const off_t size = file.descriptor < 0 ? -1 : lseek(file.descriptor, 0, SEEK_END);
    if (size < 0) {
      if (file.descriptor >= 0) {
        ::close(file.descriptor);
      }
      throw Error("cannot read the font " + path.string());
    }
    // The stream points back at its entry in files, so the entry must stay where it is while the
    // face is open.
    file.stream = {.size = static_cast<unsigned long>(size),
                   .descriptor = {.pointer = &file},
                   .read = FontFile::read,
                   .close = FontFile::close};
    // FreeType closes the file with the face, also when no face can be made of it.
    const FT_Open_Args args{.flags = FT_OPEN_STREAM, .stream = &file.stream};
    if (FT_Open_Face(library, &args, 0, &of(font)) != 0) {
      throw Error("cannot read the font " + path.string());
    }
  }

  FT_Face& of(Font font) { return faces[static_cast<size_t>(font)]; }
  FT_Face of(Font font) const { return faces[static_cast<size_t>(font)]; }

  FT_Library library = nullptr;
  /// What each face reads; FreeType closes them with the faces.
  std::array<FontFile, 2> files{};
  std::array<FT_Face, 2> faces{};
};

Fonts::Fonts(const FontFiles& files, Textures& textures)
    : faces_(std::make_unique<Faces>()), textures_(textures) {
  faces_->open(Font::display, files.display);
  faces_->open(Font::system, files.system);
}

Fonts::~Fonts() = default;

double Fonts::advance(Font font, char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(keyOf(font, character));
  if (isNew) {
    const FT_Face face = faces_->of(font);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) {
      // Logged once for each font and character, since the width is cached even for a missing one.
      log::warn("フォントにない文字です", encodeUtf8({&character, 1}));
    }
    FT_Fixed units = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
    // Font units become a fraction of the size: 600 units of 1000 to the em give 0.6.
    entry->second = 1.0 * units / face->units_per_EM;
  }
  return entry->second;
}

bool Fonts::has(Font font, char32_t character) const {
  return FT_Get_Char_Index(faces_->of(font), character) != 0;
}

const Fonts::Glyph& Fonts::glyph(Font font, char32_t character, int pixelSize) {
  const auto [entry, isNew] = glyphs_.try_emplace(keyOf(font, character, pixelSize));
  Glyph& glyph = entry->second;
  const FT_Face face = faces_->of(font);
  // A glyph that fails to load, or is blank or too large below, stays cached without a page, so it
  // is not tried again and callers must check for the page.
  if (!isNew || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return glyph;
  }
  const FT_Bitmap& drawn = face->glyph->bitmap;
  const int width = static_cast<int>(drawn.width);
  const int height = static_cast<int>(drawn.rows);
  if (width == 0 || std::max(width, height) + 2 * MARGIN > PAGE_SIDE) {
    return glyph;
  }

  glyph.source = reserve(width + 2 * MARGIN, height + 2 * MARGIN);
  // Must follow reserve, which may have just added the page that the place lies on.
  glyph.page = pages_.back();
  // FreeType measures bitmap_top upwards and the screen runs downwards: left 2 and top 20 give (1,
  // -21) with the margin.
  glyph.offset = {1.0 * face->glyph->bitmap_left - MARGIN, -1.0 * face->glyph->bitmap_top - MARGIN};
  Coverage& page = glyph.page->editCoverage(glyph.source);
  const int left = static_cast<int>(glyph.source.x) + MARGIN;
  const int top = static_cast<int>(glyph.source.y) + MARGIN;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      page.at(left + column, top + row) = drawn.buffer[row * drawn.pitch + column];
    }
  }
  return glyph;
}

Box Fonts::reserve(int width, int height) {
  if (shelf_.width + width > PAGE_SIDE) {
    shelf_ = {0, shelf_.bottom(), 0, 0};
  }
  // Also resets the shelf after beginFrame, which empties the pages but leaves the shelf as it
  // was.
  if (pages_.empty() || shelf_.y + height > PAGE_SIDE) {
    pages_.push_back(textures_.make(Coverage(PAGE_SIDE, PAGE_SIDE), CLEAR_WHITE));
    shelf_ = {};
  }
  const Box place{shelf_.width, shelf_.y, 1.0 * width, 1.0 * height};
  shelf_ = shelf_.united(place);
  return place;
}

void Fonts::beginFrame() {
  if (pages_.size() > MAX_PAGES) {
    glyphs_.clear();
    pages_.clear();
  }
}

}  // namespace zq
