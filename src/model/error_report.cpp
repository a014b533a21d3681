/*
 * Builds the fields of an error report and posts them. `describeError` needs only settings and
 * device data, so it also works without a player; `ErrorReport` adds the patch version, the
 * scenes, the user and the last played part.
 */
#include "model/error_report.hpp"

#include "config/settings.hpp"
#include "model/app_info.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"

namespace zq {

Query describeError(const Settings& settings, const DeviceInfo& device, const std::string& message,
                    const std::string& stackTrace) {
  return {{"environment", settings.isSimulator ? "simulator" : "device"},
          {"platform", settings.platform},
          {"platformVersion", device.platformVersion},
          {"model", device.model},
          {"appVersion", settings.appVer},
          {"message", message},
          {"stackTrace", stackTrace}};
}

std::string stackTraceOf(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  // An exception that is not an `Error` carries no trace, so the stack at this call is used
  // instead.
  return own ? own->stackTrace() : callStack();
}

ErrorReport::ErrorReport(PlayerState& player, std::function<Scenes()> scenes)
    : player_(player), scenes_(std::move(scenes)), scope_(player.services.scheduler) {}

// The scenes are asked for at each report, so they are those of the moment of the error.
Query ErrorReport::report(const std::string& message, const std::string& stackTrace) {
  const Services& services = player_.services;
  const User& user = player_.user();
  const Scenes scenes = scenes_();

  Query known{
      {"prevScene", scenes.previous},
      {"currentScene", scenes.current},
      {"userId", user.id()},
      {"partId", player_.gameProgress(user.lastPlayedEpisodeId()).lastPlayedPartId().value_or("")}};
  // Leaves out what is not known, such as the part id of a player who has not played yet, instead
  // of sending it empty.
  std::erase_if(known, [](const auto& field) { return field.second.empty(); });

  Query fields = describeError(services.settings, services.system.device, message, stackTrace);
  fields["patchVer"] = getPatchVer(services.files);
  // `merge` does not overwrite: a key already in `fields` would keep its value.
  fields.merge(known);
  // The post runs in this object's scope and the fields are returned without waiting for it.
  services.network.tryPost(scope_, services.settings.errorReportUrl, fields, {});
  return fields;
}

}  // namespace zq
