// The mall's page: the lottery boxes of one group under a row of tabs.
#pragma once

#include "model/club_room/fukubiki_box.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class Button;
class PointCampaigns;
class PresentBag;
class Wallet;

/// A developer's build has one more tab, which sells souvenirs.
class Mall : public View {
public:
  struct Options {
    const Presents& presents;
    const PresentBag& presentBag;
    Wallet& wallet;
    /// Asks for the usable boxes of every group.
    Callback<const Callback<const FukubikiBoxes::List&>&> onLoadFukubiki;
    /// With the number of draws, their tickets and the box.
    Callback<int, int, const std::string&> onTapFukubiki;
    Callback<const FukubikiBox&> showFukubikiDetail;
    Callback<> showEventDetail;
    Callback<const Present&> selectPresent;
    Callback<> onTapShop;
  };

  Mall(Ui& ui, const Options& options);

  /// Forgets the boxes and the campaigns of an earlier visit.
  void clear();
  void loadFukubiki(const std::string& group);
  void setPointCampaigns(const PointCampaigns& campaigns);
  /// Does nothing unless the souvenirs are showing.
  void reloadPresents();

private:
  void showTabs(bool hasBirthdayBox);
  void showBoxes();
  void drawBox(Row& row, const FukubikiBox& box);
  void addDrawButton(View& parent, const char* kind, int drawNum, double buttonY,
                     const std::string& boxId);
  void addScrollArrows(TableView& list);
  bool isInCampaign(const FukubikiBox& box) const;
  void showPresents();
  void drawPresent(Row& row, const Present& present);
  void offerShop();

  Options options_;
  const PointCampaigns* campaigns_ = nullptr;
  /// Empty on the souvenir page.
  std::string group_;
  FukubikiBoxes::List boxes_;
  Weak<TableView> presentList_;

  View& backdrop_ = addGroup();
  View& tabs_ = addGroup();
  View& content_ = addGroup();
};

}  // namespace zq
