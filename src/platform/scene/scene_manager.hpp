// Scenes, overlays and the changes between them.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "core/signal.hpp"
#include "platform/display/group.hpp"

namespace zq {

/// One screen. It is made when first needed and kept; an overlay is destroyed once it has hidden.
class Scene : public Group {
public:
  enum class Phase { willShow, didShow, willHide, didHide };

  using Group::Group;

  /// Takes the parameters of the coming visit.
  virtual void receive(const std::any& params) = 0;
  virtual void enter(Phase phase) = 0;
};

/// A slide is named after the way things move.
enum class SceneEffect { none, crossFade, slideLeft, slideRight };

struct SceneChange {
  /// By default a change of scene cross-fades; an overlay does so only when given a time.
  std::optional<SceneEffect> effect;
  /// 500 ms by default.
  std::optional<Duration> time;
  /// For an overlay: keeps touches from the scene beneath.
  bool isModal = false;
};

/// A change runs: the old scene's "will hide", the new one's "will show", the effect (during which
/// the scenes get no touches), "did hide", "did show". A change asked for during an effect ends
/// that effect at once; one asked for by a scene's handler waits until the handler has returned.
class SceneManager {
public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  /// Whether data, such as an announcement, may open the scene with the parameters it names.
  using DataCheck = std::function<bool(const std::any& params)>;

  explicit SceneManager(Group& layer);

  /// Without a check, only the game itself opens the scene.
  void define(std::string id, Factory factory, DataCheck opensFromData = {});
  bool isDefined(const std::string& id) const { return factories_.contains(id); }
  bool opensFromData(const std::string& id, const std::any& params) const;

  /// Takes any overlay down first.
  void gotoScene(std::string id, std::any params = {}, const SceneChange& change = {});
  /// Replaces any overlay that is up.
  void showOverlay(std::string id, std::any params = {}, const SceneChange& change = {});
  void hideOverlay(const SceneChange& change = {});

  /// Each is empty when there is none.
  const std::string& currentId() const { return currentId_; }
  const std::string& previousId() const { return previousId_; }
  const std::string& overlayId() const { return overlayId_; }
  bool isChanging() const { return static_cast<bool>(finish_); }

  /// Before any scene or overlay hears "will show".
  Signal<> willShow;

private:
  void request(Callback<> change);
  void runRequests();
  std::unique_ptr<Scene> make(const std::string& id);
  void changeScene(const std::string& id, const std::any& params, const SceneChange& change);
  void openOverlay(const std::string& id, const std::any& params, const SceneChange& change);
  void closeOverlay(const SceneChange& change);
  void prepare(Scene& scene, const std::any& params);
  void tell(Scene* scene, Scene::Phase phase);
  void play(Scene* from, Scene* to, SceneEffect effect, Duration time, Callback<> finish);
  void finishEffect();

  Group& sceneLayer_;
  DisplayObject& modalBlocker_;
  Group& overlayLayer_;
  DisplayObject& effectBlocker_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, DataCheck> dataChecks_;
  std::map<std::string, Scene*> scenes_;
  Scene* overlay_ = nullptr;
  std::string currentId_;
  std::string previousId_;
  std::string overlayId_;
  std::deque<Callback<>> requests_;
  bool isRunningRequests_ = false;
  Timer effect_;
  Callback<> finish_;
};

}  // namespace zq
