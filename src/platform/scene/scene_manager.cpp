/*
 * Switches between scenes, with at most one current overlay above them, and animates each change.
 * Public calls are queued and run one after another, so a change asked for by a scene's own
 * handler waits until the current one has returned. Each change first settles the effect still
 * running, then tells the scenes their phases and hands the closing work to play, which runs it
 * when the new effect ends. Scenes are kept and reused by id, whereas an overlay is made anew for
 * each opening and removed after closing.
 */
#include "platform/scene/scene_manager.hpp"

#include "core/heap.hpp"
#include "core/log.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"

namespace zq {
namespace {

using Phase = Scene::Phase;

constexpr Duration DEFAULT_TIME = 500ms;

Rect& addBlocker(Group& layer) {
  Rect& blocker = layer.add<Rect>({.color = TRANSPARENT, .anchorX = 0, .anchorY = 0});
  blocker.swallowInput();
  blocker.isVisible = false;
  return blocker;
}

// A time without an effect means a cross-fade; with neither, the overlay changes at once.
SceneEffect overlayEffect(const SceneChange& change) {
  return change.effect.value_or(change.time ? SceneEffect::crossFade : SceneEffect::none);
}

/// Puts the two scenes of a change where they stand at `progress`.
void pose(Scene* from, Scene* to, SceneEffect effect, double progress) {
  const bool isFade = effect == SceneEffect::crossFade;
  // With slideLeft the old scene runs from 0 to -CONTENT_WIDTH while the new one runs from
  // +CONTENT_WIDTH to 0. For other effects this is 0, which also brings back a kept scene that an
  // earlier slide left off to the side.
  const double way = effect == SceneEffect::slideLeft    ? -CONTENT_WIDTH
                     : effect == SceneEffect::slideRight ? CONTENT_WIDTH
                                                         : 0;
  if (from) {
    from->alpha = isFade ? 1 - progress : 1;
    from->x = way * outQuad(progress);
  }
  if (to) {
    to->alpha = isFade ? progress : 1;
    to->x = way * (outQuad(progress) - 1);
  }
}

}  // namespace

// The modal blocker goes between scenes and overlays, so that it holds back input to the scenes
// alone; the effect blocker lies above both.
SceneManager::SceneManager(Group& layer)
    : sceneLayer_(layer.add<Group>()),
      modalBlocker_(addBlocker(layer)),
      overlayLayer_(layer.add<Group>()),
      effectBlocker_(addBlocker(layer)) {}

void SceneManager::define(std::string id, Factory factory, DataCheck opensFromData) {
  // Stored before the factory, because the line after this block moves the id away.
  if (opensFromData) {
    dataChecks_[id] = std::move(opensFromData);
  }
  factories_[std::move(id)] = std::move(factory);
}

bool SceneManager::opensFromData(const std::string& id, const std::any& params) const {
  const auto check = dataChecks_.find(id);
  return check != dataChecks_.end() && check->second(params);
}

void SceneManager::gotoScene(std::string id, std::any params, const SceneChange& change) {
  // Captures copies, since the request may run after the caller's arguments are gone.
  request([=, this] { changeScene(id, params, change); });
}

void SceneManager::showOverlay(std::string id, std::any params, const SceneChange& change) {
  request([=, this] { openOverlay(id, params, change); });
}

void SceneManager::hideOverlay(const SceneChange& change) {
  request([=, this] {
    // Looked at when the request's turn comes, as an earlier one in the queue may have opened or
    // closed the overlay.
    if (overlay_) {
      finishEffect();
      closeOverlay(change);
    }
  });
}

void SceneManager::request(Callback<> change) {
  requests_.push_back(std::move(change));
  if (!isRunningRequests_) {
    runRequests();
  }
}

void SceneManager::runRequests() {
  isRunningRequests_ = true;
  // A request leaves the queue after it has run, so those it makes line up behind it and are taken
  // by this same loop.
  for (; !requests_.empty(); requests_.pop_front()) {
    sceneLayer_.scope().scheduler().protect(requests_.front());
  }
  isRunningRequests_ = false;
}

std::unique_ptr<Scene> SceneManager::make(const std::string& id) {
  if (!isDefined(id)) {
    log::warn("シーンが見つかりません", id);
    return nullptr;
  }
  auto scene = factories_.at(id)();
  scene->name = id;
  scene->isVisible = false;
  return scene;
}

void SceneManager::changeScene(const std::string& id, const std::any& params,
                               const SceneChange& change) {
  // Delivers the outstanding didShow and didHide of the previous change before this one begins. An
  // unknown id still gets this far, but leaves the current scene and overlay as they are.
  finishEffect();
  if (!scenes_.contains(id)) {
    auto made = make(id);
    if (!made) {
      return;
    }
    scenes_[id] = &sceneLayer_.adopt(std::move(made));
  }
  closeOverlay({});

  Scene* to = scenes_.at(id);
  Scene* from = currentId_.empty() ? nullptr : scenes_.at(currentId_);
  tell(from, Phase::willHide);
  // Going to the current scene hides and shows it again: didHide comes at once, and with no old
  // scene left only the entrance is played.
  if (from == to) {
    tell(std::exchange(from, nullptr), Phase::didHide);
  }
  previousId_ = std::exchange(currentId_, id);
  prepare(*to, params);
  play(from, to, change.effect.value_or(SceneEffect::crossFade), change.time.value_or(DEFAULT_TIME),
       [=, this] {
         if (from) {
           from->isVisible = false;
         }
         tell(from, Phase::didHide);
         tell(to, Phase::didShow);
         // The old screen has just let go of its views and its pictures.
         giveBackFreePages();
       });
}

void SceneManager::openOverlay(const std::string& id, const std::any& params,
                               const SceneChange& change) {
  finishEffect();
  // Made before the old overlay is closed, so that an unknown id leaves that one open.
  auto made = make(id);
  if (!made) {
    return;
  }
  closeOverlay({});
  overlay_ = &overlayLayer_.adopt(std::move(made));
  overlayId_ = id;
  // Set after closeOverlay, whose closing work hides the blocker.
  modalBlocker_.isVisible = change.isModal;
  prepare(*overlay_, params);
  play(nullptr, overlay_, overlayEffect(change), change.time.value_or(DEFAULT_TIME),
       [this] { tell(overlay_, Phase::didShow); });
}

void SceneManager::closeOverlay(const SceneChange& change) {
  // Cleared first, so the overlay no longer counts as open while it fades out; the closing work
  // keeps its own pointer until it removes the scene.
  Scene* overlay = std::exchange(overlay_, nullptr);
  if (!overlay) {
    return;
  }
  overlayId_.clear();
  tell(overlay, Phase::willHide);
  play(overlay, nullptr, overlayEffect(change), change.time.value_or(DEFAULT_TIME), [=, this] {
    modalBlocker_.isVisible = false;
    tell(overlay, Phase::didHide);
    overlay->removeSelf();
  });
}

void SceneManager::prepare(Scene& scene, const std::any& params) {
  scene.isVisible = true;
  // Kept scenes share one layer, so the one being shown may lie beneath others.
  scene.toFront();
  scene.scope().scheduler().protect([&] {
    willShow.emit();
    scene.receive(params);
    scene.enter(Phase::willShow);
  });
}

void SceneManager::tell(Scene* scene, Phase phase) {
  if (scene) {
    scene->scope().scheduler().protect([&] { scene->enter(phase); });
  }
}

void SceneManager::play(Scene* from, Scene* to, SceneEffect effect, Duration time,
                        Callback<> finish) {
  // Holds one change's closing work at a time, hence the callers settle the previous effect before
  // they get here.
  finish_ = [=] {
    pose(from, to, effect, 1);
    finish();
  };
  if (effect == SceneEffect::none || time <= 0ms) {
    finishEffect();
    return;
  }
  pose(from, to, effect, 0);
  effectBlocker_.isVisible = true;
  effect_ =
      sceneLayer_.animate({.time = time,
                           .onUpdate = [=](double progress) { pose(from, to, effect, progress); },
                           .onComplete = [this] { request([this] { finishEffect(); }); }});
}

// Serves both an effect that has run out and one cut short: either way the scenes jump to their
// end pose and the closing work runs.
void SceneManager::finishEffect() {
  effect_.cancel();
  effectBlocker_.isVisible = false;
  finish_.callOnce();
}

}  // namespace zq
