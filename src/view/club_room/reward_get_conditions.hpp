// The list of places where something that is not owned can be obtained.
#pragma once

#include "model/reward_get_condition.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class RewardGetConditions : public DetailPopup {
public:
  /// What the rows' buttons do; the list then hides.
  struct Ways {
    Callback<> toGacha;
    Callback<> toCostumes;
    Callback<> toStories;
    Callback<const KizunaEvent&> toEvent;
  };

  RewardGetConditions(Ui& ui, Ways ways);

  void show(const RewardSources& sources);

private:
  template <class List, class Draw>
  void insertSection(const char* heading, const List& entries, Draw draw);
  View& insertEntry(double height, const std::string& name, const char* label, Callback<> go);

  Ways ways_;
};

}  // namespace zq
