/*
 * Gives trial code quick access to the player's state and a group on the banner layer, and logs
 * whether the trial ended normally or with an exception.
 */
#include "devtools/scratch.hpp"

#include "model/achievement.hpp"
#include "model/character.hpp"
#include "model/kizuna_event.hpp"
#include "model/user.hpp"
#include "scene/game.hpp"
#include "view/view.hpp"

namespace zq {
namespace {

/// Try a view out here. As committed, it shows nothing and changes nothing.
void scratch(Game& game) {
  // These references are ready for a trial to use; the attribute keeps the compiler from warning
  // about those it leaves alone.
  [[maybe_unused]] User& user = game.player.user();
  [[maybe_unused]] Achievements& achievements = game.player.achievements();
  [[maybe_unused]] Characters& characters = game.player.characters();
  [[maybe_unused]] KizunaEvents& kizunaEvents = game.player.kizunaEvents();
  [[maybe_unused]] View& group =
      game.ui.layers.banners.addGroup(CONTENT_CENTER.x, CONTENT_CENTER.y);
}

}  // namespace

void runScratch(Game& game) {
  // Catches what derives from std::exception; anything else thrown would pass on to the caller.
  try {
    scratch(game);
    log::print("scratch", "success");
  } catch (const std::exception& error) {
    log::print("scratch", "failure", error.what());
  }
}

}  // namespace zq
