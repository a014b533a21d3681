// What happens to an error that nothing caught. The game is never ended by one.
#pragma once

#include "core/scope.hpp"
#include "core/url.hpp"

namespace zq {

class Game;
struct VersionCheck;

/// Reports the first error of a run, then files a card for a developer or apologises to a player.
/// It also reports the faults that the dictionary and the skeletons notice.
class ErrorHandler {
public:
  explicit ErrorHandler(Game& game);
  ~ErrorHandler();

private:
  void handle(const std::exception& error);
  bool usesTracker() const;
  void fileCard(Query report);
  void apologise(const VersionCheck& versions, const std::string& errorMessage);
  void deleteCache();

  Game& game_;
  bool isErrorOccurred_ = false;
  Scope scope_;
};

}  // namespace zq
