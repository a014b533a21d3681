// The list of one player's achievements.
#pragma once

#include "model/achievement.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class AchievementList : public TitledPopup {
public:
  explicit AchievementList(Ui& ui);

  void show(const std::vector<Achievement>& achievements,
            const std::optional<std::string>& userName);
};

}  // namespace zq
