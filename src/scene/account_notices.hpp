// Messages about the account that several places show.
#pragma once

#include <string>

#include "core/callback.hpp"

namespace zq {

struct FileFault;

/// Tells that the account has moved to another device; "詳細" opens the help page.
void showOldDeviceNotice(class Game& game, const std::string& helpUrl);

/// Tells why the server ended the session: the account has moved away, or, as when the server has
/// lost its data, it is no longer known, and the next start registers afresh with this save.
void showLostSessionNotice(Game& game, const std::string& errorCode, const std::string& helpUrl);

/// Tells that the save on this device was damaged and its account could not be read, so the game
/// goes on with a new one; "引き継ぎ" opens the handover screen, which restores an account that has
/// a code.
/// `onClosed` is called once the player has closed it by either button, not when another modal
/// takes its place.
void showLostAccountNotice(Game& game, Callback<> onClosed);

/// What cannot be opened: the save, or the local server's data.
enum class UnopenedData { save, server };

/// Tells that the save or the server's data cannot be opened, with its path and the system's
/// reason: nothing is read from it or saved, and the next start tries again. Without its data the
/// server cannot be reached. `onClosed` is called once the player has closed it.
void showUnopenedFileNotice(Game& game, UnopenedData data, const FileFault& fault,
                            Callback<> onClosed = {});

/// Tells that nothing is saved until there is room on the device again.
void showFullDiskNotice(Game& game);

}  // namespace zq
