// Asks whether a part-time job is to start.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Job;

class PartTimeJobConfirm : public View {
public:
  explicit PartTimeJobConfirm(Ui& ui);

  void show(const Job& job, Callback<> onStartJob);
  void hide();

private:
  Callback<> onStartJob_;
  TapFilter& dimming_ = add<TapFilter>({.color = {0, 0.8}});
  View& column_ = addGroup();
};

}  // namespace zq
