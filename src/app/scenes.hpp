// The list of the game's screens.
#pragma once

namespace zq {

void defineScenes(class Game& game);

}  // namespace zq
