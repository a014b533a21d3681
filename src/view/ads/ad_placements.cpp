/*
 * Turns a placement and the ad chosen for it into options for showing and hiding. The footer and
 * the placements in the table get a place in the form that the ad's network takes: an offset or a
 * bottom anchor for one, an explicit box for the web view. Other pairings get default options.
 */
#include "view/ads/ad_placements.hpp"

#include "platform/display/display_object.hpp"

namespace zq {
namespace {

constexpr Duration FOOTER_FADE = 100ms;

/// From the centre of the canvas.
const std::map<std::string, Vec2> RECTANGLE_PLACES = {{"idle", {320, -50}},
                                                      {"resume", {320, -50}},
                                                      {"item_list", {-270, -50}},
                                                      {"progress_popup", {260, -50}}};

bool takesPosition(const AdResource& ad) {
  return ad.adNetwork.name == "admob_vantor";
}

Box boxAround(Vec2 center, Size size) {
  return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

}  // namespace

AdOptions showOptionsFor(const std::string& placement, const AdResource& ad) {
  const bool isFooter = placement == FOOTER_PLACEMENT;
  const auto place = RECTANGLE_PLACES.find(placement);
  if (!isFooter && place == RECTANGLE_PLACES.end()) {
    return {};
  }
  if (takesPosition(ad)) {
    return isFooter ? AdOptions{.fadeTime = FOOTER_FADE, .forceBottom = true}
                    : AdOptions{.position = place->second};
  }
  if (ad.adNetwork.name == "webview_ad") {
    // The footer box is 100 high and centred 50 above the content's lower edge, so it ends on that
    // edge. For idle, 600 wide and centred 320 to the right, the box starts 20 right of the
    // centre.
    return {.area = isFooter ? boxAround({CONTENT_CENTER.x, CONTENT_HEIGHT - 50}, {640, 100})
                             : boxAround(CONTENT_CENTER + place->second, {600, 500})};
  }
  return {};
}

AdOptions hideOptionsFor(const std::string& placement, const AdResource& ad) {
  return placement == FOOTER_PLACEMENT && takesPosition(ad) ? AdOptions{.fadeTime = FOOTER_FADE}
                                                            : AdOptions{};
}

}  // namespace zq
