/*
 * Gives pictures their pixels and hit masks, either from a bitmap or coverage that the texture
 * keeps or from recipes run as jobs on a decoder. takePixels and takeParts do not wait for a
 * result: the first call starts a job, later calls return nothing until it is ready, and the one
 * that collects the result drops the job. A hit mask is kept once made, and isOpaqueAt waits for
 * it. Textures hands its decoder to the textures with recipes and holds only weak pointers to
 * them.
 */
#include "platform/display/texture.hpp"

#include "core/error.hpp"
#include "core/log.hpp"
#include "platform/display/decoder.hpp"
#include "platform/display/picture_parts.hpp"

namespace zq {
namespace {

/// A finger touches a pixel at least this opaque.
constexpr int OPAQUE_FROM = 16;
/// Enough to decode two large pictures at once while the event thread goes on.
constexpr int DECODING_THREADS = 2;

}  // namespace

// Rows follow one another without padding, and adding 63 rounds up to whole words: 10 by 10 pixels
// are 100 bits, so 163 / 64 gives 2 words.
HitMask::HitMask(Size size)
    : width_(static_cast<int>(size.width)),
      height_(static_cast<int>(size.height)),
      bits_((static_cast<size_t>(width_) * height_ + 63) / 64) {}

HitMask::HitMask(const Bitmap& bitmap) : HitMask(Size{1.0 * bitmap.width, 1.0 * bitmap.height}) {
  for (int y = 0; y < height_; ++y) {
    takeRow(y, bitmap.pixels.data() + static_cast<size_t>(y) * width_);
  }
}

// In a picture 10 wide, x 5 of row 6 is bit 65: word 1, bit 1. Neighbouring rows can share a word,
// so one mask must not be filled from two threads at once.
void HitMask::takeRow(int y, const Pixel* row) {
  const size_t first = static_cast<size_t>(y) * width_;
  for (int x = 0; x < width_; ++x) {
    if (row[x].a >= OPAQUE_FROM) {
      bits_[(first + x) / 64] |= std::uint64_t{1} << ((first + x) % 64);
    }
  }
}

// The range is tested before the casts, which would turn -0.5 into 0 and accept it.
bool HitMask::isOpaqueAt(Vec2 point) const {
  if (point.x < 0 || point.x >= width_ || point.y < 0 || point.y >= height_) {
    return false;
  }
  const size_t i = static_cast<size_t>(point.y) * width_ + static_cast<size_t>(point.x);
  return (bits_[i / 64] >> (i % 64) & 1) != 0;
}

/// Work handed to the decoder. Dropping it before its turn comes cancels it.
template <class T>
struct Texture::Job {
  // std::function needs a copyable callable and a packaged_task only moves, so the task sits
  // behind a shared pointer. What the work throws comes out of made.get().
  Job(Decoder& decoder, std::function<T()> work) {
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
    made = task->get_future();
    run = std::make_shared<std::function<void()>>([task] { (*task)(); });
    decoder.run(run);
  }

  bool isReady() const {
    return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  std::shared_ptr<std::function<void()>> run;
  std::future<T> made;
};

Texture::Texture(PictureRecipe recipe, Size size, std::string name,
                 std::shared_ptr<Decoder> decoder, PartsRecipe parts, MaskRecipe mask)
    : recipe_(std::move(recipe)),
      partsRecipe_(std::move(parts)),
      maskRecipe_(std::move(mask)),
      size_(size),
      name_(std::move(name)),
      decoder_(std::move(decoder)) {}

// size_ is declared before bitmap_, so the dimensions are read before the bitmap is moved from.
Texture::Texture(Bitmap bitmap)
    : size_{1.0 * bitmap.width, 1.0 * bitmap.height}, bitmap_(std::move(bitmap)) {}

Texture::Texture(Coverage coverage, Pixel color)
    : size_{1.0 * coverage.width, 1.0 * coverage.height},
      coverage_(std::move(coverage)),
      color_(color) {}

Texture::~Texture() = default;

// A kept picture is copied or painted at the time of the call, so later edits do not reach the
// returned recipe, which needs no living texture.
PictureRecipe Texture::recipe() const {
  if (bitmap_) {
    return [bitmap = *bitmap_] { return std::optional(bitmap); };
  }
  if (coverage_) {
    return [bitmap = painted({0, 0, size_.width, size_.height})] { return std::optional(bitmap); };
  }
  return recipe_;
}

Bitmap Texture::painted(const Box& area) const {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  return coverage_->paint(color_, whole(area.x), whole(area.y), whole(area.width),
                          whole(area.height));
}

Coverage& Texture::editCoverage(const Box& area) {
  require(coverage_.has_value(), "only a picture made from a coverage can be changed");
  // The areas of several edits merge into one box: {0, 0, 10, 10} and {90, 0, 10, 10} become {0,
  // 0, 100, 10}.
  changed_ = changed_ ? changed_->united(area) : area;
  return *coverage_;
}

Bitmap Texture::readyPixels(std::optional<Bitmap> made) const {
  if (!made) {
    log::warn("画像が壊れています", name_);
    return Bitmap(1, 1);
  }
  return std::move(*made);
}

std::optional<Bitmap> Texture::takePixels() {
  if (!pixels_) {
    pixels_ = std::make_shared<Job<std::optional<Bitmap>>>(*decoder_, recipe_);
  }
  if (!pixels_->isReady()) {
    return std::nullopt;
  }
  auto made = pixels_->made.get();
  pixels_.reset();
  return readyPixels(std::move(made));
}

// While a job runs, the arguments are ignored. Asking for tile 7 while tile 3 is being made
// returns tile 3 when ready, so the caller must go by the tiles in the result and ask again for 7.
std::optional<Texture::Parts> Texture::takeParts(std::vector<int> tiles,
                                                 std::vector<TileGrid::Area> areas) {
  if (!parts_) {
    partsTiles_ = std::move(tiles);
    partsAreas_ = std::move(areas);
    parts_ = std::make_shared<Job<std::optional<std::vector<Bitmap>>>>(
        *decoder_, [recipe = recipe_, parts = partsRecipe_, areas = partsAreas_,
                    whole = TileGrid(size_).picture()] {
          auto made = parts ? parts(areas) : std::nullopt;
          if (made) {
            return made;
          }
          const auto bitmap = recipe();
          // The areas were laid out for the expected size, so a picture of other dimensions counts
          // as broken rather than being cut.
          if (!bitmap || bitmap->width != whole.width || bitmap->height != whole.height) {
            return made;
          }
          return std::optional(cutParts(*bitmap, areas));
        });
  }
  if (!parts_->isReady()) {
    return std::nullopt;
  }
  auto made = parts_->made.get();
  parts_.reset();
  if (!made) {
    log::warn("画像が壊れています", name_);
    made.emplace();
    for (const TileGrid::Area& area : partsAreas_) {
      made->emplace_back(area.width, area.height);
    }
  }
  return Parts{std::move(partsTiles_), std::move(partsAreas_), std::move(*made)};
}

void Texture::prepareHitMask() {
  if (isKept() || mask_ || masking_) {
    return;
  }
  masking_ = std::make_shared<Job<std::optional<HitMask>>>(
      *decoder_, [recipe = recipe_, mask = maskRecipe_]() -> std::optional<HitMask> {
        if (auto made = mask ? mask() : std::nullopt) {
          return made;
        }
        const auto bitmap = recipe();
        return bitmap ? std::optional(HitMask(*bitmap)) : std::nullopt;
      });
}

bool Texture::isOpaqueAt(Vec2 point) {
  if (bitmap_) {
    return bitmap_->sample(point).a >= OPAQUE_FROM;
  }
  if (coverage_) {
    const bool isInside =
        point.x >= 0 && point.x < size_.width && point.y >= 0 && point.y < size_.height;
    return isInside &&
           coverage_->at(static_cast<int>(point.x), static_cast<int>(point.y)) >= OPAQUE_FROM;
  }
  if (!mask_) {
    prepareHitMask();
    // Blocks until the job has run. A failure is logged once and leaves a one-pixel mask, so the
    // recipe is not tried again at each touch.
    mask_ = masking_->made.get();
    masking_.reset();
    if (!mask_) {
      log::warn("画像が壊れています", name_);
      mask_ = HitMask(Bitmap(1, 1));
    }
  }
  return mask_->isOpaqueAt(point);
}

Frame Frame::of(std::shared_ptr<Texture> texture, std::string name) {
  const Size size = texture ? texture->size() : Size{};
  const Box whole{0, 0, size.width, size.height};
  return {std::move(texture), whole, size, whole, std::move(name)};
}

// With size 100 wide, content from 20 to 80 and source from 200 to 320, fraction 0.5 is 50 and
// maps to 200 + 30 * 120 / 60 = 260; fraction 0.1 falls in the cut margin and gives nothing.
std::optional<Vec2> Frame::toSource(Vec2 fraction) const {
  const Vec2 point{fraction.x * size.width, fraction.y * size.height};
  if (!content.contains(point)) {
    return std::nullopt;
  }
  return Vec2{source.x + (point.x - content.x) * source.width / content.width,
              source.y + (point.y - content.y) * source.height / content.height};
}

bool Frame::isOpaqueAt(Vec2 fraction) const {
  const auto point = texture ? toSource(fraction) : std::nullopt;
  return point && texture->isOpaqueAt(*point);
}

Pixel Frame::sample(const Bitmap& pixels, Vec2 fraction) const {
  const auto point = toSource(fraction);
  return point ? pixels.sample(*point) : Pixel{};
}

Textures::Textures() : decoder_(std::make_shared<Decoder>(DECODING_THREADS)) {}

Textures::~Textures() = default;

std::shared_ptr<Texture> Textures::load(const Path& path) {
  // A new path gets an empty weak pointer here, which locks to null just as an expired one does,
  // so a freed or failed file is measured again.
  if (auto shared = files_[path].lock()) {
    return shared;
  }
  const auto measured = Bitmap::measure(path);
  if (!measured) {
    return nullptr;
  }
  const Size size = measured->size;
  // A big atlas is read a row at a time into the tiles that a frame draws, and into its hit mask.
  auto texture = make([path] { return Bitmap::load(path); }, size, path.string(),
                      [path, size](const std::vector<TileGrid::Area>& areas) {
                        return decodeParts(path, size, areas);
                      },
                      [path, size]() -> std::optional<HitMask> {
                        HitMask mask(size);
                        const bool isRead =
                            decodeRows(path, size, static_cast<int>(size.height) - 1,
                                       [&mask](int y, const Pixel* row) { mask.takeRow(y, row); });
                        // A mask filled only in part is dropped, and prepareHitMask then falls
                        // back to the whole picture.
                        return isRead ? std::optional(std::move(mask)) : std::nullopt;
                      });
  texture->isOpaque_ = measured->isOpaque;
  files_[path] = texture;
  return texture;
}

std::shared_ptr<Texture> Textures::make(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(std::move(bitmap));
  all_.push_back(texture);
  return texture;
}

std::shared_ptr<Texture> Textures::make(Coverage coverage, Pixel color) {
  auto texture = std::make_shared<Texture>(std::move(coverage), color);
  all_.push_back(texture);
  return texture;
}

std::shared_ptr<Texture> Textures::make(PictureRecipe recipe, Size size, std::string name,
                                        PartsRecipe parts, MaskRecipe mask) {
  auto texture = std::make_shared<Texture>(std::move(recipe), size, std::move(name), decoder_,
                                           std::move(parts), std::move(mask));
  std::erase_if(all_, [](const auto& old) { return old.expired(); });
  all_.push_back(texture);
  return texture;
}

void Textures::setOnDecoded(std::function<void()> onDecoded) {
  decoder_->setOnDone(std::move(onDecoded));
}

void Textures::waitUntil(const std::function<bool()>& isDone) {
  for (;;) {
    // The count is read before the test, so a job that ends between the test and the wait is still
    // noticed.
    const unsigned long jobsDone = decoder_->jobsDone();
    if (isDone()) {
      return;
    }
    decoder_->waitPast(jobsDone);
  }
}

// Counts each living texture at its full size, whether or not its pixels have been made.
size_t Textures::bytesInUse() const {
  double pixels = 0;
  for (const auto& entry : all_) {
    if (const auto texture = entry.lock()) {
      pixels += texture->size().width * texture->size().height;
    }
  }
  return static_cast<size_t>(pixels) * sizeof(Pixel);
}

}  // namespace zq
