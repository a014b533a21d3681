// The client of the social network. The account belongs to the device and lasts between runs.
#pragma once

#include "extension/network.hpp"

namespace zq {

class System;

class SocialNetwork {
public:
  SocialNetwork(Network& network, const Settings& settings, const System& system)
      : network_(network), settings_(settings), system_(system) {}

  /// Answers whether it succeeded. Without the service's key and secret it never does.
  void login(Scope& scope, Callback<bool> onComplete);
  /// Empty before the login.
  const std::string& userId() const { return userId_; }

  /// Asks an endpoint about the logged-in account. After a failure the answer is absent.
  void get(Scope& scope, const std::string& endpoint, Query params,
           Callback<const JsonReader&> onComplete);

private:
  Network& network_;
  const Settings& settings_;
  const System& system_;
  std::string userId_;
};

}  // namespace zq
