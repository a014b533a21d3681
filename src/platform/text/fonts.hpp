// Fonts: measuring characters, and their pictures in an atlas.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/display/texture.hpp"
#include "platform/text/text.hpp"

namespace zq {

struct FontFiles {
  /// The font that every text is written in unless it asks for another.
  Path display;
  /// The plain font of the system's own dialogs, fields and pages.
  Path system;
};

class Fonts {
public:
  struct Glyph {
    std::shared_ptr<Texture> page;
    Box source;
    /// From the pen on the baseline to the picture's top-left corner, in pixels.
    Vec2 offset;
  };

  /// Throws, naming the file, when a font cannot be read.
  Fonts(const FontFiles& files, Textures& textures);
  ~Fonts();

  /// How far the pen moves, as a fraction of the font size. A character that the font lacks is
  /// a fault of whoever wrote the text, and is logged.
  double advance(Font font, char32_t character);
  /// Whether the font can draw the character.
  bool has(Font font, char32_t character) const;
  /// Valid until the next frame begins.
  const Glyph& glyph(Font font, char32_t character, int pixelSize);

  /// Starts the atlas afresh when it has grown too large.
  void beginFrame();

private:
  struct Faces;

  Box reserve(int width, int height);

  std::unique_ptr<Faces> faces_;
  Textures& textures_;
  std::unordered_map<std::uint64_t, double> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  /// The row of the newest page that is being filled; its width is what is taken.
  Box shelf_;
};

}  // namespace zq
