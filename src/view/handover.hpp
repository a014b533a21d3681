// The pages of the data handover.
#pragma once

#include "extension/outcome.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class User;

/// Asks for a code. While a purchase is out the code waits for its answer, and the player with the
/// wait message, which the code's answer closes unless another modal has taken its place.
void createHandoverCode(Ui& ui, Scope& scope, User& user, const std::string& handoverId,
                        const Outcome<>& outcome);
/// What a refused restore says when a purchase was out: the shop's wait message.
std::optional<std::string> purchaseOutMessage(Ui& ui, const std::string& errorCode);

/// The top page. Its three popups open above it, in its parent.
class HandoverView : public TitledPopup {
public:
  struct Listeners {
    /// After the close button only.
    Callback<> onHidden;
    /// With the chosen id, and a callback that gives the field back.
    Callback<const std::string&, Callback<>> onGetHandoverCode;
    /// With the id and the code, and callbacks that hide the fields and give them back.
    Callback<const std::string&, const std::string&, Callback<>, Callback<>> onTapHandoverByCode;
    Callback<> onTapContact;
    Callback<> onShowHandoverCode;
  };

  explicit HandoverView(Ui& ui);

  void show(const User& user, Listeners listeners);
  void refreshTopPage();
  void showCreateHandoverId();
  void hideCreateHandoverId() { idEntry_.remove(); }
  void showHandoverCodeDisplayPopup();
  void showHandoverPage();
  void hideHandoverPage() { codeEntry_.remove(); }

private:
  struct MenuRow {
    View& group;
    Button& button;
  };

  MenuRow addRow(double rowY, const char* caption, const char* label, Callback<> onTap);
  TitledPopup& openPage(std::string title);

  const User* user_ = nullptr;
  Listeners listeners_;
  Weak<TitledPopup> idEntry_;
  Weak<TitledPopup> codeEntry_;
  MenuRow issue_;
  MenuRow check_;
};

}  // namespace zq
