/*
 * Shows the player's profile and opens the editor, the achievement list and the VIP page from it.
 * What is displayed passes through refresh, which rebuilds the whole content from the models; it
 * runs on showing, whenever achievements or VIPs arrive, and after a successful edit. Edits go
 * from the editor to save, which sends them to the user model and reports the outcome in a modal.
 */
#include "scene/club_room/user_profile.hpp"

#include "model/character.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "util/translator.hpp"
#include "view/achievement_list.hpp"
#include "view/club_room/edit_profile.hpp"
#include "view/club_room/user_profile.hpp"
#include "view/modal.hpp"
#include "view/vip/vip_page.hpp"

namespace zq {
namespace {

class UserProfileScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void didShow() override {
    player.achievements().load(visit, {.onSuccess = [this] { refresh(); }});
    player.vips().loaded.connect(visit, [this] { refresh(); });
    // Fills the profile with what is known already, without waiting for the two loads above.
    refresh();
    profile_.onTapClose = [this] { profile_.hide({.onComplete = [this] { closeOverlay(); }}); };
    profile_.show();
  }

  /// A ranking may have loaded another player's list last.
  Achievements::List ownAchievements() const {
    const Achievements& loaded = player.achievements();
    // Until the player's own list has arrived, the count is 0 and the list opens empty.
    return loaded.dataUserId == user_.id() ? loaded.data : Achievements::List{};
  }

  void refresh() {
    const Characters& characters = player.characters();
    // Logged out, the profile has no icon.
    UserProfile::Content content{
        .userName = user_.userName(),
        .iconChara = characters.findByCharaId(user_.getIconCharaId().value_or(""))};
    for (const Achievement& achievement : ownAchievements()) {
      // A bool adds 0 or 1: of three achievements with two dated, the count is 2.
      content.achievementCount += achievement.achievedDate.has_value();
    }
    for (const Vip* vip : player.vips().getOwnVip()) {
      content.vips.push_back({vip->vipId, characters.findByCharaId(vip->charaId)});
    }
    profile_.setContent(content);
  }

  UserProfile::Actions actions() {
    // Runs while profile_ is being built, before the editor and the other views exist. The
    // callbacks therefore capture only this and touch those members at the tap, when they also
    // read the current name and icon.
    return {.onTapProfile =
                [this] {
                  editor_.show(user_.userName().value_or(""), user_.getIconCharaId().value_or(""));
                },
            .onTapAchievement = [this] { achievements_.show(ownAchievements(), user_.userName()); },
            .onTapVip =
                [this](const std::string& vipId) {
                  if (const Vip* vip = player.vips().findById(vipId)) {
                    vipPage_.show(*vip);
                  }
                }};
  }

  void save(const std::string& userName, const std::optional<std::string>& charaId) {
    const auto onSuccess = [this] {
      // The editor closes only from the notice's callback, after the profile behind it has been
      // refreshed.
      ui.modal.showNotice(visit, tr("プロフィールの編集に成功しました。"), [this] {
        refresh();
        editor_.hide();
      });
    };
    const auto onFailure = [this](const std::string& errorCode) {
      // The general error code gets a readable message; any other code is itself the key to
      // translate. The editor is not hidden here, so the input stays open for another try.
      ui.modal.showNotice(visit, tr(errorCode == "editProfile-error"
                                        ? std::string_view("プロフィールの編集に失敗しました")
                                        : std::string_view(errorCode)));
    };
    // Put up before the request, since either callback shows its notice through the same modal.
    ui.modal.show(visit, {.message = tr("保存中")});
    user_.editProfile(visit, userName, charaId, {onSuccess, onFailure});
  }

  User& user_ = player.user();
  UserProfile& profile_ = container.add<UserProfile>(actions());
  EditProfile& editor_ = container.add<EditProfile>(player.characters(),
                                                    std::bind_front(&UserProfileScene::save, this));
  AchievementList& achievements_ = container.add<AchievementList>();
  VipPage& vipPage_ = container.add<VipPage>();
};

}  // namespace

void defineUserProfileScene(Game& game) {
  defineScene<UserProfileScene>(game, USER_PROFILE_SCENE);
}

}  // namespace zq
