// Pictures by name: image files and the frames of packed atlases, patched copies first.
#pragma once

#include <map>
#include <string>

#include "platform/display/texture.hpp"
#include "util/sheet_info.hpp"

namespace zq {

class FileLoader;

/// What is missing is warned about by name and comes back as an empty frame, which draws nothing.
/// Nine-slices and atlases are cut once and kept for the run, under the path as it was asked for;
/// a path that was cut one way comes back that way when it is asked for the other way.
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
  /// An image as it was first cut: the whole of it in the sheet's own units and, for an atlas, the
  /// frames that its descriptor names.
  struct Sheet {
    Frame image;
    SheetInfo frames;
  };

  /// Null, and nothing kept, when the image cannot be loaded.
  const Sheet* getTP(const std::string& atlasPath);
  std::shared_ptr<Texture> load(const std::string& path);

  FileLoader& files_;
  Textures& textures_;
  std::map<std::string, Sheet> sheets_;
};

}  // namespace zq
