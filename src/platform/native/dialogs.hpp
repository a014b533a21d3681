// What a phone's system would put on top of the game, drawn in the window.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "platform/display/group.hpp"

namespace zq {

class System;

struct Alert {
  std::string title;
  std::string message;
  /// Enter chooses the last; Escape and the back key choose the first.
  std::vector<std::string> buttons{"OK"};
  /// Hears the number of the button, counted from 1, once the alert has gone.
  Callback<int> onComplete;
  std::optional<Path> picture;
};

struct ShareSheet {
  /// Empty for the sheet that offers every service.
  std::string service;
  std::string text;
  std::vector<std::string> urls;
  std::optional<Path> image;
  /// Hears whether it was sent.
  Callback<bool> onComplete;
};

/// Nothing here blocks the caller. A dialog takes all input; further ones wait their turn.
class Dialogs {
public:
  /// The layer lies above everything, with its origin at the canvas's top-left corner.
  Dialogs(Group& layer, System& system);

  void showAlert(Alert alert);
  /// Sending puts the text and its addresses on the clipboard.
  void showShareSheet(const ShareSheet& sheet);
  void showReviewPrompt(const std::string& appTitle, const std::string& storeUrl);
  /// Slides in at the top for a few seconds, and takes only the taps on itself.
  void showNotification(const std::string& title, const std::string& message,
                        Callback<> onOpened = {});

private:
  void present(const Alert& alert);
  void answer(Group& dialog, int button);

  Group& layer_;
  System& system_;
  /// The first is on screen.
  std::deque<Alert> alerts_;
  Weak<Group> notification_;
};

}  // namespace zq
