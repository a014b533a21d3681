#include "util/image_sheet.hpp"

#include "core/log.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

ImageSheet::ImageSheet(FileLoader& files, Textures& textures)
    : files_(files), textures_(textures) {}

ImageSheet::~ImageSheet() = default;

std::shared_ptr<Texture> ImageSheet::load(const std::string& path) {
  const auto file = files_.fileExists(path);
  return file ? textures_.load(*file) : nullptr;
}

Frame ImageSheet::getImage(const std::string& path) {
  auto texture = load(path);
  if (!texture) {
    log::warn("画像を読み込めません", path);
  }
  return Frame::of(std::move(texture), cutExtension(Path(path).filename().string()));
}

Frame ImageSheet::get90x90(const std::string& path) {
  if (const auto cut = sheets_.find(path); cut != sheets_.end()) {
    return cut->second.image;
  }
  Frame frame = getImage(path);
  if (frame) {
    frame.size = {90, 90};
    frame.content = {0, 0, 90, 90};
    sheets_.emplace(path, Sheet{frame, {}});
  }
  return frame;
}

const ImageSheet::Sheet* ImageSheet::getTP(const std::string& atlasPath) {
  if (const auto cut = sheets_.find(atlasPath); cut != sheets_.end()) {
    return &cut->second;
  }
  auto texture = load(atlasPath);
  if (!texture) {
    return nullptr;
  }
  Sheet sheet{Frame::of(std::move(texture), cutExtension(Path(atlasPath).filename().string())),
              SheetInfo::load(files_, atlasPath)};
  // The descriptor counts in its own units, which may be fewer than the image's pixels.
  if (const Size units = sheet.frames.contentSize(); units.width > 0 && units.height > 0) {
    sheet.image.size = units;
    sheet.image.content = {0, 0, units.width, units.height};
  }
  return &sheets_.emplace(atlasPath, std::move(sheet)).first->second;
}

bool ImageSheet::hasFrame(const std::string& atlasPath, std::string_view name) {
  const Sheet* sheet = getTP(atlasPath);
  return sheet && sheet->frames.findFrame(cutExtension(name));
}

Frame ImageSheet::getFrame(const std::string& atlasPath, std::string_view name) {
  const std::string frameName = cutExtension(name);
  const Sheet* sheet = getTP(atlasPath);
  if (!sheet) {
    log::warn("画像を読み込めません", atlasPath);
    return Frame::of(nullptr, frameName);
  }
  // A sheet first cut as a nine-slice names no frames.
  const SheetInfo::Cut* cut = sheet->frames.findFrame(frameName);
  if (!cut) {
    log::warn("フレームが見つかりません", atlasPath, frameName);
    return Frame::of(nullptr, frameName);
  }
  const Frame& atlas = sheet->image;
  const Transform toPixels = Transform::of(
      {}, 0, {atlas.source.width / atlas.size.width, atlas.source.height / atlas.size.height});
  return {atlas.texture,
          toPixels.applyToBox(cut->area),
          cut->sourceSize,
          {cut->sourceOffset.x, cut->sourceOffset.y, cut->area.width, cut->area.height},
          frameName};
}

}  // namespace zq
