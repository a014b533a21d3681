// The modal's special dialogs. Their callbacks belong to `owner`; buttons are numbered from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/geometry.hpp"
#include "core/scope.hpp"

namespace zq {

class Ui;

struct ShareModalOptions {
  std::string shareMessage = "シェアメッセージを入れる";
  /// The store page, by default.
  std::optional<std::vector<std::string>> urls;
  std::string image = "share.jpg";
  bool canGetIncentive = false;
  /// Sharing does not close the dialog.
  Callback<> onSuccess;
  Callback<> onFailure;
  Callback<> onHidden;
  std::optional<Vec2> position;
};

void showShareModal(Ui& ui, Scope& owner, const ShareModalOptions& options);

struct VerticalModalOptions {
  std::string title;
  std::string message;
  /// At most two.
  std::vector<std::string> buttonLabels{"button1", "button2"};
  /// Not called by the close button.
  Callback<int> buttonListener;
  double buttonWidth = 300;
  Callback<> onHidden;
  std::optional<Vec2> position;
};

void showVerticalModal(Ui& ui, Scope& owner, const VerticalModalOptions& options);

struct LuckyChanceOptions {
  /// "*" marks what is highlighted.
  std::string message;
  std::array<std::string, 2> buttonLabels;
  /// Not called by the close button.
  Callback<int> buttonListener;
  Callback<> onHidden;
};

void showLuckyChance(Ui& ui, Scope& owner, const LuckyChanceOptions& options);

/// Asks for a review in the store.
void showAppReview(Ui& ui);

/// Holds back the idle and resume ads while it is open.
void showWebViewModal(Ui& ui, const std::string& url);

}  // namespace zq
