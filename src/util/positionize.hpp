// The positions files, which make fixed layouts data.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/geometry.hpp"
#include "core/json.hpp"

namespace zq {

class FileLoader;

class Positionize {
public:
  /// The centre of an image, measured from the centre of the canvas, and its size.
  struct Position {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
  };

  explicit Positionize(FileLoader& files) : files_(files) {}

  /// The entry of that very name, such as "btn_help.png", in a folder's "positions.json".
  std::optional<Position> getPosition(const std::string& imageDir, std::string_view imagePath);

private:
  FileLoader& files_;
  std::map<std::string, JsonReader> positions_;
};

}  // namespace zq
