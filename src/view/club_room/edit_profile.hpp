// The form for the player's name and icon.
#pragma once

#include "platform/widget/text_field.hpp"
#include "view/chara_selector.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class Characters;

class EditProfile : public DetailPopup {
public:
  /// Gets the name as it was typed, and the icon's character if one was chosen at this opening.
  using OnEdit = Callback<const std::string&, const std::optional<std::string>&>;

  EditProfile(Ui& ui, const Characters& characters, OnEdit onEdit);

  void show(const std::string& userName, const std::string& iconCharaId);
  void hide();

private:
  void addCaption(const char* caption, const char* hint, double y);
  void addIconFrame();
  void setIcon(const std::string& charaId);
  void chooseIcon();

  const Characters& characters_;
  std::optional<std::string> chosenCharaId_;
  TextField& name_ = fg.add<TextField>(
      {.x = -90, .y = -150, .width = 600, .height = 54, .placeholder = tr("20文字以内")});
  View& iconFrame_ = fg.addGroup(-300, 50);
  Weak<Image> icon_;
  CharaSelector& grid_ = add<CharaSelector>({.titleStr = tr("キャラアイコンを設定"),
                                             .panelHeight = 560,
                                             .panelY = -20,
                                             .hideDetail = true,
                                             .hideQuestionIcon = true,
                                             .charaAreaY = 10});
  Scope open_ = scope().child();
};

}  // namespace zq
