// Messages about the account that several places show.
#pragma once

#include <string>

namespace zq {

/// Tells that the account has moved to another device; "詳細" opens the help page.
void showOldDeviceNotice(class Game& game, const std::string& helpUrl);

/// Tells why the server ended the session: the account has moved away, or, as when the server has
/// lost its data, it is no longer known, and the next start registers afresh with this save.
void showLostSessionNotice(Game& game, const std::string& errorCode, const std::string& helpUrl);

}  // namespace zq
