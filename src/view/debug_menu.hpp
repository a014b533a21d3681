// A button that slides in a list of the developer's shortcuts.
#pragma once

#include "view/handover.hpp"

namespace zq {

class Audio;
class PlayerState;

class DebugMenu : public View {
public:
  DebugMenu(Ui& ui, PlayerState& player, Audio& audio);

private:
  void addRows();
  /// Every row also hears the swipe that closes the list.
  void addRow(Callback<Row&> render, Callback<> onTap = {});
  void addTextRow(std::function<std::string()> text, Callback<> onTap = {}, double fontSize = 20);
  void drawVolume(Row& row);
  bool onRowTouch(Row& row, const Touch& touch);
  double rightEdge() const;

  void openHandover();
  void issueCode(const std::string& handoverId, Callback<> showField);
  void restore(const std::string& handoverId, const std::string& code, Callback<> showFields);
  void alertHandover(const std::string& message);
  void playRewardedVideo();

  PlayerState& player_;
  Audio& audio_;
  TableView& list_;
  HandoverView& handover_;
};

}  // namespace zq
