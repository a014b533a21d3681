/*
 * Shows one group of events as a picture, a closing time on a strip and a row of tappable banners.
 * setEventGroup first clears what the last group left, then fills the picture, the strip and the
 * banners again; a tap on a banner hands its event to the callback given at construction.
 */
#include "view/club_room/event_group.hpp"

#include "view/bg_text.hpp"
#include "view/button.hpp"

namespace zq {

EventGroup::EventGroup(Ui& ui, Callback<const KizunaEvent&> onTapEvent, Callback<> onTapHowToPlay)
    : View(ui), onTapEvent_(std::move(onTapEvent)) {
  add<BgText>(tr("キャラクターを選択してください"), Text::Options{.fontSize = 26})
      .moveTo(275, -240);
  addFrameButton(atlas::CLUB_ROOM, "btn_how_to_play",
                 {.x = 275, .y = 218, .label = tr("遊び方"), .onTap = [onTapHowToPlay](Button&) {
                    onTapHowToPlay();
                  }});
}

void EventGroup::setEventGroup(const KizunaGroup& group, const KizunaEvents::List& events) {
  clear();
  if (!group.image1.empty()) {
    picture_.addImage("image/ui/event_group/" + group.image1, {.width = 640, .height = 620});
  }
  strip_.isVisible = closingTime_.isVisible = group.endAt.has_value();
  // "2019-12-31 0:00:00" becomes "2019/12/31 0:00:00 まで". Without an end the text is only " まで",
  // which stays unseen because it was hidden just above.
  closingTime_.setText(replaceAll(group.endAt.value_or(""), "-", "/") + " まで");
  for (const KizunaEvent* event : events) {
    insertBanner(*event);
  }
}

void EventGroup::clear() {
  picture_.removeChildren();
  banners_.deleteAllCols();
  banners_.scrollToIndex(1);
}

void EventGroup::insertBanner(const KizunaEvent& event) {
  Row& column = banners_.insertCol(150);
  // The tap handler keeps a reference to the event, so the events must live until clear() has
  // deleted the banners.
  Button& banner =
      column.addButton("3x3_btn_ok_pink.png", {.x = column.centerX,
                                               .y = column.centerY,
                                               .width = 150,
                                               .height = 364,
                                               .onTap = [this, &event] { onTapEvent_(event); }});
  banner.name = "event_banner";
  if (event.thumbnail.empty()) {
    banner.setLabelImage(banner.add<Rect>({.width = 114, .height = 328, .color = BLACK}));
  } else {
    banner.setLabelImage(
        banner.addImage("image/ui/event/" + event.thumbnail, {.width = 114, .height = 328}));
  }
}

}  // namespace zq
