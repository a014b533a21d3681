#include "scene/introduction.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/line.hpp"
#include "scene/game.hpp"
#include "view/chara_profile.hpp"

namespace zq {

Callback<const Page&, Callback<>> introduceCharacters(Game& game, CharaProfile& profile) {
  return [&game, &profile](const Page& page, const Callback<>& goOn) {
    Characters& characters = game.player.characters();
    Character* chara =
        page.profileCharaId ? characters.findByCharaId(*page.profileCharaId) : nullptr;
    if (!chara || (chara->isIntroduced && !game.settings.forceShowCharaProfile)) {
      goOn();
      return;
    }
    chara->isIntroduced = true;
    characters.save();
    profile.show(*chara, goOn);
  };
}

}  // namespace zq
