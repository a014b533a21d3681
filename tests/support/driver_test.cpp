// The driver's own measuring must not change what is measured.
#include "support/driver.hpp"

#include "platform/display/image.hpp"

namespace zq {
namespace {

/// Every picture shown now.
std::vector<std::weak_ptr<Texture>> picturesShown(Driver& driver) {
  const Finder picture{"a picture", [](const DisplayObject& object) {
                         const auto* image = dynamic_cast<const Image*>(&object);
                         return image && image->frame() ? 1 : 0;
                       }};
  std::vector<std::weak_ptr<Texture>> shown;
  for (DisplayObject* object : driver.findAll(picture)) {
    // Held weakly, so that this list keeps no texture alive; the finder matches nothing but an
    // `Image`, so the cast holds.
    shown.push_back(static_cast<Image*>(object)->frame().texture);
  }
  return shown;
}

TEST_F(Play, AGameThatQuitsTakesTheFrameItsCostsWereMeasuredOnWithIt) {
  const Path log = dir.path() / "costs.tsv";
  // The log is opened while a `Driver` is being constructed, so the variable is set just around
  // that; the fixture's own driver exists already and is not affected.
  setenv("ZQ_COSTS", log.c_str(), 1);
  Driver measured(*this, dir.path() / "measured");
  unsetenv("ZQ_COSTS");
  measured.startAt("scene.home");
  measured.wait(1s);
  const auto shown = picturesShown(measured);
  // With an empty list, the check after quitting would pass without proving anything.
  ASSERT_FALSE(shown.empty());

  measured.quit();
  EXPECT_TRUE(std::ranges::all_of(shown, [](const auto& texture) { return texture.expired(); }));
  EXPECT_TRUE(std::filesystem::file_size(log) > 0);
}

}  // namespace
}  // namespace zq
