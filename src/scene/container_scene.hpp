// The base of every screen.
#pragma once

#include "scene/game.hpp"
#include "view/view.hpp"

namespace zq {

/// A scene builds its views in `container`, whose origin is the centre of the canvas, as members;
/// fills them in `willShow`; and starts listening, with `visit`, in `didShow`.
class BasicScene : public Scene {
public:
  explicit BasicScene(Game& game);

  void enter(Phase phase) final;

protected:
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
  /// Asked from the end of the show transition to the start of the hide transition.
  virtual bool onKey(const KeyEvent&) { return false; }

  /// Hides it as an overlay. Reached as a scene of its own, as from data, it goes back instead.
  void closeOverlay();

  template <class... Values>
  std::string tr(std::string_view key, const Values&... values) const {
    return ui.tr(key, values...);
  }

  Game& game;
  PlayerState& player;
  Ui& ui;
  View& container;
  /// Cancelled when the scene starts to hide, right after `willHide`.
  Scope visit = scope().child();
};

template <class Params = NoParams>
class ContainerScene : public BasicScene {
public:
  using BasicScene::BasicScene;

  void receive(const std::any& given) final {
    const auto* texts = std::any_cast<SceneTexts>(&given);
    params = given.has_value() && !texts ? std::any_cast<Params>(given) : Params{};
    if constexpr (requires { Params::fromTexts(*texts); }) {
      if (texts) {
        params = Params::fromTexts(*texts);
      }
    }
  }

protected:
  /// Of the present visit.
  Params params;
};

/// Data, such as an announcement, may open a scene, unless its parameters' `canOpen` finds what
/// the scene needs missing from the texts, or says that only the game opens it.
template <class Params>
bool opensFromTexts(const std::string& scene, const SceneTexts& texts, PlayerState& player) {
  if constexpr (requires { Params::canOpen(scene, texts, player); }) {
    return Params::canOpen(scene, texts, player);
  } else {
    return true;
  }
}

/// Makes a scene's class known under its id.
template <class Class, class Params>
requires std::derived_from<Class, ContainerScene<Params>>
void defineScene(Game& game, SceneId<Params> id) {
  game.scenes.define(
      id.name, [&game] { return std::make_unique<Class>(game); },
      [&game, scene = std::string(id.name)](const std::any& given) {
        const auto* texts = std::any_cast<SceneTexts>(&given);
        return opensFromTexts<Params>(scene, texts ? *texts : SceneTexts{}, game.player);
      });
}

}  // namespace zq
