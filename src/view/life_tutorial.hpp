// The tutorial about lives.
#pragma once

#include "view/tutorial.hpp"

namespace zq {

class LifeTutorial : public TutorialView {
public:
  explicit LifeTutorial(Ui& ui) : TutorialView(ui) {}

  void show(Duration delay = {}) {
    TutorialView::show({.tutorialIds = {"ライフについて"}, .delay = delay});
  }
};

}  // namespace zq
