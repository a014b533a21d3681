// The test program: no display, no sound card, and a console that speaks only on request.
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/log.hpp"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  zq::log::setConsoleEnabled(std::getenv("ZQ_LOG") != nullptr);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
