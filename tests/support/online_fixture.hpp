// A player with the real local server.
#pragma once

#include "model/user.hpp"
#include "support/model_fixture.hpp"
#include "support/test_server.hpp"

namespace zq {

class OnlineFixture : public ModelFixture {
protected:
  OnlineFixture();

  User& user() { return player().user(); }
  /// Registers or logs in, and lets what follows finish.
  void logIn();
  /// Delivers every reply. They take no game time.
  void settle() { server.settle(http); }
  /// Lets game time pass, with replies delivered on the way.
  void wait(Duration duration);

  /// An outcome that writes "ok" or its error code into `result`.
  template <class... Results>
  Outcome<Results...> noted() {
    result = "pending";
    return {[this] { result = "ok"; }, [this](const std::string& code) { result = code; }};
  }
  /// The result once every reply is in.
  const std::string& settled() {
    settle();
    return result;
  }

  TestServer server{clock, dir.path() / "server"};
  std::string result;
};

}  // namespace zq
