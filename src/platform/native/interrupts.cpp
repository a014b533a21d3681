#include "platform/native/interrupts.hpp"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>

namespace zq {

void closeOnInterrupts() {
  // SDL's own handlers would only note the signal, in whichever thread it reached.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sigset_t interrupts;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
  std::thread([interrupts] {
    for (bool isAsked = false;; isAsked = true) {
      int received = 0;
      sigwait(&interrupts, &received);
      if (isAsked || SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        std::_Exit(128 + received);
      }
      SDL_Event close{.type = SDL_QUIT};
      SDL_PushEvent(&close);
    }
  }).detach();
}

}  // namespace zq
