// Pictures by name: image files and the frames of packed atlases, patched copies first.
#pragma once

#include <map>
#include <string>

#include "platform/display/texture.hpp"

namespace zq {

class FileLoader;
class SheetInfo;

/// What is missing is warned about by name and comes back as an empty frame, which draws nothing.
class ImageSheet {
public:
  ImageSheet(FileLoader& files, Textures& textures);
  ~ImageSheet();

  /// A whole image file.
  Frame getImage(const std::string& path);
  /// A nine-slice image, which counts as 90 by 90 whatever its pixels.
  Frame get90x90(const std::string& path);
  /// A frame of an atlas. The name may carry its extension.
  Frame getFrame(const std::string& atlasPath, std::string_view name);
  /// Asks without a warning.
  bool hasFrame(const std::string& atlasPath, std::string_view name);

private:
  const SheetInfo& getTP(const std::string& atlasPath);

  FileLoader& files_;
  Textures& textures_;
  std::map<std::string, std::unique_ptr<SheetInfo>> descriptors_;
  /// Nine-slices are tiny and everywhere, so they stay for the run.
  std::map<std::string, Frame> nineSlices_;
};

}  // namespace zq
