// The ranking of a bond event.
#pragma once

#include "model/kizuna_event.hpp"
#include "view/common_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class Characters;

class KizunaEventRanking : public CommonPopup {
public:
  // show copies these into the page's buttons, so the struct need not outlive the call.
  struct Listeners {
    /// Once it has faded in.
    Callback<> onShown;
    Callback<const Ranking::Rank&> onTapAchievement;
    Callback<> onTapRewardBtn;
  };

  KizunaEventRanking(Ui& ui, const Characters& characters);

  void show(const KizunaEvent& event, const KizunaGroup& group, const Ranking& ranking,
            const Listeners& listeners);

private:
  void addHeading(const KizunaEvent& event);
  void addOwnRank(bool isDefaultGroup, const Ranking::Rank& own);
  void addRank(Row& row, const Ranking::Rank& rank, Callback<> onTapAchievement);

  // Held by reference, so it must outlive the popup.
  const Characters& characters_;
  // Holds everything that show adds, so emptying this one group clears the page.
  View& page_ = fg.addGroup();
};

}  // namespace zq
