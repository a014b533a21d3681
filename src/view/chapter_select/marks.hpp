// What the chapter strip and the part list both show: pulsing marks, captions, the early-clear
// badge.
#pragma once

#include "core/time.hpp"
#include "view/view.hpp"

namespace zq {

struct Chapter;

/// The tag of the marks' transitions.
inline constexpr const char* MARK_PULSE = "mark_pulse";
/// Stands in for the title of what is still locked.
inline constexpr const char* HIDDEN_TITLE = "？？？";

/// `frame` is "icon_new" or "icon_clear".
void addPulsingMark(View& parent, std::string_view frame, const Placement& placement);

void addChapterCaption(View& parent, const Chapter& chapter, Vec2 position, bool isLocked = false);

/// Tells when the running early-clear challenge ends.
class EarlyClearBadge : public View {
public:
  explicit EarlyClearBadge(Ui& ui);

  /// Without an end it does not show.
  void setExpire(std::optional<Time> expire);

  Callback<> onTapHelp;

private:
  View& plate_ = addGroup();
  Text& deadline_ = addText("", {.x = -22, .y = 14, .fontSize = 20});
};

}  // namespace zq
