/*
 * Edits a draft of the user's name and icon. The draft lives in the text field and in
 * `chosenCharaId_`, and the save button hands both to `onEdit` without closing the popup, so the
 * owner decides when to call `hide`. Cancelling closes it and reports nothing.
 */
#include "view/club_room/edit_profile.hpp"

#include "model/guise.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {

EditProfile::EditProfile(Ui& ui, const Characters& characters, OnEdit onEdit)
    : DetailPopup(ui, {.title = ui.tr("プロフィール編集"),
                       .panelWidth = 930,
                       .panelHeight = 580,
                       .panelY = -35,
                       .hideClose = true,
                       .hideTableView = true}),
      characters_(characters) {
  addCaption("ユーザー名", "ユーザー名を1文字以上、20文字以内で設定してください。", -210);
  addCaption("キャラアイコン", "キャラアイコンを選択して下さい", -72);
  addIconFrame();
  fg.addButton(
      "3x3_btn_cancel.png",
      {.x = -130, .y = 190, .width = 200, .label = tr("キャンセル"), .onTap = [this] { hide(); }});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 130, .y = 190, .width = 200, .label = tr("保存する"), .onTap = [this, onEdit] {
                  onEdit(name_.text(), chosenCharaId_);
                }});
}

void EditProfile::show(const std::string& userName, const std::string& iconCharaId) {
  name_.setText(userName);
  // The current icon is drawn but not counted as a choice, so an unset id tells `onEdit` that no
  // icon was picked.
  chosenCharaId_.reset();
  setIcon(iconCharaId);
  // The blocker hangs on `open_`, which `hide` cancels only once the popup has closed.
  ui.ads.addBlocker(open_, "editProfileBlockKey");
  Popup::show();
}

void EditProfile::hide() {
  name_.blur();
  Popup::hide({.onComplete = [this] { open_.cancel(); }});
}

void EditProfile::addCaption(const char* caption, const char* hint, double y) {
  const Text& text = fg.addText(tr(caption), {.x = -390, .y = y, .fontSize = 26, .anchorX = 0});
  // Placed from the measured end of the caption, so the gap of 24 holds for a caption of another
  // length.
  fg.addText(tr(hint),
             {.x = text.bounds().right() + 24, .y = y, .fontSize = 20, .color = 0.7, .anchorX = 0});
}

void EditProfile::addIconFrame() {
  iconFrame_.addPanel("3x3_selecting_frame_blue.png", {.width = 180, .height = 180});
  iconFrame_.add<Rect>({.y = 56, .width = 150, .height = 36, .color = {0, 0.7}});
  iconFrame_.addText(tr("編集"), {.y = 56, .fontSize = 22});
  iconFrame_.setOnTap([this] { chooseIcon(); });
}

// The old icon goes first, so an unknown character, or one without an icon, leaves the frame
// empty.
void EditProfile::setIcon(const std::string& charaId) {
  icon_.remove();
  if (const Character* chara = characters_.findByCharaId(charaId); chara && chara->icon) {
    icon_ = iconFrame_.addFrame(atlas::CHARA_ICON, *chara->icon, {.scale = 0.8});
    // A new frame lands on top of its siblings. Index 1 puts it just above the blue panel and
    // below the dark strip and its "編集", which would otherwise be covered from the second icon on.
    iconFrame_.insert(*icon_, 1);
  }
}

void EditProfile::chooseIcon() {
  grid_.show({.characters = applyGuises(characters_.getCanUseProfile(), characters_),
              .onSelectCharacter = [this](const Character& chara) {
                // Changes only the draft, and a later pick replaces this one.
                chosenCharaId_ = chara.charaId;
                setIcon(chara.charaId);
                grid_.hide();
              }});
}

}  // namespace zq
