// The test program: no display, no sound card, and a console that speaks only on request.
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/log.hpp"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The tests run side by side, so the software rasteriser's own threads would only crowd them,
  // and the leak checker is steadier when no thread comes or goes as the program ends.
  setenv("LP_NUM_THREADS", "0", 0);
  zq::log::setConsoleEnabled(std::getenv("ZQ_LOG") != nullptr);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
