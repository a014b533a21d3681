/*
 * Turns a network's name from the settings into its wrapper, and adds the content area's size to
 * the arguments some wrappers start with. A null plugin is handled by name: some networks get a
 * plain `AdPlugin`, others pass the null to a maker that deals with it, and the rest yield null.
 */
#include <nlohmann/json.hpp>

#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {

JsonReader PluginNetwork::withContentSize(Json args) const {
  const Size size = environment.surface.contentSize();
  // Overwrites a value of the same name. `args` must be an object or null, as nlohmann's string
  // index throws on other kinds.
  args["contentWidth"] = size.width;
  args["contentHeight"] = size.height;
  return {std::move(args), name};
}

std::unique_ptr<AdNetwork> makeAdNetwork(const std::string& name, std::unique_ptr<AdPlugin> plugin,
                                         const AdEnvironment& environment) {
  if (name == "admob_vantor") {
    return makeAdmobVantor(plugin ? std::move(plugin) : std::make_unique<AdPlugin>(), environment);
  }
  if (name == "adfully") {
    return makeAdfully(plugin ? std::move(plugin) : std::make_unique<AdPlugin>(), environment);
  }
  if (name == "inmobi") {
    return makeInmobi(std::move(plugin), environment);
  }
  if (name == "yomob") {
    return makeYomob(std::move(plugin), environment);
  }
  return plugin ? makeStandardNetwork(name, std::move(plugin), environment) : nullptr;
}

}  // namespace zq
