// A place where one character stands, in the clothes that the player has chosen.
#pragma once

#include "util/spine_helper.hpp"
#include "view/view.hpp"

namespace zq {

struct Character;

/// Borrows its skeleton from the character cache. The origin is the character's chin.
class CharaFigure : public View {
public:
  CharaFigure(Ui& ui, const Placement& placement);

  /// In place of whoever stood here, looping the default animation.
  void show(const Character& chara, const std::optional<std::vector<std::string>>& skins = {});
  /// Gives the skeleton back.
  void hide();

  /// Null while nobody stands here.
  const Character* chara() const { return chara_; }
  /// These do nothing while nobody stands here.
  void setExpression(const std::string& animation);
  void setPaused(bool isPaused);

protected:
  void close() override;

private:
  const Character* chara_ = nullptr;
  Weak<SpineHelper> spine_;
};

}  // namespace zq
