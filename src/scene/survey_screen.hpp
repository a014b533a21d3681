// What the investigation's map and room screens share.
#pragma once

#include "model/survey/survey_actor.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/survey.hpp"

namespace zq {

class HintPopup;
class ItemListPopup;

/// The header with the objective, the back button, the hints and the evidence list.
class SurveyScreen : public ContainerScene<SurveyParams> {
protected:
  SurveyScreen(Game& game, SceneId<SurveyParams> id);

  virtual void onTapBack() = 0;

  SurveyActor& actor() const { return *params.actor; }
  bool isAdFree() const;
  /// Enter walks to the step's key object for developers.
  bool isShortcut(const KeyEvent& key) const;

  /// Shows the header, and the hints if the player had left them for the shop.
  void showControls();
  void hideControls();
  void reloadLastAction();
  /// Comes back to this screen with that one flag set.
  void gotoShop(bool SurveyParams::*flagOnReturn);

  View& sceneryLayer_ = container.addGroup();
  View& uiLayer_ = container.addGroup();
  View& backLayer_ = container.addGroup();
  View& overlayLayer_ = container.addGroup();

private:
  std::string createBBStr() const;

  const SceneId<SurveyParams> id_;
  Header header_{game, uiLayer_, overlayLayer_};
  HintPopup& hintPopup_;
  ItemListPopup& itemList_;
};

}  // namespace zq
