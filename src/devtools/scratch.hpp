// A developer's scratch pad.
#pragma once

namespace zq {

class Game;

/// Runs at the end of start-up in the simulator. Whatever goes wrong in it is only logged.
void runScratch(Game& game);

}  // namespace zq
