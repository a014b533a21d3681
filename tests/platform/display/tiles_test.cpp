// Big pictures in tiles: what the renderer holds of them, and that the cuts never show.
#include <atomic>

#include <SDL2/SDL_image.h>
#include <sanitizer/lsan_interface.h>

#include "platform/display/image.hpp"
#include "platform/display/picture_parts.hpp"
#include "platform/display/window.hpp"
#include "support/stage_fixture.hpp"

namespace zq {
namespace {

constexpr int TILE = TileGrid::TILE;
constexpr size_t TILE_BYTES = (TILE + 2) * (TILE + 2) * 4;

/// Every pixel unlike its neighbours, so that a tile read one pixel off shows.
Pixel noise(int x, int y) {
  const std::uint32_t hash =
      (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) *
      2654435761u;
  const auto byte = [hash](int shift) { return static_cast<std::uint8_t>(hash >> shift); };
  return {byte(24), byte(16), byte(8), static_cast<std::uint8_t>(128 + byte(0) / 2)};
}

/// How many pixels differ by more than `levels` in a channel.
int differing(const Bitmap& a, const Bitmap& b, int levels) {
  int pixels = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel& p = a.pixels[i];
    const Pixel& q = b.pixels[i];
    pixels += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > levels;
  }
  return pixels;
}

Bitmap painted(int width, int height, const std::function<Pixel(int, int)>& at) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.at(x, y) = at(x, y);
    }
  }
  return bitmap;
}

bool saveJpeg(const Bitmap& bitmap, const Path& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  const bool isSaved = surface && IMG_SaveJPG(surface, path.c_str(), 90) == 0;
  SDL_FreeSurface(surface);
  return isSaved;
}

TEST(PictureParts, AFileReadARowAtATimeGivesTheTilesThatTheWholeGives) {
  const TempDir dir;
  const Size size{1100, 600};
  const TileGrid grid(size);
  const Bitmap picture = painted(1100, 600, noise);
  // The first tile, one at the right edge and one at the bottom right, each with its border.
  const std::vector<TileGrid::Area> areas{grid.held(0), grid.held(2), grid.held(5)};
  for (const bool isAtlas : {true, false}) {
    const Path file = dir.path() / (isAtlas ? "atlas.png" : "background.jpg");
    ASSERT_TRUE(isAtlas ? picture.savePng(file) : saveJpeg(picture, file));
    const auto parts = decodeParts(file, size, areas);
    ASSERT_TRUE(parts) << file;
    auto whole = cutParts(*Bitmap::load(file), areas);
    ASSERT_EQ(parts->size(), 3);
    for (size_t i = 0; i < areas.size(); ++i) {
      EXPECT_EQ((*parts)[i].width, areas[i].width);
      EXPECT_TRUE(std::ranges::equal((*parts)[i].pixels, whole[i].pixels))
          << file << ", part " << i;
    }
    if (isAtlas) {
      EXPECT_EQ(whole[0].at(0, 0), noise(0, 0));
      EXPECT_EQ(whole[2].at(areas[2].width - 1, 0), noise(1099, 511));
    } else {
      EXPECT_TRUE(std::ranges::all_of((*parts)[1].pixels, [](Pixel p) { return p.a == 255; }));
    }

    // What is not read a row at a time is decoded whole.
    const auto bytes = readFile(file).value();
    const Path cut = dir.write("cut", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(decodeParts(cut, size, areas)) << file;
    EXPECT_FALSE(decodeParts(file, {1100, 601}, areas)) << file;
  }
}

class Tiles : public StageFixture {
protected:
  /// A picture decoded on a worker, as a file is.
  std::shared_ptr<Texture> picture(int width, int height,
                                   const std::function<Pixel(int, int)>& at) {
    const Bitmap bitmap = painted(width, height, at);
    const auto recipe = [this, bitmap] {
      ++decoded;
      return std::optional(bitmap);
    };
    return stage.textures().make(recipe, {1.0 * width, 1.0 * height}, "");
  }

  static Frame part(std::shared_ptr<Texture> texture, const Box& source, Size size) {
    return {std::move(texture), source, size, {0, 0, size.width, size.height}, ""};
  }

  std::atomic<int> decoded = 0;
  std::optional<Window> window;

private:
#ifdef __SANITIZE_ADDRESS__
  // The OpenGL driver is unloaded without freeing its tables, which would count as our leak.
  __lsan::ScopedDisabler driverLeaks_;
#endif
};

TEST_F(Tiles, AFileIsReadARowAtATimeForItsHitMaskToo) {
  const Path file = dir.path() / "atlas.png";
  // Transparent left of x 300, opaque right of it.
  const auto halves = [](int x, int y) {
    Pixel pixel = noise(x, y);
    pixel.a = x < 300 ? 0 : 255;
    return pixel;
  };
  ASSERT_TRUE(painted(700, 600, halves).savePng(file));
  std::vector<int> rows;
  const Bitmap whole = *Bitmap::load(file);
  EXPECT_TRUE(decodeRows(file, {700, 600}, 2, [&](int y, const Pixel* row) {
    rows.push_back(y);
    EXPECT_TRUE(std::equal(row, row + 700, whole.pixels.begin() + 700 * y)) << "row " << y;
  }));
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 2})) << "no row past the last one wanted";

  const auto texture = stage.textures().load(file);
  for (const auto& [point, isTouched] : std::vector<std::pair<Vec2, bool>>{
           {{299, 10}, false}, {{300, 10}, true}, {{699, 599}, true}, {{0, 599}, false}}) {
    EXPECT_EQ(texture->isOpaqueAt(point), isTouched) << point.x << "," << point.y;
  }
}

TEST_F(Tiles, APictureCutIntoTilesShowsWhatOneTextureOfItShowed) {
  // The same pixels in one texture, and across the corner of four tiles of a bigger picture whose
  // pixels around them repeat their edge, as the one texture's filtering does.
  const auto whole = picture(TILE, TILE, noise);
  // From a file, whose tiles are read a row at a time.
  const TempDir dir;
  const Bitmap around = painted(2 * TILE, 2 * TILE, [](int x, int y) {
    return noise(std::clamp(x - TILE / 2, 0, TILE - 1), std::clamp(y - TILE / 2, 0, TILE - 1));
  });
  ASSERT_TRUE(around.savePng(dir.path() / "around.png"));
  const auto cut = stage.textures().load(dir.path() / "around.png");
  window.emplace(stage, "test", Size{CONTENT_WIDTH, CONTENT_HEIGHT});
  struct Placement {
    double scale;
    double rotation;
  };
  for (const auto& [scale, rotation] :
       {Placement{1, 0}, Placement{1.37, 0}, Placement{0.61, 30}, Placement{2.3, -75}}) {
    const auto shown = [&](const std::shared_ptr<Texture>& texture, double from) {
      Image& image = root.add<Image>(part(texture, {from, from, TILE, TILE}, {TILE, TILE}));
      image.moveTo(CONTENT_CENTER);
      image.setScale(scale);
      image.rotation = rotation;
      Bitmap screen = window->capture();
      image.removeSelf();
      return screen;
    };
    const Bitmap expected = shown(whole, 0);
    const Bitmap drawn = shown(cut, TILE / 2);
    // Drawn as it was, pixel for pixel. Enlarged or turned, a piece's texture coordinates are
    // interpolated from other corners, so that the filter's weights may round the other way (by
    // two levels at most), and a turned picture's corner pixel may be covered or not.
    EXPECT_LE(differing(expected, drawn, scale == 1 ? 0 : 2), rotation == 0 ? 0 : 4)
        << "at " << scale << " times, turned " << rotation;
  }
}

TEST_F(Tiles, TheRendererHoldsWhatFramesDrawOfTheTilesAndGivesBackWhatIsLongUnseen) {
  const auto atlas = picture(4 * TILE, 4 * TILE, noise);
  const Frame button = part(atlas, {100, 100, 96, 96}, {96, 96});
  Image& image = root.add<Image>(button);
  image.moveTo(CONTENT_CENTER);
  window.emplace(stage, "test", Size{CONTENT_WIDTH, CONTENT_HEIGHT});
  ASSERT_TRUE(window->present(true));
  // The button and a pixel around it for the filter, in steps of 32 from the tile's border at -1:
  // from 95 to 223 either way.
  EXPECT_EQ(window->heldBytes(), 128 * 128 * 4);

  // Another button of the same tile: the tile is decoded again and holds both, drawn as one
  // texture of those pixels draws them.
  const auto shifted = [](int x, int y) { return noise(x + 300, y + 100); };
  const Frame other = part(atlas, {300, 100, 96, 96}, {96, 96});
  image.setFrame(other);
  const Bitmap drawn = window->capture();
  EXPECT_EQ(decoded, 2);
  EXPECT_EQ(window->heldBytes(), 320 * 128 * 4) << "from 95 to 415 across";
  image.setFrame(Frame::of(picture(96, 96, shifted)));
  EXPECT_EQ(differing(window->capture(), drawn, 0), 0);
  decoded = 0;
  for (const Frame& shown : {other, button, other}) {
    image.setFrame(shown);
    ASSERT_TRUE(window->present(true));
  }
  EXPECT_EQ(decoded, 0) << "what a tile holds is not decoded again";

  // Across the corner of four tiles, each holding its corner: 66 pixels on the side of the
  // tiles' borders, 64 on the other.
  image.setFrame(part(atlas, {2 * TILE - 48, TILE - 48, 96, 96}, {96, 96}));
  ASSERT_TRUE(window->present(true));
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(window->heldBytes(), (320 * 128 + 66 * 66 + 2 * 66 * 64 + 64 * 64) * 4);
  image.setFrame(button);
  ASSERT_TRUE(window->present(true));

  // Sixteen tiles of another picture shown whole, then neither: what is unseen stays within
  // 8 MiB, and less than a tile more is given back.
  Image& background = root.add<Image>(Frame::of(picture(4 * TILE, 4 * TILE, noise)));
  background.moveTo(CONTENT_CENTER);
  background.setScale(0.25);
  ASSERT_TRUE(window->present(true));
  EXPECT_EQ(decoded, 2);
  EXPECT_EQ(window->heldBytes(),
            ((320 * 128 + 66 * 66 + 2 * 66 * 64 + 64 * 64) * 4) + 16 * TILE_BYTES);
  image.isVisible = false;
  background.isVisible = false;
  ASSERT_TRUE(window->present(true));
  EXPECT_LE(window->heldBytes(), 8 * 1024 * 1024);
  EXPECT_GT(window->heldBytes(), 8 * 1024 * 1024 - TILE_BYTES);
}

TEST_F(Tiles, WhatAnOpaqueBackgroundHidesIsNotDrawn) {
  const Path file = dir.path() / "background.jpg";
  ASSERT_TRUE(saveJpeg(
      painted(static_cast<int>(CONTENT_WIDTH), static_cast<int>(CONTENT_HEIGHT), noise), file));
  const auto atlas = picture(2 * TILE, 2 * TILE, noise);
  root.add<Image>(part(atlas, {0, 0, 96, 96}, {96, 96})).moveTo(CONTENT_CENTER);
  Image& background = root.add<Image>(Frame::of(stage.textures().load(file)));
  background.moveTo(CONTENT_CENTER);
  stage.setScreenSize({1280, 720});
  const auto showsTheButton = [&] {
    DrawList list;
    stage.render(list);
    return list.batches().front().texture == atlas;
  };
  EXPECT_FALSE(showsTheButton()) << "the background covers the screen, cut at its sides";
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  for (const auto& [what, change] : std::vector<Case>{
           {"half transparent", [&] { background.alpha = 0.5; }},
           {"turned", [&] { background.rotation = 1; }},
           {"a pixel short of the screen's left edge", [&] { background.x += 141; }},
           {"a picture that may be transparent",
            [&] {
              background.setFrame(Frame::of(picture(static_cast<int>(CONTENT_WIDTH),
                                                    static_cast<int>(CONTENT_HEIGHT), noise)));
            }},
       }) {
    const Frame shown = background.frame();
    change();
    EXPECT_TRUE(showsTheButton()) << what;
    background.setFrame(shown);
    background.alpha = 1;
    background.rotation = 0;
    background.moveTo(CONTENT_CENTER);
  }
}

TEST_F(Tiles, AChangeToACoverageReachesEveryTileThatHoldsIt) {
  const auto show = [this](const std::shared_ptr<Texture>& page) {
    root.removeChildren();
    // Four times enlarged, so that the borders show: across the corner of the four tiles, and
    // at the page's own corner.
    for (const double from : {TILE - 40, 0}) {
      Image& image = root.add<Image>(part(page, {from, from, 80, 80}, {320, 320}));
      image.moveTo(from == 0 ? 400 : 1000, 360);
    }
    return window->capture();
  };
  const auto page = stage.textures().make(Coverage(2 * TILE, 2 * TILE), {255, 255, 255, 255});
  window.emplace(stage, "test", Size{CONTENT_WIDTH, CONTENT_HEIGHT});
  const Bitmap blank = show(page);

  // Across the lines between the tiles, and at the page's edge, which its tile's border repeats.
  std::optional<Coverage> edited;
  for (const Box& mark : {Box{TILE - 3, TILE - 2, 6, 5}, Box{0, 0, 3, 2}}) {
    Coverage& coverage = page->editCoverage(mark);
    for (int y = static_cast<int>(mark.y); y < mark.bottom(); ++y) {
      for (int x = static_cast<int>(mark.x); x < mark.right(); ++x) {
        coverage.at(x, y) = noise(x, y).r;
      }
    }
    edited = coverage;
  }
  const Bitmap changed = show(page);
  EXPECT_GT(differing(blank, changed, 0), 0);
  // The same coverage made anew, which the renderer is given whole.
  const Bitmap fresh = show(stage.textures().make(*edited, {255, 255, 255, 255}));
  EXPECT_EQ(differing(changed, fresh, 0), 0);
}

}  // namespace
}  // namespace zq
