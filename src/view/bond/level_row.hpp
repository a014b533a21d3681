// How the rewards of a bond level are named and pictured in lists.
#pragma once

#include "model/character_story.hpp"
#include "model/club_room/conversation.hpp"
#include "model/costume.hpp"
#include "model/kizuna_event.hpp"
#include "model/still.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class Characters;

struct RewardLine {
  /// Adds the picture, fitted to a square.
  void addIcon(View& parent, Vec2 position, double side) const;

  std::string name;
  /// A frame of the atlas or, without one, an image file.
  std::string icon;
  const char* atlas = atlas::COMMON;
  bool isCostume = false;
};

class BondCatalogues {
public:
  explicit BondCatalogues(PlayerState& player);

  /// Stories, costumes, conversations, characters, stills. An unknown id gets no line.
  std::vector<RewardLine> describe(const BondGifts& gifts) const;

private:
  const Characters& characters_;
  CharacterStories stories_;
  Costumes costumes_;
  Conversations conversations_;
  Stills stills_;
};

double levelRowHeight(const Level& level);
/// The compact row of a level: its threshold, whether it is reached, and a line for each reward.
void drawLevelRow(Row& row, const BondCatalogues& catalogues, const Level& level, int nowPoint);

void addTickBox(View& parent, Vec2 position, bool isTicked);
/// "報酬受取", which opens the form in the browser.
void addClaimButton(Row& row, const std::string& formUrl);
/// The moving tiles of a time-limited event.
TiledImage& addEventBackdrop(View& parent);
/// The medal of ranks 1 to 3; nothing for any other.
void addMedal(View& parent, int rank, const Placement& placement);

}  // namespace zq
