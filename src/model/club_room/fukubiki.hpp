// The lottery: tickets in, prizes out.
#pragma once

#include <array>

#include "model/club_room/fukubiki_box.hpp"
#include "model/point_campaign.hpp"

namespace zq {

struct Settings;

/// A batch of results stays in the save from its draw until its commit. Each of the two is one
/// transaction, so the player has either the tickets or the prizes.
class Fukubiki {
public:
  /// The chance of rarity 1, 2 and 3.
  static constexpr std::array<int, 3> rarityToPercent{65, 25, 10};
  static constexpr int MULTI_DRAW_NUM = 10;

  /// Only a first batch may be drawn again.
  enum class Phase { first, second, restore };
  enum class Selection { product, present };
  using Products = std::vector<const Product*>;

  struct Batch {
    Phase phase = Phase::first;
    /// Empty for a restored batch.
    std::string boxId;
    Products drawItems;
  };

  /// Ten draws cost as much as nine.
  static int ticketsFor(int drawNum, const Settings& settings);

  /// The boxes must outlast the engine. A saved result that they no longer have is dropped.
  Fukubiki(PlayerState& player, const FukubikiBoxes& boxes);

  /// Without them, a draw earns no points and a commit leaves pending ones alone.
  void setPointCampaigns(PointCampaigns& campaigns) { pointCampaigns_ = &campaigns; }

  /// Ends in `drawn`, `ticketShortage` or `emptyBox`. No batch may be pending.
  void draw(const std::string& boxId, bool isDrawOne);
  /// Replaces a first batch, free of charge.
  void retry();
  /// Offers the saved batch again.
  void restore();
  /// Marks the first unmarked result with that id. Marks are not saved.
  void selectProductOrPresent(std::string_view fukubikiProductId, Selection selected);
  /// Grants the batch; an unmarked result as the item itself. Answers the campaign points that it
  /// earned.
  PointCampaigns::Gains commit();

  bool isExistProductInTemporary() const { return !temporary_.empty(); }
  /// Whether a result with that id is already marked to be kept.
  bool isOwnTemporary(std::string_view fukubikiProductId) const;

  Signal<const Batch&> drawn;
  Signal<> ticketShortage;
  /// The box is unknown or has no product, as when broken master data left it none: no ticket is
  /// taken.
  Signal<> emptyBox;
  /// After a commit that turned prizes into presents.
  Signal<const Products&> convertedToPresents;

private:
  struct Result {
    Json toJson() const;

    const Product* product;
    std::optional<Selection> selected;
  };

  const Product& drawOne(const FukubikiBox& box);
  void fillBatch(int drawNum);
  void announce(Phase phase);
  void grant(const Product& product);
  void postActionLog(const PointCampaigns::Gains& gains);
  void save();

  PlayerState& player_;
  const FukubikiBoxes& boxes_;
  PointCampaigns* pointCampaigns_ = nullptr;
  SavedDocument document_;
  std::vector<Result> temporary_;
  Batch batch_;
  int ticketsBefore_ = 0;
  Scope scope_;
};

}  // namespace zq
