// The descriptor that lies beside every packed atlas.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/geometry.hpp"

namespace zq {

class FileLoader;
class JsonReader;

class SheetInfo {
public:
  struct Cut {
    /// In the atlas.
    Box area;
    /// Where the area lies in the untrimmed image, and that image's size.
    Vec2 sourceOffset;
    Size sourceSize;
  };

  SheetInfo() = default;
  explicit SheetInfo(const JsonReader& json);
  /// The descriptor of an atlas image; one without frames, after a warning, when it is unusable.
  static SheetInfo load(FileLoader& files, std::string_view atlasPath);

  /// By the name without its extension; null when the atlas has no such frame.
  const Cut* findFrame(const std::string& name) const;
  Size contentSize() const { return contentSize_; }

private:
  Size contentSize_;
  std::map<std::string, Cut> frames_;
};

}  // namespace zq
