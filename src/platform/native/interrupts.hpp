// Ctrl-C in the terminal, and a polite kill, taken as the player's closing of the window.
#pragma once

namespace zq {

/// Call first of all, before any thread starts, so that every thread keeps the two signals
/// blocked: one thread of its own waits for them and asks the window to close, which wakes a loop
/// that sleeps. A second one, or one before the window exists, ends the program at once.
void closeOnInterrupts();

}  // namespace zq
