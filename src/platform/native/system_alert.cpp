#include "platform/native/system_alert.hpp"

#include <SDL.h>

namespace zq {

bool showSystemAlert(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
         0;
}

}  // namespace zq
