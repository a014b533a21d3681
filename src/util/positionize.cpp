#include "util/positionize.hpp"

#include "platform/display/display_object.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

std::optional<Positionize::Position> Positionize::getPosition(const std::string& imageDir,
                                                              std::string_view imagePath) {
  if (!positions_.contains(imageDir)) {
    positions_[imageDir] = files_.loadJson(imageDir + "/positions.json");
  }
  return positions_[imageDir][imagePath].maybe([](const JsonReader& entry) {
    return Position{entry["x"].number() - CONTENT_CENTER.x, entry["y"].number() - CONTENT_CENTER.y,
                    entry["w"].number(0), entry["h"].number(0)};
  });
}

}  // namespace zq
