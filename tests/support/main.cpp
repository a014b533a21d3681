// The test program: no display or sound card unless asked for, and a console that speaks only on
// request.
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/log.hpp"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The tests run side by side, so the software rasteriser's own threads would only crowd them,
  // and the leak checker is steadier when no thread comes or goes as the program ends.
  setenv("LP_NUM_THREADS", "0", 0);
  zq::log::setConsoleEnabled(std::getenv("ZQ_LOG") != nullptr);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
