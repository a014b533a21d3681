/*
 * Points the settings at the local test server and lets virtual time pass in steps, delivering
 * replies before the first and after each one.
 */
#include "support/online_fixture.hpp"

namespace zq {

OnlineFixture::OnlineFixture() {
  settings.useLocalServer(server.url(), server.resourceUrl());
  network.defaultKeyValues = {{"gameId", "zq"}, {"patchVer", "1.00_001"}};
}

void OnlineFixture::logIn() {
  user().login(scope);
  settle();
  require(user().isLoggedIn(), "the login failed");
}

void OnlineFixture::wait(Duration duration) {
  settle();
  while (duration > 0ms) {
    const Duration step = nextStep(scheduler, duration);
    // nextStep chooses the same step here as inside Fixture::wait, so replies arrive between
    // timers.
    Fixture::wait(step);
    settle();
    duration -= step;
  }
}

}  // namespace zq
