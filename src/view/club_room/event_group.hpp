// A group of bond events: its picture, its closing time and a banner for each character.
#pragma once

#include "model/kizuna_event.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class EventGroup : public View {
public:
  EventGroup(Ui& ui, Callback<const KizunaEvent&> onTapEvent, Callback<> onTapHowToPlay);

  void setEventGroup(const KizunaGroup& group, const KizunaEvents::List& events);
  /// Shows no group.
  void clear();

private:
  void insertBanner(const KizunaEvent& event);

  Callback<const KizunaEvent&> onTapEvent_;
  View& picture_ = addGroup(-405, -90);
  Rect& strip_ = add<Rect>({.x = -405, .y = 238, .width = 640, .height = 44, .color = {0, 0.5}});
  Text& closingTime_ = addText("2019/12/31 0:00:00 まで", {.x = -360, .y = 238, .fontSize = 26});
  HorizontalTableView& banners_ =
      add<HorizontalTableView>({.x = 275, .y = -15, .width = 720, .height = 380});
};

}  // namespace zq
