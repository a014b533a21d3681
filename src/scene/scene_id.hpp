// How one scene names another.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/text.hpp"

namespace zq {

class PlayerState;

struct NoParams {};

/// Parameters that come from data, such as an announcement's. A scene that takes them gives its own
/// a `fromTexts`; any other starts with its defaults. One that data must not open without something
/// that exists, or at all, says so in a `canOpen` (see `opensFromTexts`).
using SceneTexts = std::map<std::string, std::string>;

/// Absent when the data does not name it.
inline std::optional<std::string> maybeText(const SceneTexts& texts, const std::string& key) {
  const auto found = texts.find(key);
  return found == texts.end() ? std::nullopt : std::optional(found->second);
}

inline bool isTrue(const SceneTexts& texts, const std::string& key) {
  return maybeText(texts, key) == "true";
}

/// A list is written "a|b|c".
inline std::vector<std::string> textList(const SceneTexts& texts, const std::string& key) {
  const auto text = maybeText(texts, key);
  return text && !text->empty() ? split(*text, "|") : std::vector<std::string>{};
}

/// A scene's id together with the type of its parameters. Both are declared in the scene's own
/// header; its class stays private to its source file.
template <class SceneParams = NoParams>
struct SceneId {
  using Params = SceneParams;
  const char* name;
};

}  // namespace zq
