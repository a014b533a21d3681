// The box of presents that the game server holds for the player.
#pragma once

#include "model/fanbook.hpp"
#include "model/user_present.hpp"
#include "view/tutorial.hpp"

namespace zq {

class User;

/// Asks before handing a choice to its owner, who grants it.
class PresentBox : public TitledPopup {
public:
  /// With the items taken and, for a selectable present, the id of the chosen one.
  using Receiver =
      Callback<const UserPresent&, const std::vector<ItemEntry>&, std::optional<std::string>>;

  PresentBox(Ui& ui, const User& user, Receiver onTapReceive);

  void show(const PopupTransition& transition = {});

  /// Above the panel, for the currency header.
  View& headerLayer = addGroup();

private:
  struct Look {
    std::string label;
    const char* icon;
  };

  std::optional<Look> lookOf(const ItemEntry& item) const;
  void drawRow(Row& row, const UserPresent& present);
  void addReceiveButton(Row& row, double x, const char* label, std::string question,
                        Callback<> receive);

  const User& user_;
  Receiver onTapReceive_;
  const Fanbooks fanbooks_ = Fanbooks::load(ui.files);
  Text& emptyText_ = fg.addText(tr("現在プレゼントはありません"), {.fontSize = 28, .color = 0.7});
  TutorialView& tutorial_ = add<TutorialView>();
};

}  // namespace zq
