// Messages about the account that several places show.
#pragma once

#include <string>

namespace zq {

/// Tells that the account has moved to another device; "詳細" opens the help page.
void showOldDeviceNotice(class Game& game, const std::string& helpUrl);

}  // namespace zq
