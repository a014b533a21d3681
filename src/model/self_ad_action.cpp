/*
 * Turns an announcement's short text into an action by looking at how the text begins. Only the
 * "scene=" form is taken apart into parameters, and an episode named there must be in the episode
 * list before an action is returned.
 */
#include "model/self_ad_action.hpp"

#include "core/log.hpp"
#include "core/text.hpp"
#include "model/episode.hpp"

namespace zq {
namespace {

using Kind = SelfAdAction::Kind;

constexpr std::string_view PLAIN_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789_.|";

SelfAdAction parseSceneAction(std::string_view text, SelfAdAction::Values values,
                              const Episodes& episodes) {
  std::map<std::string, std::string> params;
  for (const std::string& pair : split(text, "&")) {
    const size_t equals = pair.find('=');
    std::string value = equals == pair.npos ? "" : pair.substr(equals + 1);
    if (values == SelfAdAction::Values::plain) {
      // With plain values "abc!d" is cut to "abc". When no character is out of place the search
      // gives npos, and substr keeps the whole value.
      value = value.substr(0, value.find_first_not_of(PLAIN_CHARACTERS));
    }
    // A pair with an empty value or an unfit key is skipped; of a repeated key the last usable
    // value stays.
    if (!value.empty() && isIdentifier(pair.substr(0, equals))) {
      params[pair.substr(0, equals)] = value;
    }
  }
  // The id becomes the name of a table and of a folder.
  if (params.contains("episodeId") && !episodes.findById(params["episodeId"])) {
    log::warn("The announcement names no episode:", params["episodeId"]);
    return {};
  }
  // The scene is taken out of the parameters: "scene=abc&tab=1" gives the target "scene.abc" and
  // leaves only tab. Without a usable scene the action does nothing.
  const auto scene = params.extract("scene");
  return scene ? SelfAdAction{Kind::gotoScene, "scene." + scene.mapped(), params} : SelfAdAction{};
}

}  // namespace

SelfAdAction SelfAdAction::parse(std::string_view text, Values values, const Episodes& episodes) {
  if (text.starts_with("http")) {
    return {Kind::openUrl, std::string(text)};
  }
  if (text.starts_with("scene=")) {
    return parseSceneAction(text, values, episodes);
  }
  if (text.starts_with("showCampaign")) {
    return {Kind::showOverlay, "scene.present_campaign"};
  }
  if (text.starts_with("showPointCampaign")) {
    return {Kind::showOverlay, "scene.point_campaign"};
  }
  return {};
}

}  // namespace zq
