// What the plugin wrappers share, and how each of them is made.
#pragma once

#include "util/ads/adnetworks/networks.hpp"

namespace zq {

class PluginNetwork : public AdNetwork {
public:
  PluginNetwork(std::string name, std::unique_ptr<AdPlugin> plugin,
                const AdEnvironment& environment)
      : AdNetwork(std::move(name)), environment(environment), plugin_(std::move(plugin)) {}

  AdPlugin& plugin() const { return *plugin_; }

  const AdEnvironment& environment;

protected:
  /// `args` with the size of the content area added, as the plugins that place ads want it.
  JsonReader withContentSize(Json args) const;

private:
  std::unique_ptr<AdPlugin> plugin_;
};

class PluginResource : public AdResource {
public:
  PluginResource(const AdResourceEntry& entry, PluginNetwork& network)
      : AdResource(entry, network), plugin_(network.plugin()) {}

protected:
  AdPlugin& plugin_;
};

/// Null unless the name is that of a network which speaks the standard protocol.
std::unique_ptr<AdNetwork> makeStandardNetwork(const std::string& name, std::unique_ptr<AdPlugin>,
                                               const AdEnvironment&);
std::unique_ptr<AdNetwork> makeAdmobVantor(std::unique_ptr<AdPlugin>, const AdEnvironment&);
std::unique_ptr<AdNetwork> makeInmobi(std::unique_ptr<AdPlugin>, const AdEnvironment&);
std::unique_ptr<AdNetwork> makeYomob(std::unique_ptr<AdPlugin>, const AdEnvironment&);
std::unique_ptr<AdNetwork> makeAdfully(std::unique_ptr<AdPlugin>, const AdEnvironment&);

}  // namespace zq
