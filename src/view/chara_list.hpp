// The grid of the cast.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

struct Character;

/// Those not yet introduced show as silhouettes.
class CharaList : public TitledPopup {
public:
  explicit CharaList(Ui& ui);

  void show(const std::vector<const Character*>& charas, Callback<const Character&> onTapChara,
            Callback<> onHidden);

private:
  void addCell(const Character& chara, size_t place, const Callback<const Character&>& onTapChara);

  View& cells_ = fg.addGroup();
};

}  // namespace zq
