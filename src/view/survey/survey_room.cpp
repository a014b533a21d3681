/*
 * Draws a room's background and one tappable object for each gimmick, all inside picture_, so that
 * clearing this group empties the room. show() clears first, and a tap on an object passes its
 * gimmick to the caller. addObject() takes the art from a loose file or from the room's atlas, and
 * draws a translucent red box if the atlas cannot supply it.
 */
#include "view/survey/survey_room.hpp"

#include <array>

#include "config/settings.hpp"
#include "model/survey/room.hpp"
#include "util/image_sheet.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/positionize.hpp"

namespace zq {
namespace {

const std::string OBJECT_DIR = "image/object";

/// Stand-ins for art that is not drawn yet: loose files of the folder, not frames of a room's
/// atlas. Any other name is a frame, however it begins.
constexpr std::array<std::string_view, 10> PLACEHOLDERS = {
    "dammy_center.png",  "dammy_left.png",  "dammy_right.png", "1_main_arrival.png",
    "1_main_cocoa.png",  "1_main_cups.png", "1_main_ice.png",  "1_main_notebook.png",
    "1_main_gloves.png", "1_main_oil.png"};

bool isPlaceholder(std::string_view image) {
  return std::ranges::find(PLACEHOLDERS, image) != PLACEHOLDERS.end();
}

}  // namespace

void SurveyRoom::show(const Room& room, const std::vector<const FixedGimmick*>& gimmicks,
                      ShowOptions options) {
  clear();
  onHidden_ = std::move(options.onHidden);
  roomName_.setText(room.name);
  // Without a background file the objects are still drawn, over the black floor_.
  if (const std::string path = "image/bg/" + room.pageImage; ui.files.fileExists(path)) {
    picture_.addImage(path, {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  }
  for (const FixedGimmick* gimmick : gimmicks) {
    DisplayObject& object = addObject(room, *gimmick->surveyObject);
    // The callback is copied but the gimmick is held by pointer, so the gimmicks must outlive the
    // drawn room.
    object.setOnTap(
        [onObserverGimmick = options.onObserverGimmick, gimmick] { onObserverGimmick(*gimmick); });
    // Arrows keep swaying 10 to the right and back.
    if (gimmick->surveyObject->isArrow()) {
      object.animate(
          {.x = object.x + 10, .time = 800ms, .easing = thereAndBack, .repeat = restart});
    }
  }
}

void SurveyRoom::hide() {
  clear();
  onHidden_.callOnce();
}

DisplayObject& SurveyRoom::addObject(const Room& room, const SurveyObject& object) {
  if (isPlaceholder(object.image)) {
    return picture_.addPositionedImage(OBJECT_DIR, object.image);
  }
  // For imageDir "hall" and image "door.png", the position is looked up as "hall/door.png" and the
  // atlas is "image/object/hall/hall.png".
  const std::string imagePath = room.imageDir + "/" + object.image;
  const std::string atlas = fmt::format("{0}/{1}/{1}.png", OBJECT_DIR, room.imageDir);
  const auto entry = ui.positions.getPosition(OBJECT_DIR, imagePath);
  // The position, the atlas file and the frame are all needed. The file is checked before the
  // sheet, so hasFrame() is asked only about an atlas that exists.
  const bool exists =
      entry && ui.files.fileExists(atlas) && ui.sheets.hasFrame(atlas, object.image);
  // If one of them is missing, a listed position is ignored too and the box is 100 by 100 at the
  // origin.
  const auto [x, y, w, h] = exists ? *entry : Positionize::Position{0, 0, 100, 100};

  DisplayObject* drawn = nullptr;
  if (exists) {
    drawn = &picture_.addFrame(atlas, object.image, {.x = x, .y = y, .scale = 2});
  } else {
    log::warn("以下の画像がありません。確認して下さい。", imagePath, object.objectId);
    drawn = &picture_.add<Rect>({.width = w, .height = h, .color = {1, 0, 0, 0.6}});
  }
  if (ui.settings.isDebug) {
    picture_.add<Rect>({.x = x, .y = y, .width = w, .height = h, .color = {1, 0.4}});
  }
  return *drawn;
}

}  // namespace zq
