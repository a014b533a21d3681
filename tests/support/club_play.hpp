// Plays the club room as somebody who has been there before.
#pragma once

#include "model/game_manager.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "scene/empty.hpp"
#include "support/driver.hpp"

namespace zq {

class ClubPlay : public Play {
protected:
  /// Logged in, on the black scene, with every help page read.
  void start() {
    startAt(EMPTY_SCENE.name);
    waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
    player().gameManager().setUnlockFriendCharas({"アカリ", "ソウマ", "レイカ", "ゴウ"});
    for (const char* key : {"clubRoom", "mall", "partTime", "present", "money", "fukubiki"}) {
      player().tutorial().clear(key);
    }
  }

  template <class Params>
  void enter(SceneId<Params> id, typename SceneId<Params>::Params params = {}) {
    game().gotoScene2(id, std::move(params));
    waitForScene(id.name);
  }

  /// Puts a blank scene in a screen's place, and answers where its parameters will be.
  template <class Params>
  std::shared_ptr<Params> standIn(SceneId<Params> id) {
    struct Blank : ContainerScene<Params> {
      Blank(Game& game, Params& seen) : ContainerScene<Params>(game), seen(seen) {}
      void willShow() override { seen = this->params; }
      Params& seen;
    };
    const auto seen = std::make_shared<Params>();
    game().scenes.define(id.name, [this, seen] { return std::make_unique<Blank>(game(), *seen); });
    return seen;
  }
};

}  // namespace zq
