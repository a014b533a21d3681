/*
 * Fills the secrets from the game's JSON settings, with an empty text for each that is missing.
 */
#include "server/server_options.hpp"

#include "core/json.hpp"

namespace zq::server {

Secrets Secrets::load(const std::optional<Path>& settingsFile) {
  if (!settingsFile) {
    return {};
  }
  // A file that was named has to parse, or the Error carries its path; naming none gives empty
  // secrets instead.
  const auto file = JsonReader::parse(readFile(*settingsFile).value_or(""), *settingsFile);
  if (!file) {
    throw Error(settingsFile->string() + " is not JSON");
  }
  const JsonReader& json = *file;
  return {.admin = json["__adminSecret"].text(""),
          .pushKey = json["__onesignal"]["restApiKey"].text(""),
          .trackerKey = json["__trelloSetting"]["key"].text(""),
          .trackerToken = json["__trelloSetting"]["token"].text(""),
          .socialKey = json["__twitterKey"].text(""),
          .socialSecret = json["__twitterSecret"].text("")};
}

}  // namespace zq::server
