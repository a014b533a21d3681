#include "util/image_sheet.hpp"

#include "core/log.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/sheet_info.hpp"

namespace zq {

ImageSheet::ImageSheet(FileLoader& files, Textures& textures)
    : files_(files), textures_(textures) {}

ImageSheet::~ImageSheet() = default;

Frame ImageSheet::getImage(const std::string& path) {
  const auto file = files_.fileExists(path);
  auto texture = file ? textures_.load(*file) : nullptr;
  if (!texture) {
    log::warn("画像を読み込めません", path);
  }
  return Frame::of(std::move(texture), cutExtension(Path(path).filename().string()));
}

Frame ImageSheet::get90x90(const std::string& path) {
  Frame& frame = nineSlices_[path];
  if (!frame) {
    frame = getImage(path);
    frame.size = {90, 90};
    frame.content = {0, 0, 90, 90};
  }
  return frame;
}

const SheetInfo& ImageSheet::getTP(const std::string& atlasPath) {
  auto& descriptor = descriptors_[atlasPath];
  if (!descriptor) {
    descriptor = std::make_unique<SheetInfo>(SheetInfo::load(files_, atlasPath));
  }
  return *descriptor;
}

bool ImageSheet::hasFrame(const std::string& atlasPath, std::string_view name) {
  return getTP(atlasPath).findFrame(cutExtension(name)) != nullptr;
}

Frame ImageSheet::getFrame(const std::string& atlasPath, std::string_view name) {
  const std::string frameName = cutExtension(name);
  const SheetInfo& sheet = getTP(atlasPath);
  const SheetInfo::Cut* cut = sheet.findFrame(frameName);
  if (!cut) {
    log::warn("フレームが見つかりません", atlasPath, frameName);
    return Frame::of(nullptr, frameName);
  }
  const Frame atlas = getImage(atlasPath);
  // The image may have more pixels than the descriptor has units.
  const Transform toPixels = Transform::of({}, 0,
                                           {atlas.size.width / sheet.contentSize().width,
                                            atlas.size.height / sheet.contentSize().height});
  return {atlas.texture,
          toPixels.applyToBox(cut->area),
          cut->sourceSize,
          {cut->sourceOffset.x, cut->sourceOffset.y, cut->area.width, cut->area.height},
          frameName};
}

}  // namespace zq
