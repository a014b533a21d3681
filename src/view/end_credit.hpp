// The steps that follow an ending, on black.
#pragma once

#include "view/view.hpp"

namespace zq {

class SpineHelper;
class UnlockRoomChara;
struct Character;

/// Each step builds a layer of its own, removes it when it ends and then calls back once.
class EndCredit : public View {
public:
  explicit EndCredit(Ui& ui);

  void showEndTitlePage(std::string_view endType, Callback<> onHidden);
  void showEndCredit(Callback<> onHidden);
  /// `onShare` hears "twitter" or "line"; the card stays open.
  void showEndCardCollect(Callback<const std::string&> onShare, Callback<> onHidden);
  void showQuestionnaire(const std::string& url, Callback<> onHidden);
  /// Ends at once when there is nobody to announce.
  void showClubMembers(const std::vector<const Character*>& characters, Callback<> onHidden);
  /// Drops a step that is under way.
  void hide();

private:
  View& beginStep(Callback<> onHidden);
  /// Only the first call of a step counts.
  void fadeStepOut(Duration time);
  void endStep();
  /// Answers the time at which the last line starts.
  Duration rollNames(View& layer);
  void stopEffects();

  TapFilter& black_ = add<TapFilter>({.color = BLACK});
  Weak<View> step_;
  Weak<UnlockRoomChara> arrival_;
  std::vector<SpineHelper*> effects_;
  Timer fadeOut_;
  Callback<> onHidden_;
};

}  // namespace zq
