// The developers' field for jumping to a step of an investigation.
#pragma once

#include "view/view.hpp"

namespace zq {

class SurveyControlView : public View {
public:
  using View::View;

  /// Reports the field's text as a number, or nothing when it is none.
  void show(int progressId, Callback<std::optional<int>> onChangeProgressId);
  void hide() { removeChildren(); }
};

}  // namespace zq
