// How the player hears that a part-time job has ended.
#pragma once

namespace zq {

class Game;
class View;

/// Starts the job timer, and shows its banner on any screen but the hub for the rest of the run.
void startJobTimer(Game& game, View& banners);
/// Asks for a notification at the end of the running job, in place of an earlier one.
void scheduleJobNotification(Game& game);

}  // namespace zq
