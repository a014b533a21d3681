#include "scene/introduction.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/line.hpp"
#include "model/tutorial.hpp"
#include "scene/game.hpp"
#include "view/chara_profile.hpp"
#include "view/tutorial.hpp"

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

void showTutorialOnce(Game& game, Scope& visit, TutorialView& view, const std::string& key,
                      std::vector<std::string> tutorialIds) {
  constexpr Duration DELAY = 2000ms;
  Tutorial& tutorial = game.player.tutorial();
  if (!tutorial.isClear(key)) {
    // A page's trip elsewhere, to the club room say, would cost the part under way: its button
    // closes the pages, and the part goes on.
    view.show({.tutorialIds = std::move(tutorialIds),
               .delay = DELAY,
               .onAction = [&view](const std::string&) { view.hide(); }});
    visit.after(DELAY, [&tutorial, key] { tutorial.clear(key); });
    visit.onCancel([&view] { view.hide(); });
  }
}

}  // namespace zq
