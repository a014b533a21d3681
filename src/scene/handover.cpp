#include "scene/handover.hpp"

#include "config/settings.hpp"
#include "model/user.hpp"
#include "scene/account_notices.hpp"
#include "scene/container_scene.hpp"
#include "util/contact.hpp"
#include "util/translator.hpp"
#include "view/handover.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"

namespace zq {
namespace {

class HandoverScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    view_.show(user_, {.onHidden = [this] { leave(); },
                       .onGetHandoverCode = std::bind_front(&HandoverScene::issueCode, this),
                       .onTapHandoverByCode = std::bind_front(&HandoverScene::restore, this),
                       .onTapContact = [this] { askForHelp(); },
                       .onShowHandoverCode = [this] { user_.uploadGameData(); }});
  }

  void issueCode(const std::string& id, Callback<> giveFieldBack) {
    const auto onSuccess = [this] {
      view_.hideCreateHandoverId();
      view_.showHandoverCodeDisplayPopup();
      view_.refreshTopPage();
    };
    const auto onFailure = [this, giveFieldBack](const std::string& errorCode) {
      ui.modal.showNotice(
          visit, ui.translator.getTextOr(errorCode.empty() ? Network::ERR : errorCode, "error"),
          giveFieldBack);
    };
    createHandoverCode(ui, visit, user_, id, {onSuccess, onFailure});
  }

  void restore(const std::string& id, const std::string& code, Callback<> hideFields,
               Callback<> giveFieldsBack) {
    const auto onSuccess = [this, hideFields] {
      hideFields();
      waitForRestart();
    };
    const auto onFailure = [=, this](const std::string& errorCode) {
      hideFields();
      ui.modal.showNotice(visit,
                          purchaseOutMessage(ui, errorCode)
                              .value_or(ui.translator.getTextOr(errorCode, "failed-handover")),
                          giveFieldsBack);
    };
    ui.modal.showWaitMessage(visit);
    user_.handover(visit, id, code, {onSuccess, onFailure});
  }

  void waitForRestart() {
    ui.modal.show(
        visit,
        {.message = tr("引き継ぎ成功"), .buttonLabels = {tr("詳細")}, .buttonListener = [this] {
           showWebViewModal(ui, game.settings.previousDeviceHintUrl);
         }});
    popup_.animate({.alpha = 0, .time = 200ms});
    container.add<TapFilter>({.color = DIMMING});
  }

  void askForHelp() {
    game.contact().openHandover(user_.id());
    // The page fades out by itself; an empty overlay left behind would block the game.
    game.hideOverlay({.time = 200ms});
  }

  void leave() {
    user_.syncLoginSession(game.scope, [&game = game](const std::string& errorCode) {
      showLostSessionNotice(game, errorCode, game.settings.previousDeviceHintUrl);
    });
    game.hideOverlay();
  }

  User& user_ = player.user();
  View& popup_ = container.addGroup();
  HandoverView& view_ = popup_.add<HandoverView>();
};

}  // namespace

void defineHandoverScene(Game& game) {
  defineScene<HandoverScene>(game, HANDOVER_SCENE);
}

}  // namespace zq
