// What a tap on one of the game's own announcements does, written as a short text.
#pragma once

#include <map>
#include <string>

namespace zq {

struct Episodes;

struct SelfAdAction {
  enum class Kind { none, openUrl, gotoScene, showOverlay };
  /// Where a value of "scene=...&key=value" ends: at the first character that is not a lower-case
  /// letter, a digit or one of "_.|", or only at the next "&".
  enum class Values { plain, any };

  /// An action of no known form, or one that names an episode not in the list, does nothing.
  static SelfAdAction parse(std::string_view text, Values values, const Episodes& episodes);

  bool operator==(const SelfAdAction&) const = default;

  Kind kind = Kind::none;
  /// The address, or the id of the scene.
  std::string target;
  std::map<std::string, std::string> params;
};

}  // namespace zq
