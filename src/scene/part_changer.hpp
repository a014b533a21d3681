// The router: starts every part, and decides what follows it.
#pragma once

#include "core/scope.hpp"
#include "model/chapter.hpp"
#include "scene/part_scene.hpp"

namespace zq {

class Game;

/// Holds nothing between calls: each part carries what it needs in its own callbacks.
class PartChanger {
public:
  explicit PartChanger(Game& game) : game_(game) {}

  /// Records the start and opens the part's scene. A part with a game in progress first asks
  /// whether to continue; `onCancel` hears when the player backs out of that.
  void gotoPart(const Part& part, const std::string& episodeId, Callback<> onCancel = {});
  /// What follows the next-day screen after a chapter's last part: the between-part overlay
  /// towards the next chapter.
  void leadOnAfterChapter(const Part& lastPart, const std::string& episodeId);

private:
  /// A part, with its place in the story.
  struct Route {
    std::string episodeId;
    const Chapters& chapters;
    const Chapter& chapter;
    const Part& part;
  };

  Route routeOf(const Part& part, const std::string& episodeId) const;
  void askToContinue(const Route& route, Callback<> onCancel);
  void startOver(const Route& route);
  void openFromStart(const Route& route);
  void changeScene(const Route& route, bool isStartOver);

  void complete(const Route& route, bool isCleared);
  void markChapterCleared(const Route& route);
  void showEnding(const Route& route);
  static const Part* findNextPart(const Route& route);
  void leadOn(const Route& route, const Part& nextPart, bool isCleared);

  void confirmLeaving();
  void leave();

  Game& game_;
};

}  // namespace zq
