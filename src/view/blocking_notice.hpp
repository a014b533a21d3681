// The notice that covers the game for the rest of the run.
#pragma once

#include "view/button.hpp"

namespace zq {

class BlockingNotice : public View {
public:
  struct Options {
    std::string message;
    /// Empty for no button.
    std::string buttonLabel;
    Callback<> onTap;
  };

  BlockingNotice(Ui& ui, const Options& options);
};

}  // namespace zq
