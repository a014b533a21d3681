// One room of an investigation and the things in it that can be tapped.
#pragma once

#include "view/view.hpp"

namespace zq {

struct FixedGimmick;
struct Room;
struct SurveyObject;

class SurveyRoom : public View {
public:
  struct ShowOptions {
    /// A tapped object's gimmick.
    Callback<const FixedGimmick&> onObserverGimmick;
    /// After `hide` has taken the room away.
    Callback<> onHidden;
  };

  using View::View;

  /// Draws the object of each gimmick, the later ones on top.
  void show(const Room& room, const std::vector<const FixedGimmick*>& gimmicks,
            ShowOptions options = {});
  /// Removes the background and every object.
  void hide();

private:
  void clear() { picture_.removeChildren(); }
  DisplayObject& addObject(const Room& room, const SurveyObject& object);

  TapFilter& floor_ = add<TapFilter>({.color = BLACK});
  View& picture_ = addGroup();
  Image& bar_ =
      addImage("image/ui/black.png",
               {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 149, .anchorY = 1});

public:
  View& roomNameGroup = addGroup();

private:
  Image& plate_ = roomNameGroup.addFrame(atlas::COMMON, "bg_title2.png", {-610, 210});
  Text& roomName_ =
      roomNameGroup.addText("", {.x = -520, .y = 206, .fontSize = 22, .maxWidth = 220});
  Callback<> onHidden_;
};

}  // namespace zq
